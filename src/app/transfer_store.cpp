/*
 * Keeps the transfer list file as an opaque byte block. databasePath and onReadOnlyMedium find the
 * file and judge its medium. load reads the whole file, save writes the same bytes back through a
 * save file, and empty reports whether any bytes were read. Passing the same path to load and save
 * is what returns the bytes to the file they came from.
 */
#include "app/transfer_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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

// Only the program folder is checked for writability; the override and the data folder are taken
// as they are, and save makes the folder when it is missing.
QString TransferStore::databasePath()
{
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

bool TransferStore::onReadOnlyMedium(const QString& path)
{
    QString folder = QFileInfo(path).absolutePath();
    // Climbs to the nearest existing folder, e.g. a not yet created data folder is judged by its
    // parent.
    while (!QFileInfo::exists(folder) && folder != QDir::rootPath())
        folder = QFileInfo(folder).absolutePath();
    const QStorageInfo storage(folder);
    if (!storage.isValid())
        return false;
    const QByteArray type = storage.fileSystemType();
    return storage.isReadOnly() || type == "iso9660" || type == "udf";
}

bool TransferStore::load(const QString& path)
{
    // Clearing first means a missing or unreadable file leaves the store empty rather than holding
    // a list from an earlier load.
    bytes_.clear();
    QFile file(path);
    // An absent file is a first run: empty list, success.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes_ = file.readAll();
    return true;
}

bool TransferStore::save(const QString& path) const
{
    // The result of mkpath is not checked; a folder that cannot be made shows up as the open
    // failure below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves the old list in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Returning without commit makes the save file discard its temporary.
    if (file.write(bytes_) != bytes_.size())
        return false;
    return file.commit();
}

} // namespace orvan::app
