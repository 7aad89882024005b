#pragma once

#include "ui/common/folder_drop_target.h"
#include "ui/common/tree_pane.h"
#include "ui/tree/favourites.h"
#include "ui/tree/shell_folder_tree.h"
#include "ui/tree/top_folder.h"

#include <QHash>
#include <QPoint>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

class QMenu;

namespace orvan::ui {

class FrameServices;
class PictureFileCommands;
class UserDialogs;

// The folder tree in the left column of the main window. Selecting a folder makes the main frame
// open it (with its subfolders on Ctrl+click) and returns to the picture index the folder had
// when it was left. It carries the favourites, the context menus for new and deleted folders and
// favourites, the drop target of a picture dragged from the picture view (with its scroll and
// hover timers) and the busy flag that keeps selection changes from opening folders. Navigation
// keys and the wheel go to the pictures. It owns the file operations on pictures and folders.
// Created by createFrameViews(), owned by the frame's splitter; it writes LastUsedFolder and
// FavoritesList2 when it is destroyed.
class CSelectionView : public QTreeWidget, public TreePane, public FolderDropTarget {
    Q_OBJECT
public:
    // The commands of the context menus.
    enum Command {
        kNewFolder = 40013,
        kDeleteFolder = 40011,
        kAddFavourite = 40031,
        kDeleteFavourite = 40032,
        kSwitchToFavourite = 40018,
    };

    CSelectionView(FrameServices& frame, std::unique_ptr<UserDialogs> dialogs, std::vector<TopFolder> top,
        QWidget* parent);
    ~CSelectionView() override;

    // TreePane. `folder` may be a folder path or a tree path.
    QString selectedFolder() const override;
    void rebuildAndSelect(const QString& folder) override;
    void selectFolder(const QString& folder) override;
    void takeFocus() override;

    // Fills the tree anew and selects its first item (without opening it).
    void build();
    QString selectedTreePath() const;
    // Expands the tree along `treePath` and selects that item; false (nothing selected) when
    // there is no such item.
    bool selectTreePath(const QString& treePath);
    bool isFavouriteSelected() const;
    QString selectedFavouriteName() const;
    // The folder path of the favourite `name`, or empty.
    QString favouritePath(const QString& name) const;
    const Favourites& favourites() const { return favourites_; }

    bool isBusy() const { return busy_; }
    void setBusy(bool busy) override { busy_ = busy; }

    // Carries out a context-menu command on the selected item.
    void command(int id);
    // The context menu of `item` (null when the item has none); its actions carry the command
    // numbers as data.
    std::unique_ptr<QMenu> contextMenuFor(QTreeWidgetItem* item);

    // FolderDropTarget: a picture dragged from the picture view. Hovering sets the busy flag,
    // starts the scroll timer, selects the folder under the point and starts the hover timer;
    // endHover stops both timers and clears the busy flag.
    void beginHover() override { }
    bool contains(const QPoint& globalPosition) const override;
    std::optional<QString> hoverFolderAt(const QPoint& globalPosition) override;
    void dropOnFolder(const QString& folder, bool copy) override;
    void endHover() override;
    // The folder of the item under the global point (icon or text), empty when none.
    QString folderAt(QPoint globalPos) const;

    PictureFileCommands& fileCommands() { return *files_; }
    UserDialogs& dialogs() { return *dialogs_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void selectionChanged(QTreeWidgetItem* item);
    void openItem(QTreeWidgetItem* item);
    bool refreshFlag() const;
    void rebuildSelecting(const QString& treePath);
    QTreeWidgetItem* itemAtGlobal(QPoint globalPos) const;
    void scrollTick();
    void hoverTick();

    void createFolder();
    void deleteFolder();
    void addFavourite();
    void deleteFavourite();
    void switchToFavourite();

    FrameServices& frame_;
    std::unique_ptr<UserDialogs> dialogs_;
    std::vector<TopFolder> top_;
    Favourites favourites_;
    std::unique_ptr<ShellFolderTree> shell_;
    std::unique_ptr<PictureFileCommands> files_;
    // The frame's current index in each folder left, to return to it.
    QHash<QString, int> indexOfFolder_;
    QPoint menuPoint_;
    bool ctrlClick_ = false;
    bool busy_ = false;
    // Set while the tree fills or clears itself: those selection changes are not the user's.
    bool filling_ = false;
    QTimer scrollTimer_;
    QTimer hoverTimer_;
};

} // namespace orvan::ui
