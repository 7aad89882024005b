/*
 * Builds the top level of the folder tree. The home folder and the root come first, in that order.
 * The volumes passing isUserVolume() follow, sorted by root path, with repeated root paths kept
 * once.
 */
#include "ui/tree/top_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace orvan::ui {

namespace {

// Volumes the user put there: real devices mounted somewhere else than the root, the home
// folder or the system's own places.
bool isUserVolume(const QStorageInfo& volume, const QString& home)
{
    const QString root = volume.rootPath();
    // Volumes whose device is not under /dev/ are left out, as are volumes mounted at the root, at
    // home or under /boot.
    return volume.isValid() && volume.isReady() && volume.device().startsWith("/dev/")
        && root != QLatin1String("/") && root != home && !root.startsWith(QLatin1String("/boot"))
        && QFileInfo(root).isDir();
}

} // namespace

std::vector<TopFolder> systemTopFolders()
{
    const QString home = QDir::homePath();
    std::vector<TopFolder> top { { home, home }, { QStringLiteral("/"), QStringLiteral("/") } };
    std::vector<TopFolder> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (isUserVolume(volume, home))
            volumes.push_back({ volume.rootPath(), volume.rootPath() });
    }
    std::sort(volumes.begin(), volumes.end(),
        [](const TopFolder& a, const TopFolder& b) { return a.path < b.path; });
    // std::unique removes only neighbouring repeats, so the sort above must come first.
    volumes.erase(std::unique(volumes.begin(), volumes.end(),
                      [](const TopFolder& a, const TopFolder& b) { return a.path == b.path; }),
        volumes.end());
    top.insert(top.end(), volumes.begin(), volumes.end());
    return top;
}

} // namespace orvan::ui
