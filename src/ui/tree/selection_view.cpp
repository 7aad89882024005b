/*
 * The folder tree widget. It builds its items from the top folders and favourites through
 * ShellFolderTree, opens the selected folder in the main frame, and stores the last folder and the
 * favourites when it is destroyed. Navigation keys, the middle button, the wheel and right-clicks
 * where no menu applies are turned into picture moves in the frame. Context menus run the folder
 * and favourite commands, and drag hovering scrolls near the edges and expands an item after a
 * delay. The filling_ and busy_ flags and the state's refresh flag stop selection changes made by
 * the code itself from opening a folder.
 */
#include "ui/tree/selection_view.h"

#include "operations/folder_operations.h"
#include "ui/common/frame_services.h"
#include "ui/common/picture_file_commands.h"
#include "ui/common/ui_text.h"
#include "ui/common/user_dialogs.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace orvan::ui {

namespace {

constexpr int kTextNewFolderTitle = 32880;
constexpr int kTextFolderLabel = 32835;
constexpr int kTextFolderNotAdded = 32859;
constexpr int kTextFolderNotDeleted = 32861;
constexpr int kTextFavouriteTitle = 32881;
constexpr int kTextFavouriteLabel = 32863;
constexpr int kTextFavouriteExists = 32862;
constexpr int kTextFavouriteNotStorable = 33203;

// The period of the edge-scrolling timer during a drag.
constexpr int kScrollPeriodMs = 100;
// How long the cursor must rest on an item during a drag before that item is selected and
// expanded.
constexpr int kHoverDelayMs = 750;
// How close to the top or bottom edge the cursor must come for the tree to scroll in a drag.
constexpr int kScrollMargin = 10;

const QString kLastUsedFolder = QStringLiteral("LastUsedFolder");
const QString kFavoritesList = QStringLiteral("FavoritesList2");
constexpr int kTreeName = 34003;

// Keys that move through the pictures; the tree never uses them itself.
bool isNavigationKey(int key)
{
    // These keys go to the frame and never reach QTreeWidget, so for example the arrow keys do not
    // move the tree's selection.
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Space:
    case Qt::Key_L:
    case Qt::Key_R:
        return true;
    default:
        return false;
    }
}

QColor colourOf(uint32_t bgr)
{
    // The stored value holds red in the low byte and blue in the third byte. For example, 0x0000FF
    // gives pure red.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QAction* addCommand(QMenu& menu, int id, const QString& text)
{
    QAction* action = menu.addAction(text);
    // The command id travels in the action's data, and contextMenuEvent reads it back.
    action->setData(id);
    return action;
}

} // namespace

CSelectionView::CSelectionView(
    FrameServices& frame, std::unique_ptr<UserDialogs> dialogs, std::vector<TopFolder> top, QWidget* parent)
    : QTreeWidget(parent)
    , frame_(frame)
    , dialogs_(std::move(dialogs))
    , top_(std::move(top))
    , favourites_(Favourites::parse(frame.settingsStore().readString(kFavoritesList)))
    , files_(std::make_unique<PictureFileCommands>(frame, *this, *dialogs_))
{
    setObjectName(QStringLiteral("folderTree"));
    setAccessibleName(uiText(kTreeName));
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMinimumSize(0, 0);
    // An item's children are listed when the item is expanded.
    connect(this, &QTreeWidget::itemExpanded, this,
        [this](QTreeWidgetItem* item) { shell_->listChildren(item); });
    connect(this, &QTreeWidget::currentItemChanged, this,
        [this](QTreeWidgetItem* current) { selectionChanged(current); });
    scrollTimer_.setInterval(kScrollPeriodMs);
    connect(&scrollTimer_, &QTimer::timeout, this, &CSelectionView::scrollTick);
    hoverTimer_.setSingleShot(true);
    hoverTimer_.setInterval(kHoverDelayMs);
    connect(&hoverTimer_, &QTimer::timeout, this, &CSelectionView::hoverTick);
    build();
}

