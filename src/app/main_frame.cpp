/*
 * The main window keeps the frame state, views, toolbar, slide show, transfer list and
 * worker-event handling. Settings and the transfer list are loaded before the views are made, and
 * saved in the destructor before the views go. Most state changes end in updateCommands, which
 * recomputes the command states from the frame state and the transfer list. The view mode decides
 * which panels close and whether the strip changes page. Full screen, the tree and the slide show
 * all work through the fullScreen and treeShown flags.
 */
#include "app/main_frame.h"

#include "app/association.h"
#include "app/command_ids.h"
#include "app/command_rules.h"
#include "app/frame_keys.h"
#include "app/frame_settings_store.h"
#include "app/frame_transfer_list.h"
#include "app/registry_key.h"
#include "app/registry_value_store.h"
#include "app/user_messages.h"
#include "app/window_placement.h"
#include "operations/folder_scan.h"
#include "ui/common/picture_pane.h"
#include "ui/common/strip_pane.h"
#include "ui/common/tree_pane.h"
#include "ui/common/wait_cursor.h"
#include "upload/service_hosts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace orvan::app {

namespace {

// Returns 0 when there is no primary screen; the stored tree width then always falls back to its
// default.
int primaryScreenWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

// Without a screen, a depth of 24 is assumed, which picks the colour for deep displays.
int primaryScreenDepth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 24;
}

} // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent)
{
    // Settings are read first, because the tree flag and the toolbar image below take their values
    // from them.
    loadSettings();
    state_.treeShown = state_.settings.autoSelectionView;
    state_.controlColour = primaryScreenDepth() > 8 ? 0xFFC993 : 0xC0C0C0;
    toolBar_.showTreeShown(state_.treeShown);

    views_ = ui::createFrameViews(*this, this);
    clientArea_.place(views_);
    // The default size is set first; a stored placement, when there is one, then replaces it.
    placeByDefault();
    applyStoredPlacement();
    connect(&folderListing_, &FolderListing::listed, this, &CMainFrame::takeFolderListing);

    // Qt's page view needs no warm-up on a thread of its own; the transfer command becomes
    // available as soon as the event loop runs.
    QTimer::singleShot(0, this, &CMainFrame::setHtmlViewReady);
    updateCommands();
}

CMainFrame::~CMainFrame()
{
    // Saving may show a message box; no step of the show may come while it is open.
    slideShow_.halt();
    saveSettings();
    // The views go while the frame is still whole: they save their own values through it.
    clientArea_.remove();
    views_ = ui::FrameViews {};
}

void CMainFrame::loadSettings()
{
    RegistryKey key;
    key.open();
    // The stored last picture index goes straight into currentIndex.
    FrameSettingsStore::load(key, state_.settings, state_.currentIndex, primaryScreenWidth());
    // Read here rather than by load, then handed to the transfer list as its album folder.
    state_.settings.ftpUploadFolder = key.readString(QStringLiteral("FTPUploadFolder"));
    transfer_.load(state_.settings.ftpUploadFolder);
}

bool CMainFrame::saveSettings()
{
    RegistryKey key;
    key.open();
    // The list's album folder is copied back first so FTPUploadFolder saves it, unless an empty
    // list clears it.
    state_.settings.ftpUploadFolder = QString::fromStdString(transfer_.list().albumFolder());
    FrameSettingsStore::save(key, state_.settings, state_.currentIndex, transfer_.list().empty());
    const bool listSaved = transfer_.save();
    if (!listSaved)
        UserMessages::showError(this, FrameTransferList::saveFailedMessage(transfer_.path()));
    // The placement is stored only outside full screen, so the screen-covering geometry is not
    // remembered.
    if (!state_.fullScreen)
        WindowPlacement::of(*this).store(key);
    return listSaved;
}

void CMainFrame::placeByDefault()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The window takes four fifths of the free area and is centred: a 1920 by 1040 area gives 1536
    // by 832.
    resize(area.width() * 4 / 5, area.height() * 4 / 5);
    move(area.center() - rect().center());
}

bool CMainFrame::applyStoredPlacement()
{
    RegistryKey key;
    key.open();
    const auto placement = WindowPlacement::stored(key);
    if (!placement)
        return false;
    placement->applyTo(*this);
    return true;
}

void CMainFrame::setHeadingHeight(int height)
{
    clientArea_.setHeadingHeight(height);
}

void CMainFrame::setViewMode(int mode)
{
    const int previous = state_.viewMode;
    state_.viewMode = mode;
    // Entering the display or overview mode closes all panels.
    if (mode == ui::kModeDisplay || mode == ui::kModeOverview)
        FramePanels::closeAll(state_);
    views_.picture->deactivatePanel();
    // Moving between display and exif keeps the strip on its page and in its mode.
    const bool betweenDisplayAndExif = (previous == ui::kModeDisplay && mode == ui::kModeExif)
        || (previous == ui::kModeExif && mode == ui::kModeDisplay);
    if (!betweenDisplayAndExif) {
        views_.strip->leavePage();
        views_.strip->setMode(mode);
    }
    state_.lastMode = mode;
    views_.picture->activatePanel(mode);
    // An index outside the list, as after opening a shorter folder, goes back to the first
    // picture.
    if (state_.currentIndex >= state_.count() || state_.currentIndex < 0)
        state_.currentIndex = 0;
    views_.picture->showPicture(state_.currentPicture(), true);
    clientArea_.fitHeadingToMode();
    updateCommands();
}

