#include "operations/picture_trash.h"

#include "operations/no_replace_rename.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace orvan::operations {

namespace {

// The user's trash must be a usable folder first: when it is not, Qt 6.4 puts the file into
// "files/" below the current working directory and reports success.
bool homeTrashUsable()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return false;
    const QDir trash(QDir(data).filePath(QStringLiteral("Trash")));
    return trash.mkpath(QStringLiteral("files")) && trash.mkpath(QStringLiteral("info"));
}

// Where a trashed file must end up: "…/Trash/files/…" in the home trash or "…/.Trash-uid/files/…"
// (or ".Trash/uid/files/") at the top of another file system.
bool isInsideATrash(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir::isAbsolutePath(path) || !folder.endsWith(QLatin1String("/files")))
        return false;
    const QString trash = QFileInfo(folder).absolutePath();
    const QString name = QFileInfo(trash).fileName();
    return name == QLatin1String("Trash") || name.startsWith(QLatin1String(".Trash"))
        || QFileInfo(QFileInfo(trash).absolutePath()).fileName() == QLatin1String(".Trash");
}

} // namespace

TrashResult PictureTrash::moveToTrash(const QString& picture)
{
    if (!QFileInfo(picture).isFile())
        return TrashResult::Missing;
    if (!homeTrashUsable())
        return TrashResult::Unavailable;
    QString placed;
    if (QFile::moveToTrash(picture, &placed)) {
        if (isInsideATrash(placed))
            return TrashResult::Trashed;
        // Put it back rather than leave the picture in a place nobody looks.
        renameWithoutReplacing(placed, picture);
    }
    return QFileInfo::exists(picture) ? TrashResult::Unavailable : TrashResult::Missing;
}

bool PictureTrash::deletePermanently(const QString& picture)
{
    return QFileInfo(picture).isFile() && QFile::remove(picture);
}

} // namespace orvan::operations
