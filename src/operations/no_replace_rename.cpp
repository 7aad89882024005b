/*
 * Renames without replacing an existing target, using renameat2 with RENAME_NOREPLACE where the
 * file system supports it and otherwise a check followed by a plain rename; errno values map to
 * RenameOutcome.
 */
#include "operations/no_replace_rename.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace orvan::operations {

namespace {

RenameOutcome outcomeOf(int error)
{
    switch (error) {
    // EEXIST comes from the no-replace flag, ENOTEMPTY from a rename onto a non-empty folder.
    case EEXIST:
    case ENOTEMPTY:
        return RenameOutcome::TargetExists;
    case EXDEV:
        return RenameOutcome::OtherFileSystem;
    default:
        return RenameOutcome::Failed;
    }
}

} // namespace

RenameOutcome renameWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return RenameOutcome::Done;
    // Saved at once, before any further call can overwrite errno.
    const int error = errno;
    // Only EINVAL and ENOSYS mean the flag or call is unsupported; any other error is final.
    if (error != EINVAL && error != ENOSYS)
        return outcomeOf(error);
    // File systems without the no-replace flag: check first, then rename (not atomic there).
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        return RenameOutcome::TargetExists;
    if (std::rename(source.constData(), target.constData()) == 0)
        return RenameOutcome::Done;
    return outcomeOf(errno);
}

} // namespace orvan::operations