void CMainFrame::openFolder(const QString& path, bool includeSubfolders)
{
    state_.pictures.clear();
    state_.includeSubfolders = includeSubfolders;
    state_.folderPath = path;
    if (!path.isEmpty()) {
        if (includeSubfolders) {
            const ui::WaitCursor busy;
            state_.pictures = operations::FolderScan::picturesWithSubfolders(path);
        } else {
            state_.pictures = operations::FolderScan::pictures(path);
        }
    }
    state_.pictureTexts = QStringList(state_.pictures.size(), QString());
    state_.selectedPictures.clear();
    // A folder with fewer than two pictures ends a running slide show.
    if (state_.count() < 2 && state_.slideShowRunning)
        stopSlideShow();
    // An empty folder shows the start mode with the tree. Otherwise the overview is shown in
    // full-page mode, else exif or display as exifShown says.
    if (!state_.hasPictures()) {
        setViewMode(ui::kModeStart);
        showTree();
    } else if (state_.settings.fullPageMode) {
        setViewMode(ui::kModeOverview);
    } else {
        setViewMode(state_.exifShown ? ui::kModeExif : ui::kModeDisplay);
    }
}

void CMainFrame::showSinglePicture(const QString& path)
{
    state_.pictures = QStringList { path };
    state_.pictureTexts = QStringList(1, QString());
    state_.currentIndex = 0;
    setViewMode(ui::kModeDisplay);
    // The lone picture is shown at once while its folder is listed; takeFolderListing merges the
    // result when it arrives.
    folderListing_.start(QFileInfo(path).absolutePath());
}

void CMainFrame::takeFolderListing(const QString& folder, const QStringList& pictures)
{
    // Only while the lone picture is still what the window holds: the user may have opened a
    // folder meanwhile.
    if (state_.pictures.size() != 1)
        return;
    const QString shown = state_.pictures.front();
    const QFileInfo file(shown);
    if (file.absolutePath() != folder)
        return;
    const auto at = std::find_if(pictures.begin(), pictures.end(),
        [&](const QString& picture) { return QFileInfo(picture).fileName() == file.fileName(); });
    if (at == pictures.end())
        return; // not a picture the folder scan takes: it stays alone
    // For example, if the lone picture b.jpg is third in the listing, the index is 2, so the strip
    // shows the folder with b.jpg as the current picture.
    const int index = static_cast<int>(at - pictures.begin());
    state_.pictures = pictures;
    // The path the picture was shown under stays its name in the list (caches go by it).
    state_.pictures[index] = shown;
    state_.pictureTexts = QStringList(pictures.size(), QString());
    state_.currentIndex = index;
    state_.folderPath = folder;
    views_.strip->redraw();
    updateCommands();
}

void CMainFrame::refresh()
{
    // The flag is set only while the tree is rebuilt and the folder reopened.
    state_.refreshRunning = true;
    const QString folder = views_.tree->selectedFolder();
    state_.currentIndex = 0;
    views_.tree->rebuildAndSelect(folder);
    // When the tree has no selection, the current folder is opened again.
    openFolder(folder.isEmpty() ? state_.folderPath : folder, state_.includeSubfolders);
    state_.refreshRunning = false;
}

void CMainFrame::showCurrent(bool forward)
{
    views_.picture->showPicture(state_.currentPicture(), forward);
    updateCommands();
}

void CMainFrame::next()
{
    if (!state_.hasPictures())
        return;
    views_.strip->selectNext();
    showCurrent(true);
}

void CMainFrame::previous()
{
    if (!state_.hasPictures())
        return;
    views_.strip->selectPrevious();
    showCurrent(false);
}

void CMainFrame::showPictureAt(int index)
{
    if (index < 0 || index >= state_.count())
        return;
    state_.currentIndex = index;
    showCurrent(true);
}

void CMainFrame::enterFullScreen()
{
    // Exif mode never goes full screen, and a second call does nothing.
    if (state_.fullScreen || state_.viewMode == ui::kModeExif)
        return;
    state_.fullScreen = true;
    // The insets change only when the information panel is not shown.
    if (!state_.informationShown)
        state_.insets = ui::Insets { 0, 7, 4 };
    fullScreen_.enter();
    clientArea_.applyLayout();
    updateCommands();
}

void CMainFrame::leaveFullScreen()
{
    if (state_.fullScreen) {
        state_.fullScreen = false;
        fullScreen_.leave();
    }
    // Re-applying the tree state lays the window out again. setTreeShown does not call back here,
    // because fullScreen is already false.
    if (state_.treeShown)
        showTree();
    else
        hideTree();
}

