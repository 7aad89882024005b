#pragma once

#include "ui/tree/favourites.h"
#include "ui/tree/top_folder.h"

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace orvan::ui {

// Fills the folder tree's control: the top folders with their subfolders (folders only, hidden
// ones left out, listed when an item is first expanded, sorted without regard to case), then the
// bold "Favoriten" item with one child per favourite. It also turns items into tree paths (the
// item texts from the top down, each followed by "/") and back. Made anew by every build of the
// tree; owned by CSelectionView.
class ShellFolderTree {
public:
    enum Kind { kFolder = 1, kFavouritesRoot, kFavourite };

    ShellFolderTree(QTreeWidget& tree, const Favourites& favourites);

    // Empties the control and fills the top level and the favourites.
    void build(const std::vector<TopFolder>& top);
    // Lists the subfolders of `item` once.
    void listChildren(QTreeWidgetItem* item);

    static Kind kind(const QTreeWidgetItem* item);
    // The folder an item stands for: its file-system path, or a favourite's stored folder path;
    // empty for the "Favoriten" item.
    static QString folderPath(const QTreeWidgetItem* item);
    static QString treePath(const QTreeWidgetItem* item);

    // The item whose tree path is `target`, expanding the items on the way; null when none.
    QTreeWidgetItem* findTreePath(const QString& target);
    // The tree path under which `folder` appears: below the top folder that holds it most
    // closely; empty when no top folder holds it.
    QString treePathOfFolder(const QString& folder) const;

    QTreeWidgetItem* favouritesRoot() const { return favouritesRoot_; }
    // Adds a favourite's item under "Favoriten", sorted by name.
    QTreeWidgetItem* addFavouriteItem(const Favourite& favourite);
    QTreeWidgetItem* favouriteItem(const QString& name) const;

private:
    QTreeWidgetItem* makeFolderItem(const QString& text, const QString& path);
    QTreeWidgetItem* makeFavouriteItem(const Favourite& favourite);

    QTreeWidget& tree_;
    const Favourites& favourites_;
    QTreeWidgetItem* favouritesRoot_ = nullptr;
};

} // namespace orvan::ui
