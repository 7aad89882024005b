/*
 * Expands each dropped directory into the pictures FolderScan finds in it and its subfolders, and
 * keeps every other path unchanged and in order.
 */
#include "ui/view/dropped_files.h"

#include "operations/folder_scan.h"

#include <QFileInfo>

namespace orvan::ui {

QStringList droppedPictureList(const QStringList& paths)
{
    QStringList pictures;
    for (const QString& path : paths) {
        if (QFileInfo(path).isDir())
            pictures += operations::FolderScan::picturesWithSubfolders(path);
        else
            pictures.push_back(path);
    }
    return pictures;
}

} // namespace orvan::ui
