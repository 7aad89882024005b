#include "operations/picture_rename.h"

#include "operations/no_replace_rename.h"
#include "operations/picture_transfer.h"
#include "operations/plain_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orvan::operations {

QString PictureRename::fileNameFor(const QString& typed, const QString& currentName)
{
    if (typed.isEmpty())
        return currentName;
    if (typed.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)
        || typed.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive))
        return typed;
    return typed + QLatin1String(".jpg");
}

std::optional<QString> PictureRename::rename(const QString& picture, const QString& typed)
{
    const QFileInfo info(picture);
    const QString name = fileNameFor(typed, info.fileName());
    // "." and ".." are refused as typed, before the ending makes harmless names of them.
    if ((!typed.isEmpty() && !isPlainName(typed)) || !isPlainName(name) || !info.isFile())
        return std::nullopt;
    const QString target = info.dir().filePath(name);
    if (name == info.fileName())
        return picture;
    if (PictureTransfer::isSameFile(picture, target)) {
        // Only the case of the letters changes on a file system that ignores case.
        if (QFile::rename(picture, target))
            return target;
        return std::nullopt;
    }
    if (renameWithoutReplacing(picture, target) == RenameOutcome::Done)
        return target;
    return std::nullopt;
}

} // namespace orvan::operations
