#pragma once

#include <QString>
#include <QStringList>

namespace orvan::operations {

// Builds the picture list of a folder: every JPEG file (".jpg" or ".jpeg" in any case) as its
// full path, exactly as the file system spells it, sorted by the lower-cased path. Doubled or
// trailing separators of the folder are dropped, so one file always has one path (the transfer
// list compares paths as text). Used by the
// main frame when a folder is opened and for folders dropped onto the picture view.
class FolderScan {
public:
    // The folder itself only: hidden files, special files and folders are skipped.
    static QStringList pictures(const QString& folder);
    // Depth first through the subfolders; folders whose name begins with "." are skipped, and so
    // are the kernel's own file systems.
    static QStringList picturesWithSubfolders(const QString& folder);
    // True for a folder on one of the kernel's file systems (/proc, /sys and their kin): no
    // pictures, but tens of thousands of folders, in which a scan from "/" would freeze the window.
    static bool isKernelFolder(const QString& folder);

    static bool isPictureName(const QString& fileName);
    // Byte-wise by the lower-cased text (so "img10" sorts before "img2"); paths that differ only
    // in case keep a fixed order.
    static void sort(QStringList& paths);
};

} // namespace orvan::operations
