#include "app/main_frame.h"

#include "app/association.h"
#include "app/command_ids.h"
#include "app/frame_keys.h"
#include "app/frame_settings_store.h"
#include "app/frame_transfer_list.h"
#include "app/registry_key.h"
#include "app/registry_value_store.h"
#include "app/transfer_list_path.h"
#include "app/user_messages.h"
#include "operations/folder_scan.h"
#include "resources/strings.h"
#include "ui/picture_pane.h"
#include "ui/strip_pane.h"
#include "ui/tree_pane.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>

#include <memory>

namespace orvan::app {

namespace {

constexpr int kStripCellHeight = ui::FrameState::kThumbnailHeight;

int primaryScreenWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int primaryScreenDepth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 24;
}

QString name(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent)
    , commands_(*this, [this](int id) { command(id); })
    , toolBar_(*this, commands_, *this)
{
    loadSettings();
    state_.treeShown = state_.settings.autoSelectionView;
    state_.controlColour = primaryScreenDepth() > 8 ? 0xFFC993 : 0xC0C0C0;
    toolBar_.showTreeShown(state_.treeShown);

    createClientArea();
    placeByDefault();
    applyStoredPlacement();

    slideTimer_.setTimerType(Qt::CoarseTimer);
    connect(&slideTimer_, &QTimer::timeout, this, [this] {
        if (state_.hasPictures() && state_.count() > 1)
            next();
        else
            stopSlideShow();
    });
    // Qt's page view needs no warm-up on a thread of its own; the transfer command becomes
    // available as soon as the event loop runs.
    QTimer::singleShot(0, this, &CMainFrame::setHtmlViewReady);
    updateCommands();
}

CMainFrame::~CMainFrame()
{
    slideTimer_.stop();
    saveSettings();
    // The views go while the frame is still whole: they save their own values through it.
    std::unique_ptr<QWidget> clientArea(takeCentralWidget());
    clientArea.reset();
    views_ = ui::FrameViews {};
    outer_ = inner_ = nullptr;
}

void CMainFrame::loadSettings()
{
    RegistryKey key;
    key.open();
    FrameSettingsStore::load(key, state_.settings, state_.currentIndex, primaryScreenWidth());
    state_.settings.ftpUploadFolder = key.readString(name("FTPUploadFolder"));
    transfer_.load(state_.settings.ftpUploadFolder);
}

bool CMainFrame::saveSettings()
{
    RegistryKey key;
    key.open();
    state_.settings.ftpUploadFolder = QString::fromStdString(transfer_.list().albumFolder());
    FrameSettingsStore::save(key, state_.settings, state_.currentIndex, transfer_.list().empty());
    const bool listSaved = transfer_.save();
    if (!listSaved)
        UserMessages::showError(this, FrameTransferList::saveFailedMessage(transfer_.path()));
    if (!state_.fullScreen) {
        const auto bytes = WindowPlacement::of(*this).toBytes();
        key.writeBinary(name("WindowPlacement"), bytes.data(), WindowPlacement::kSize);
    }
    return listSaved;
}

void CMainFrame::placeByDefault()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    resize(area.width() * 4 / 5, area.height() * 4 / 5);
    move(area.center() - rect().center());
}

bool CMainFrame::applyStoredPlacement()
{
    RegistryKey key;
    key.open();
    unsigned char bytes[WindowPlacement::kSize] = {};
    if (!key.readBinary(name("WindowPlacement"), bytes, WindowPlacement::kSize))
        return false;
    const auto placement = WindowPlacement::fromBytes(bytes, WindowPlacement::kSize);
    if (!placement)
        return false;
    placement->applyTo(*this);
    return true;
}