CSelectionView::~CSelectionView()
{
    // The frame destroys its views while it is still whole, so its store is there. The last
    // folder is kept as the folder's path, which start-up opens as it is; the tree paths of this
    // tree read the same with a "/" added.
    // A folder the tree cannot show (a hidden one, opened from the command line) is still the
    // last one used.
    SettingsAccess& settings = frame_.settingsStore();
    const QString selected = selectedFolder();
    // Without a selected folder, the folder open in the frame is stored instead.
    settings.writeString(kLastUsedFolder, selected.isEmpty() ? frame_.state().folderPath : selected);
    settings.writeString(kFavoritesList, favourites_.serialise());
}

void CSelectionView::build()
{
    // filling_ makes selectionChanged ignore the selection changes while the tree is rebuilt,
    // including the setCurrentItem below.
    filling_ = true;
    setUpdatesEnabled(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colourOf(frame_.state().settings.selectionBackgroundColor));
    colours.setColor(QPalette::Text, colourOf(frame_.state().settings.selectionTextColor));
    setPalette(colours);
    shell_ = std::make_unique<ShellFolderTree>(*this, favourites_);
    shell_->build(top_);
    // With no top-level items, topLevelItem returns nullptr and the selection is simply cleared.
    setCurrentItem(topLevelItem(0));
    setUpdatesEnabled(true);
    filling_ = false;
}

bool CSelectionView::refreshFlag() const
{
    // Selection changes still update the tree but open no folder while a refresh runs or the state
    // asks the tree's selection to be ignored.
    return frame_.state().refreshRunning || frame_.state().ignoreTreeSelection;
}

void CSelectionView::selectionChanged(QTreeWidgetItem* item)
{
    if (busy_ || filling_ || !item)
        return;
    FrameState& state = frame_.mutableState();
    // The picture index of the folder being left is saved under its cleaned path, so openItem can
    // bring it back when that folder is opened again.
    indexOfFolder_.insert(QDir::cleanPath(state.folderPath), state.currentIndex);
    shell_->listChildren(item);
    const QString folder = ShellFolderTree::folderPath(item);
    // An item without a folder path clears the open folder in the state and opens nothing.
    if (folder.isEmpty()) {
        state.folderPath.clear();
        return;
    }
    if (!refreshFlag())
        openItem(item);
}

void CSelectionView::openItem(QTreeWidgetItem* item)
{
    const QString folder = ShellFolderTree::folderPath(item);
    FrameState& state = frame_.mutableState();
    // A folder with no saved index opens at its first picture.
    state.currentIndex = indexOfFolder_.value(QDir::cleanPath(folder), 0);
    state.magnifierOn = false;
    // ctrlClick_ is passed on to the frame with the folder to open.
    frame_.openFolder(folder, ctrlClick_);
}

QString CSelectionView::selectedFolder() const
{
    return ShellFolderTree::folderPath(currentItem());
}

QString CSelectionView::selectedTreePath() const
{
    return ShellFolderTree::treePath(currentItem());
}

bool CSelectionView::isFavouriteSelected() const
{
    return ShellFolderTree::kind(currentItem()) == ShellFolderTree::kFavourite;
}

QString CSelectionView::selectedFavouriteName() const
{
    return isFavouriteSelected() ? currentItem()->text(0) : QString();
}

QString CSelectionView::favouritePath(const QString& name) const
{
    const Favourite* favourite = favourites_.find(name);
    return favourite ? favourite->folderPath : QString();
}

bool CSelectionView::selectTreePath(const QString& treePath)
{
    // Clearing the selection under filling_ keeps that step from reaching selectionChanged.
    filling_ = true;
    setCurrentItem(nullptr);
    QTreeWidgetItem* found = shell_->findTreePath(treePath);
    filling_ = false;
    // When no item is found, the tree is left with no selection.
    if (!found)
        return false;
    // A selection made in code never carries an earlier Ctrl+click.
    ctrlClick_ = false;
    // This selection goes through selectionChanged, which opens the folder unless refreshFlag is
    // set.
    setCurrentItem(found);
    scrollToItem(found, QAbstractItemView::PositionAtTop);
    return true;
}

