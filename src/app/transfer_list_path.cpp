/*
 * Finds where the transfer list file lives, tells whether a path lies on read-only media, and
 * converts paths to and from the file system's byte encoding. The search tries three places in
 * turn: the ORVAN_DATA_DIR folder, then the program's folder if it is a writable directory, then
 * an "Orvan" folder in the generic data location. None of these folders is created here.
 */
#include "app/transfer_list_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

namespace orvan::app {

namespace {

constexpr auto kFileName = "Orvan.db";

bool folderWritable(const QString& folder)
{
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() && info.isWritable();
}

} // namespace

QString transferListPath()
{
    // An empty variable counts as unset, so ORVAN_DATA_DIR set to nothing falls through to the
    // normal search.
    const QByteArray overridden = qgetenv("ORVAN_DATA_DIR");
    if (!overridden.isEmpty())
        return QDir(QString::fromLocal8Bit(overridden)).filePath(QLatin1String(kFileName));
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (folderWritable(programFolder))
        return QDir(programFolder).filePath(QLatin1String(kFileName));
    const QString dataFolder
        = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Orvan");
    return QDir(dataFolder).filePath(QLatin1String(kFileName));
}

bool onReadOnlyMedium(const QString& path)
{
    // The file's folder may not exist yet: look at the nearest folder that does.
    QString folder = QFileInfo(path).absolutePath();
    // Walks up toward the root. For /media/cd/a/b/Orvan.db where only /media/cd exists, it checks
    // /media/cd/a/b, then /media/cd/a, then stops at /media/cd.
    while (!QFileInfo::exists(folder) && folder != QDir::rootPath())
        folder = QFileInfo(folder).absolutePath();
    const QStorageInfo storage(folder);
    // When the mount cannot be determined, the path is not treated as read-only.
    if (!storage.isValid())
        return false;
    const QByteArray type = storage.fileSystemType();
    // iso9660 and udf are optical-disc file systems and count as read-only even when the mount
    // itself is not.
    return storage.isReadOnly() || type == "iso9660" || type == "udf";
}

std::string toFileBytes(const QString& path)
{
    // encodeName applies the local 8-bit file name encoding; fromFileBytes reverses it with
    // decodeName.
    return QFile::encodeName(path).toStdString();
}

QString fromFileBytes(const std::string& bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

} // namespace orvan::app
