/*
 * Copies or moves one picture into a folder under its own file name. Both refuse an empty path or
 * a non-file and report SameFile when the target resolves to the source. move renames without
 * replacing and, only across file systems, places a staged copy without replacing and then removes
 * the source. copy stages the bytes in the folder and renames them over any target.
 */
#include "operations/picture_transfer.h"

#include "operations/no_replace_rename.h"
#include "operations/staged_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orvan::operations {

QString PictureTransfer::targetPath(const QString& picture, const QString& folder)
{
    return QDir(folder).filePath(QFileInfo(picture).fileName());
}

bool PictureTransfer::isSameFile(const QString& a, const QString& b)
{
    // A missing file has an empty canonical path, so it never counts as the same file, even when
    // both are missing.
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

TransferResult PictureTransfer::move(const QString& picture, const QString& folder)
{
    if (picture.isEmpty() || folder.isEmpty() || !QFileInfo(picture).isFile())
        return TransferResult::Failed;
    const QString target = targetPath(picture, folder);
    // Checked first so a picture dropped on its own folder gives SameFile rather than Failed.
    if (isSameFile(picture, target))
        return TransferResult::SameFile;
    switch (renameWithoutReplacing(picture, target)) {
    case RenameOutcome::Done:
        return TransferResult::Done;
    case RenameOutcome::OtherFileSystem:
        // Only a cross-device error leads to copying; an existing target or any other error fails
        // with the source untouched.
        return moveAcrossFileSystems(picture, folder, target) ? TransferResult::Done : TransferResult::Failed;
    default:
        return TransferResult::Failed;
    }
}

bool PictureTransfer::moveAcrossFileSystems(
    const QString& picture, const QString& folder, const QString& target)
{
    StagedCopy staged(picture, folder);
    if (!staged.placeWithoutReplacing(target))
        return false;
    // The source is removed only after the sizes match; if that removal fails, the copy is removed
    // so only one file remains.
    if (QFileInfo(target).size() == QFileInfo(picture).size() && QFile::remove(picture))
        return true;
    // The source stays; take the copy back so that a failed move leaves everything as it was.
    QFile::remove(target);
    return false;
}

TransferResult PictureTransfer::copy(const QString& picture, const QString& folder)
{
    if (picture.isEmpty() || folder.isEmpty() || !QFileInfo(picture).isFile())
        return TransferResult::Failed;
    const QString target = targetPath(picture, folder);
    if (isSameFile(picture, target))
        return TransferResult::SameFile;
    // A folder with the picture's name is refused before any bytes are copied.
    if (QFileInfo(target).isDir())
        return TransferResult::Failed;
    StagedCopy staged(picture, folder);
    // A copy that is never placed is deleted with its QTemporaryFile when staged goes out of
    // scope.
    return staged.replace(target) ? TransferResult::Done : TransferResult::Failed;
}

} // namespace orvan::operations