void CMainFrame::toggleFullScreen()
{
    // The toggle is ignored during a slide show, which leaves full screen through stopSlideShow,
    // and when there are no pictures.
    if (state_.slideShowRunning || !state_.hasPictures())
        return;
    if (state_.fullScreen)
        leaveFullScreen();
    else
        enterFullScreen();
}

void CMainFrame::hideTree()
{
    setTreeShown(false);
}

void CMainFrame::showTree()
{
    setTreeShown(true);
}

void CMainFrame::setTreeShown(bool shown)
{
    // Never leave the window without caption and toolbar while the flag says it is not full screen.
    if (state_.fullScreen)
        leaveFullScreen();
    // The middle inset is 2 with the tree and 7 without it.
    state_.insets = ui::Insets { 0, shown ? 2 : 7, 2 };
    state_.treeShown = shown;
    state_.fullScreen = false;
    toolBar_.showTreeShown(shown);
    clientArea_.fitHeadingToMode();
    updateCommands();
}

void CMainFrame::startSlideShow()
{
    slideShow_.start();
}

void CMainFrame::stopSlideShow()
{
    slideShow_.stop();
}

void CMainFrame::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    dispatchFrameKey(*this, views_, key, modifiers);
}

void CMainFrame::keyPressEvent(QKeyEvent* event)
{
    keyDown(event->key(), event->modifiers());
}

void CMainFrame::command(int id)
{
    switch (id) {
    case kCmdStartSlideShow:
        startSlideShow();
        break;
    case kCmdStopSlideShow:
        stopSlideShow();
        break;
    case kCmdFullScreen:
        toggleFullScreen();
        break;
    case kCmdNext:
        next();
        break;
    case kCmdPrevious:
        previous();
        break;
    case kCmdTree:
        toggleTreeCommand();
        break;
    case kCmdRefresh:
        refresh();
        break;
    case kCmdInformationMode:
        stepInformationMode();
        break;
    // Index prints is the only command in this switch that is checked for being enabled first.
    case kCmdIndexPrints:
        if (isCommandEnabled(id))
            indexPrints_.start();
        break;
    default:
        // Other ids go to the panels, then to the transfer commands and last to the picture view,
        // stopping at the first that takes the id.
        if (!panels_.toggle(id) && !transferCommands_.run(id))
            views_.picture->handleCommand(id);
        break;
    }
    // Command states are recomputed after every command, whether it was handled or not.
    updateCommands();
}

void CMainFrame::closeSettings(bool accepted)
{
    panels_.closeSettings(accepted);
}

void CMainFrame::toggleTreeCommand()
{
    views_.picture->hidePopups();
    // Popups close even when the tree cannot change.
    if (state_.slideShowRunning || state_.fullScreen)
        return;
    setTreeShown(!state_.treeShown);
}

void CMainFrame::stepInformationMode()
{
    if (!state_.hasPictures())
        return;
    // The mode steps through 0, 1 and 2 and back, so 2 becomes 0.
    state_.settings.exifInfoInPicture = (state_.settings.exifInfoInPicture + 1) % 3;
    views_.picture->showPicture(state_.currentPicture(), true);
}

void CMainFrame::associate()
{
    // The user is asked only when UserMessages::interactive() is true.
    Association::run(QCoreApplication::applicationFilePath(),
        [this] { return UserMessages::interactive() && Association::askUser(this); });
}

QString CMainFrame::serviceWebAddress(const QString& path) const
{
    const RegistryValueStore settings;
    // Builds an http address from the web host in the service settings, followed by the path as
    // given.
    return QStringLiteral("http://") + QString::fromStdString(upload::serviceHosts(settings).web) + path;
}

bool CMainFrame::isOnTransferList(const QString& path) const
{
    return transfer_.contains(path);
}

bool CMainFrame::isCommandEnabled(int id) const
{
    return commandEnabled(id, state_, transfer_.stateFor(state_));
}

void CMainFrame::updateCommands()
{
    commands_.update(state_, transfer_.stateFor(state_));
}

void CMainFrame::setHtmlViewReady()
{
    state_.htmlViewReady = true;
    updateCommands();
}

bool CMainFrame::event(QEvent* event)
{
    // Worker events are used up here, before Qt's own handling sees them.
    if (workerEvents_.handle(event))
        return true;
    return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // The window will not close while an upload runs.
    if (state_.uploadRunning) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    // views_ is empty before the views are made and after the destructor clears it.
    if (views_.picture)
        views_.picture->hidePopups();
    QMainWindow::resizeEvent(event);
    clientArea_.applyLayout();
}

void CMainFrame::moveEvent(QMoveEvent* event)
{
    if (views_.picture)
        views_.picture->hidePopups();
    QMainWindow::moveEvent(event);
}

void CMainFrame::changeEvent(QEvent* event)
{
    // On an application palette change, the control colour is picked again from the screen depth.
    if (event->type() == QEvent::ApplicationPaletteChange)
        state_.controlColour = primaryScreenDepth() > 8 ? 0xBE8080 : 0x808000;
    QMainWindow::changeEvent(event);
}

} // namespace orvan::app
