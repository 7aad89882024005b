/*
 * Collects the JPEG files of one folder, or of a whole folder tree, as path lists in one fixed
 * order. Both public scans clean the folder path first, gather paths through addPictures, and end
 * with sort. The recursive scan shares a set of canonical paths, so each real folder is entered
 * once even when links lead back to it. It also stops at folders whose file system statfs reports
 * as one of the kernel's own.
 */
#include "operations/folder_scan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <linux/magic.h>
#include <sys/vfs.h>

#include <algorithm>

namespace orvan::operations {

namespace {

// Without QDir::Hidden and QDir::System, hidden files and special files are left out. The order is
// left unsorted because sort() orders the whole list.
constexpr QDir::Filters kFileFilter = QDir::Files | QDir::NoDotAndDotDot;

void addPictures(const QDir& dir, QStringList& out)
{
    for (const QFileInfo& entry : dir.entryInfoList(kFileFilter, QDir::NoSort)) {
        if (FolderScan::isPictureName(entry.fileName()))
            out.append(entry.filePath());
    }
}

// `visited` holds the real paths already scanned, so a link back to a parent folder cannot make
// the scan run forever.
void addPicturesRecursively(const QString& folder, QSet<QString>& visited, QStringList& out)
{
    const QString real = QFileInfo(folder).canonicalFilePath();
    // An empty canonical path means the folder no longer exists or is a broken link. Such folders
    // and kernel file systems are skipped before being marked visited.
    if (real.isEmpty() || visited.contains(real) || FolderScan::isKernelFolder(real))
        return;
    visited.insert(real);
    const QDir dir(folder);
    addPictures(dir, out);
    for (const QFileInfo& sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort)) {
        // Subfolders reached through links are followed; the visited set stops a link cycle after
        // one pass.
        if (!sub.fileName().startsWith(QLatin1Char('.')))
            addPicturesRecursively(sub.filePath(), visited, out);
    }
}

} // namespace

bool FolderScan::isKernelFolder(const QString& folder)
{
    struct statfs info { };
    // A folder that statfs cannot read counts as an ordinary folder.
    if (folder.isEmpty() || ::statfs(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case BPF_FS_MAGIC:
    case PSTOREFS_MAGIC:
    case DEVPTS_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

bool FolderScan::isPictureName(const QString& fileName)
{
    return fileName.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)
        || fileName.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive);
}

QStringList FolderScan::pictures(const QString& folder)
{
    QStringList result;
    if (!folder.isEmpty())
        addPictures(QDir(QDir::cleanPath(folder)), result);
    sort(result);
    return result;
}

QStringList FolderScan::picturesWithSubfolders(const QString& folder)
{
    QStringList result;
    if (!folder.isEmpty()) {
        QSet<QString> visited;
        addPicturesRecursively(QDir::cleanPath(folder), visited, result);
    }
    sort(result);
    return result;
}

void FolderScan::sort(QStringList& paths)
{
    struct Keyed {
        QByteArray key;
        QByteArray exact;
        QString path;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(static_cast<size_t>(paths.size()));
    // Keys are built once per path, not once per comparison.
    for (const QString& path : paths)
        keyed.push_back({ path.toLower().toUtf8(), path.toUtf8(), path });
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        // "IMG.jpg" and "img.jpg" share a key; the exact bytes then put "IMG.jpg" first (0x49
        // before 0x69). This keeps the order strict and independent of the input order.
        if (a.key != b.key)
            return a.key < b.key;
        return a.exact < b.exact;
    });
    paths.clear();
    for (Keyed& entry : keyed)
        paths.append(std::move(entry.path));
}

} // namespace orvan::operations