void CSelectionView::selectFolder(const QString& folder)
{
    if (folder.isEmpty())
        return;
    // A folder path is turned into the tree path it appears under; a tree path is taken as it is.
    selectTreePath(QFileInfo(folder).isAbsolute() ? shell_->treePathOfFolder(folder) : folder);
}

void CSelectionView::rebuildAndSelect(const QString& folder)
{
    build();
    selectFolder(folder);
}

void CSelectionView::rebuildSelecting(const QString& treePath)
{
    FrameState& state = frame_.mutableState();
    const bool refreshing = state.refreshRunning;
    // Forcing the refresh flag means the rebuild and the new selection update the tree without
    // opening a folder. The previous value is restored afterwards, so a refresh that is already
    // running is kept.
    state.refreshRunning = true;
    build();
    selectTreePath(treePath);
    state.refreshRunning = refreshing;
}

void CSelectionView::takeFocus()
{
    setFocus();
}

bool CSelectionView::event(QEvent* event)
{
    // Tab would otherwise move the focus before keyPressEvent sees it.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // Tab and Backtab are navigation keys, so keyPressEvent passes them to the frame.
            keyPressEvent(key);
            return true;
        }
    }
    return QTreeWidget::event(event);
}

void CSelectionView::keyPressEvent(QKeyEvent* event)
{
    // Any key press ends the Ctrl+click state.
    ctrlClick_ = false;
    if (isNavigationKey(event->key())) {
        frame_.keyDown(event->key(), event->modifiers());
        return;
    }
    QTreeWidget::keyPressEvent(event);
    // Keys the tree has no use for (Shift, F2, ...) end here: only the navigation keys above may
    // step the pictures.
    event->accept();
}

