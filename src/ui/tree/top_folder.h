#pragma once

#include <QString>

#include <vector>

namespace orvan::ui {

// One top-level entry of the folder tree: the text shown and the folder it stands for.
struct TopFolder {
    QString text;
    QString path;
};

// The top level of this computer's folder tree: the home folder, the file-system root and the
// mounted volumes (disks, sticks, discs). Each text is the folder's full path, so that the tree
// path of every folder reads like its folder path.
std::vector<TopFolder> systemTopFolders();

} // namespace orvan::ui
