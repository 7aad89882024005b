/*
 * Copies a source file into a hidden temporary file inside the target folder, so the final rename
 * stays on one file system. replace renames it over any existing name; placeWithoutReplacing
 * refuses one. ready_ marks a complete copy not yet placed, and a placed file has automatic
 * removal turned off so it survives.
 */
#include "operations/staged_copy.h"

#include "operations/no_replace_rename.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace orvan::operations {

namespace {

// Reads 1 MiB at a time, bounding memory for large pictures.
constexpr qint64 kChunkSize = 1 << 20;

} // namespace

StagedCopy::StagedCopy(const QString& source, const QString& targetFolder)
    : temporary_(
        std::make_unique<QTemporaryFile>(QDir(targetFolder).filePath(QStringLiteral(".orvan-copy-XXXXXX"))))
{
    // Ready only when the temporary file opened and the whole copy succeeded.
    ready_ = temporary_->open() && copyBytes(source);
}

bool StagedCopy::copyBytes(const QString& source)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    QByteArray chunk;
    while (!input.atEnd()) {
        chunk = input.read(kChunkSize);
        // An empty read with an error is a failure; without one, atEnd ends the loop.
        if (chunk.isEmpty() && input.error() != QFileDevice::NoError)
            return false;
        if (temporary_->write(chunk) != chunk.size())
            return false;
    }
    // Matching sizes catch a copy cut short.
    if (!temporary_->flush() || temporary_->size() != input.size())
        return false;
    // Permissions and modification time are carried over, but their results are not checked.
    temporary_->setPermissions(input.permissions());
    temporary_->setFileTime(QFileInfo(input).lastModified(), QFileDevice::FileModificationTime);
    temporary_->close();
    return temporary_->error() == QFileDevice::NoError;
}

bool StagedCopy::replace(const QString& target)
{
    if (!ready_)
        return false;
    const QByteArray from = QFile::encodeName(temporary_->fileName());
    // std::rename replaces an existing target in one step.
    if (std::rename(from.constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    // Turned off so the destructor does not remove the placed file; ready_ false refuses a second
    // placement.
    temporary_->setAutoRemove(false);
    ready_ = false;
    return true;
}

bool StagedCopy::placeWithoutReplacing(const QString& target)
{
    if (!ready_ || renameWithoutReplacing(temporary_->fileName(), target) != RenameOutcome::Done)
        return false;
    temporary_->setAutoRemove(false);
    ready_ = false;
    return true;
}

} // namespace orvan::operations