void CSelectionView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        // The middle button steps to the previous picture when there are pictures, and never
        // reaches the tree.
        if (frame_.state().hasPictures())
            frame_.previous();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    // ctrlClick_ is kept for the open that follows, whether it comes from here or from
    // selectionChanged.
    ctrlClick_ = event->modifiers().testFlag(Qt::ControlModifier);
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    // A click on the selected folder opens it when it is not the open one, or again with its
    // subfolders on Ctrl+click (no selection change would tell).
    if (item && item == currentItem() && !busy_ && visualItemRect(item).contains(event->position().toPoint())
        && (ctrlClick_ || ShellFolderTree::folderPath(item) != frame_.state().folderPath)
        && !ShellFolderTree::folderPath(item).isEmpty()) {
        openItem(item);
        return;
    }
    if (ctrlClick_ && item) {
        // Ctrl would otherwise take the item out of the selection.
        setCurrentItem(item);
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void CSelectionView::wheelEvent(QWheelEvent* event)
{
    // The wheel never scrolls the tree itself, because QTreeWidget::wheelEvent is not called.
    if (frame_.state().fullScreen)
        return;
    const int steps = event->angleDelta().y();
    // Any non-zero delta counts as a single key, whatever its size. Up gives Key_Right and down
    // gives Key_Left.
    if (steps != 0)
        frame_.keyDown(steps > 0 ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
    event->accept();
}

std::unique_ptr<QMenu> CSelectionView::contextMenuFor(QTreeWidgetItem* item)
{
    auto menu = std::make_unique<QMenu>(this);
    switch (ShellFolderTree::kind(item)) {
    case ShellFolderTree::kFolder: {
        addCommand(*menu, kNewFolder, uiText(kNewFolder));
        // The root of a file system, such as "/", gives an empty file name.
        const QString name = QFileInfo(ShellFolderTree::folderPath(item)).fileName();
        // The root of a file system has no name and cannot be deleted.
        if (!name.isEmpty())
            addCommand(*menu, kDeleteFolder, uiText(kDeleteFolder, { name }));
        menu->addSeparator();
        addCommand(*menu, kAddFavourite, uiText(kAddFavourite));
        return menu;
    }
    case ShellFolderTree::kFavourite:
        addCommand(*menu, kDeleteFavourite, uiText(kDeleteFavourite));
        addCommand(
            *menu, kSwitchToFavourite, uiText(kSwitchToFavourite, { ShellFolderTree::folderPath(item) }));
        return menu;
    default:
        // Items of any other kind get no menu.
        return nullptr;
    }
}

void CSelectionView::contextMenuEvent(QContextMenuEvent* event)
{
    menuPoint_ = event->globalPos();
    QTreeWidgetItem* item = itemAt(event->pos());
    std::unique_ptr<QMenu> menu = item ? contextMenuFor(item) : nullptr;
    // A right-click on no item, or on an item without a menu, steps to the next picture instead.
    if (!menu) {
        if (frame_.state().hasPictures())
            frame_.next();
        return;
    }
    const bool wasBusy = busy_;
    // While busy_ is set, selectionChanged returns at once. This covers the setCurrentItem below
    // and any selection that a command makes, so none of them opens a folder. The earlier value is
    // restored afterwards.
    busy_ = true;
    // The clicked item becomes current because the commands act on currentItem().
    setCurrentItem(item);
    QAction* chosen = menu->exec(event->globalPos());
    if (chosen)
        command(chosen->data().toInt());
    busy_ = wasBusy;
}

void CSelectionView::command(int id)
{
    switch (id) {
    case kNewFolder:
        createFolder();
        break;
    case kDeleteFolder:
        deleteFolder();
        break;
    case kAddFavourite:
        addFavourite();
        break;
    case kDeleteFavourite:
        deleteFavourite();
        break;
    case kSwitchToFavourite:
        switchToFavourite();
        break;
    default:
        break;
    }
}

void CSelectionView::createFolder()
{
    const QString parent = ShellFolderTree::folderPath(currentItem());
    // Favourite items are excluded, as are items without a folder path.
    if (parent.isEmpty() || isFavouriteSelected())
        return;
    const std::optional<QString> name
        = dialogs_->askName(uiText(kTextNewFolderTitle), uiText(kTextFolderLabel), menuPoint_);
    // A cancelled dialog and an empty name both do nothing.
    if (!name || name->isEmpty())
        return;
    if (!operations::FolderOperations::create(parent, *name)) {
        dialogs_->tell(uiText(kTextFolderNotAdded, { QDir(parent).filePath(*name) }));
        return;
    }
    // The new folder's tree path is the parent's tree path with the name and "/" added. For
    // example, "/pics/" and "new" give "/pics/new/".
    rebuildSelecting(selectedTreePath() + *name + QLatin1Char('/'));
}

void CSelectionView::deleteFolder()
{
    QTreeWidgetItem* item = currentItem();
    const QString folder = ShellFolderTree::folderPath(item);
    if (folder.isEmpty() || isFavouriteSelected())
        return;
    if (!operations::FolderOperations::removeEmpty(folder)) {
        dialogs_->tell(uiText(kTextFolderNotDeleted, { folder }));
        return;
    }
    // After the folder is removed, the tree is rebuilt with the deleted folder's parent selected.
    rebuildSelecting(ShellFolderTree::treePath(item->parent()));
}

void CSelectionView::addFavourite()
{
    const std::optional<QString> name
        = dialogs_->askName(uiText(kTextFavouriteTitle), uiText(kTextFavouriteLabel), menuPoint_);
    if (!name || name->isEmpty())
        return;
    const QString folder = selectedFolder();
    if (folder.isEmpty() || isFavouriteSelected())
        return;
    // A duplicate name is reported here with its own message, so a false result from add below can
    // only mean the favourite is not storable.
    if (favourites_.find(*name)) {
        dialogs_->tell(uiText(kTextFavouriteExists, { *name }));
        return;
    }
    const Favourite favourite { *name, folder, selectedTreePath() };
    if (!favourites_.add(favourite)) {
        dialogs_->tell(uiText(kTextFavouriteNotStorable, { *name }));
        return;
    }
    // The favourite's item is added to the tree only after add has succeeded.
    shell_->addFavouriteItem(favourite);
}

void CSelectionView::deleteFavourite()
{
    const QString name = selectedFavouriteName();
    if (name.isEmpty())
        return;
    favourites_.remove(name);
    // filling_ keeps the change of current item caused by deleting the item from opening a folder.
    filling_ = true;
    delete currentItem();
    filling_ = false;
}

void CSelectionView::switchToFavourite()
{
    const Favourite* favourite = favourites_.find(selectedFavouriteName());
    if (!favourite)
        return;
    FrameState& state = frame_.mutableState();
    const bool refreshing = state.refreshRunning;
    // The forced refresh flag lets the favourite's stored tree path be selected without opening
    // its folder.
    state.refreshRunning = true;
    const QString treePath = favourite->treePath;
    selectTreePath(treePath);
    state.refreshRunning = refreshing;
}

QTreeWidgetItem* CSelectionView::itemAtGlobal(QPoint globalPos) const
{
    return itemAt(viewport()->mapFromGlobal(globalPos));
}

QString CSelectionView::folderAt(QPoint globalPos) const
{
    return ShellFolderTree::folderPath(itemAtGlobal(globalPos));
}

bool CSelectionView::contains(const QPoint& globalPosition) const
{
    // The point must be inside the widget's own rectangle, and the widget must be visible.
    return isVisible() && rect().contains(mapFromGlobal(globalPosition));
}

std::optional<QString> CSelectionView::hoverFolderAt(const QPoint& globalPosition)
{
    // busy_ stays set until endHover, so the selection can follow the cursor without opening
    // folders.
    busy_ = true;
    if (!scrollTimer_.isActive())
        scrollTimer_.start();
    QTreeWidgetItem* item = itemAtGlobal(globalPosition);
    if (!item)
        return std::nullopt;
    if (item != currentItem())
        setCurrentItem(item);
    // The single-shot hover timer restarts on each call, so hoverTick fires only after the cursor
    // has rested for kHoverDelayMs.
    hoverTimer_.start();
    const QString folder = ShellFolderTree::folderPath(item);
    // Returns nothing both when there is no item under the cursor and when the item has no folder
    // path.
    return folder.isEmpty() ? std::nullopt : std::optional<QString>(folder);
}

void CSelectionView::dropOnFolder(const QString& folder, bool copy)
{
    files_->dropOnFolder(folder, copy);
}

void CSelectionView::endHover()
{
    scrollTimer_.stop();
    hoverTimer_.stop();
    busy_ = false;
}

void CSelectionView::scrollTick()
{
    const QPoint point = viewport()->mapFromGlobal(QCursor::pos());
    // A cursor left or right of the viewport does not scroll the tree.
    if (point.x() < 0 || point.x() >= viewport()->width())
        return;
    QScrollBar* bar = verticalScrollBar();
    // With a viewport 300 pixels high, y from 0 to 9 scrolls up one step and y from 291 to 299
    // scrolls down one step.
    if (point.y() >= 0 && point.y() < kScrollMargin)
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (point.y() < viewport()->height() && point.y() > viewport()->height() - kScrollMargin)
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void CSelectionView::hoverTick()
{
    QTreeWidgetItem* item = itemAtGlobal(QCursor::pos());
    // Nothing happens unless the cursor is still inside the viewport and over an item.
    if (!item || !viewport()->rect().contains(viewport()->mapFromGlobal(QCursor::pos())))
        return;
    setCurrentItem(item);
    item->setExpanded(true);
}

} // namespace orvan::ui