void CMainFrame::createClientArea()
{
    outer_ = new QSplitter(Qt::Horizontal, this);
    outer_->setObjectName(QStringLiteral("outerSplitter"));
    outer_->setChildrenCollapsible(true);
    // Written only when the user lets go of the divider.
    outer_->setOpaqueResize(false);
    inner_ = new QSplitter(Qt::Vertical, outer_);
    inner_->setObjectName(QStringLiteral("innerSplitter"));
    inner_->setChildrenCollapsible(true);
    inner_->setFrameShape(QFrame::StyledPanel);

    views_ = ui::createFrameViews(*this, this);
    outer_->insertWidget(0, views_.treeWidget);
    inner_->addWidget(views_.stripWidget);
    inner_->addWidget(views_.pictureWidget);
    outer_->setStretchFactor(0, 0);
    outer_->setStretchFactor(1, 1);
    inner_->setStretchFactor(0, 0);
    inner_->setStretchFactor(1, 1);
    setCentralWidget(outer_);

    connect(outer_, &QSplitter::splitterMoved, this, [this](int position, int) {
        if (!state_.treeShown || state_.fullScreen || position <= 0)
            return;
        state_.settings.selectionViewWidth = position;
        RegistryKey key;
        key.open();
        key.writeNumber(name("SelectionViewWidth"), static_cast<uint32_t>(position));
    });
    applyLayout();
}

int CMainFrame::headingHeightForMode() const
{
    switch (state_.viewMode) {
    case ui::kModeDisplay:
    case ui::kModeExif:
        return kStripCellHeight + 40;
    case ui::kModeOverview:
        return 25;
    default:
        return kStripCellHeight + 28;
    }
}

void CMainFrame::setHeadingHeight(int height)
{
    headingHeight_ = std::max(0, height);
    applyLayout();
}

void CMainFrame::applyLayout()
{
    if (!outer_)
        return;
    const int treeWidth = state_.treeShown && !state_.fullScreen ? state_.settings.selectionViewWidth : 0;
    const int total = std::max(outer_->width(), treeWidth + 1);
    outer_->setSizes({ treeWidth, total - treeWidth });
    outer_->setHandleWidth(state_.treeShown && !state_.fullScreen ? 5 : 0);
    inner_->setHandleWidth(state_.fullScreen ? 0 : 5);
    const int heading = state_.fullScreen ? 0 : headingHeight_;
    const int height = std::max(inner_->height(), heading + 1);
    inner_->setSizes({ heading, height - heading });
}

int CMainFrame::treeColumnWidth() const
{
    return outer_->sizes().value(0);
}

int CMainFrame::headingRowHeight() const
{
    return inner_->sizes().value(0);
}

void CMainFrame::setViewMode(int mode)
{
    const int previous = state_.viewMode;
    state_.viewMode = mode;
    if (mode == ui::kModeDisplay || mode == ui::kModeOverview)
        FramePanels::closeAll(state_);
    views_.picture->deactivatePanel();
    const bool betweenDisplayAndExif = (previous == ui::kModeDisplay && mode == ui::kModeExif)
        || (previous == ui::kModeExif && mode == ui::kModeDisplay);
    if (!betweenDisplayAndExif) {
        views_.strip->leavePage();
        views_.strip->setMode(mode);
    }
    state_.lastMode = mode;
    views_.picture->activatePanel(mode);
    if (state_.currentIndex >= state_.count() || state_.currentIndex < 0)
        state_.currentIndex = 0;
    views_.picture->showPicture(state_.currentPicture(), true);
    headingHeight_ = headingHeightForMode();
    applyLayout();
    updateCommands();
}

void CMainFrame::openFolder(const QString& path, bool includeSubfolders)
{
    state_.pictures.clear();
    state_.includeSubfolders = includeSubfolders;
    state_.folderPath = path;
    if (!path.isEmpty()) {
        if (includeSubfolders) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            state_.pictures = operations::FolderScan::picturesWithSubfolders(path);
            QApplication::restoreOverrideCursor();
        } else {
            state_.pictures = operations::FolderScan::pictures(path);
        }
    }
    state_.pictureTexts = QStringList(state_.pictures.size(), QString());
    state_.selectedPictures.clear();
    if (state_.count() < 2 && state_.slideShowRunning)
        stopSlideShow();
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
}

void CMainFrame::refresh()
{
    state_.refreshRunning = true;
    const QString folder = views_.tree->selectedFolder();
    state_.currentIndex = 0;
    views_.tree->rebuildAndSelect(folder);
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
    if (state_.fullScreen || state_.viewMode == ui::kModeExif)
        return;
    savedPlacement_ = WindowPlacement::of(*this);
    placementSaved_ = true;
    state_.fullScreen = true;
    if (!state_.informationShown)
        state_.insets = ui::Insets { 0, 7, 4 };
    toolBar_.bar()->hide();
    // Covers the screen also where no window manager takes the full-screen request.
    if (const QScreen* display = screen())
        setGeometry(display->geometry());
    showFullScreen();
    applyLayout();
    updateCommands();
}

void CMainFrame::leaveFullScreen()
{
    if (state_.fullScreen) {
        state_.fullScreen = false;
        showNormal();
        if (placementSaved_)
            savedPlacement_.applyTo(*this);
        toolBar_.bar()->show();
    }
    if (state_.treeShown)
        showTree();
    else
        hideTree();
}

void CMainFrame::toggleFullScreen()
{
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
    state_.insets = ui::Insets { 0, shown ? 2 : 7, 2 };
    state_.treeShown = shown;
    state_.fullScreen = false;
    toolBar_.showTreeShown(shown);
    headingHeight_ = headingHeightForMode();
    applyLayout();
    updateCommands();
}

void CMainFrame::startSlideShow()
{
    if (state_.informationShown || state_.settingsShown || state_.count() < 2 || state_.slideShowRunning)
        return;
    setViewMode(ui::kModeDisplay);
    enterFullScreen();
    toolBar_.showSlideShowRunning(true);
    state_.slideShowRunning = true;
    slideTimer_.start(state_.settings.autoShowDelay * 1000);
    updateCommands();
}

void CMainFrame::stopSlideShow()
{
    if (!state_.slideShowRunning)
        return;
    leaveFullScreen();
    toolBar_.showSlideShowRunning(false);
    state_.slideShowRunning = false;
    slideTimer_.stop();
    updateCommands();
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
    case kCmdAddToTransfer:
        // A single picture cannot pass the limit: the command is disabled at 100.
        addToTransferList(FrameTransferList::chosenPictures(state_), state_.viewMode == ui::kModeOverview);
        break;
    case kCmdAddAllToTransfer:
        addToTransferList(state_.pictures, true);
        break;
    case kCmdRemoveAllFromTransfer:
        QApplication::setOverrideCursor(Qt::WaitCursor);
        transfer_.clear();
        QApplication::restoreOverrideCursor();
        transferListChanged();
        break;
    case kCmdRemoveFromTransfer:
        transfer_.remove(FrameTransferList::chosenPictures(state_));
        transferListChanged();
        break;
    default:
        if (!panels_.toggle(id))
            views_.picture->handleCommand(id);
        break;
    }
    updateCommands();
}

void CMainFrame::closeSettings(bool accepted)
{
    panels_.closeSettings(accepted);
}

void CMainFrame::toggleTreeCommand()
{
    views_.picture->hidePopups();
    if (state_.slideShowRunning || state_.fullScreen)
        return;
    if (state_.treeShown)
        hideTree();
    else
        showTree();
}

void CMainFrame::stepInformationMode()
{
    if (!state_.hasPictures())
        return;
    state_.settings.exifInfoInPicture = (state_.settings.exifInfoInPicture + 1) % 3;
    views_.picture->showPicture(state_.currentPicture(), true);
}

void CMainFrame::associate()
{
    Association::run(QCoreApplication::applicationFilePath(),
        [this] { return UserMessages::interactive() && Association::askUser(this); });
}

bool CMainFrame::isOnTransferList(const QString& path) const
{
    return transfer_.contains(path);
}

void CMainFrame::addToTransferList(const QStringList& paths, bool tellLimit)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QString> refused = transfer_.add(paths);
    transferListChanged();
    QApplication::restoreOverrideCursor();
    if (refused && tellLimit)
        UserMessages::showError(this, *refused);
}

// Thumbnails and the picture show the list's mark: draw them again.
void CMainFrame::transferListChanged()
{
    views_.stripWidget->update();
    views_.pictureWidget->update();
    updateCommands();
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
    if (workerEvents_.handle(event))
        return true;
    return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (state_.uploadRunning) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    if (views_.picture)
        views_.picture->hidePopups();
    QMainWindow::resizeEvent(event);
    applyLayout();
}

void CMainFrame::moveEvent(QMoveEvent* event)
{
    if (views_.picture)
        views_.picture->hidePopups();
    QMainWindow::moveEvent(event);
}

void CMainFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ApplicationPaletteChange)
        state_.controlColour = primaryScreenDepth() > 8 ? 0xBE8080 : 0x808000;
    QMainWindow::changeEvent(event);
}

} // namespace orvan::app
