#pragma once

#include "app/folder_listing.h"
#include "app/frame_client_area.h"
#include "app/frame_commands.h"
#include "app/frame_index_prints.h"
#include "app/frame_panels.h"
#include "app/frame_settings_access.h"
#include "app/frame_slide_show.h"
#include "app/frame_tool_bar.h"
#include "app/frame_transfer_commands.h"
#include "app/frame_transfer_list.h"
#include "app/frame_worker_events.h"
#include "app/full_screen_window.h"
#include "ui/common/frame_services.h"
#include "ui/view_factory.h"

#include <QMainWindow>

class QAction;
class QToolBar;

namespace orvan::app {

// The program's only top-level window and the hub of its state. It owns the FrameState (picture
// list of the open folder, current index, view mode, mode flags, settings values), opens folders,
// steps through the pictures, and switches the view mode, full screen and the tree. The parts it
// owns do the rest: FrameCommands and FrameToolBar (the commands and their buttons),
// FrameClientArea (the splitters), FramePanels (the panel commands), FrameSlideShow,
// FrameTransferCommands (the transfer list), FullScreenWindow, FrameWorkerEvents (the upload
// worker's messages) and dispatchFrameKey (the keys).
//
// Views talk to it only through ui::FrameServices:
//   state()                         picture list (exact paths, sorted), currentIndex, count(),
//                                   hasPictures(), viewMode, flags, insets, settings values
//   openFolder(path, withSubfolders), refresh()
//   setViewMode(m), next(), previous(), showPictureAt(i)
//   enter/leave/toggleFullScreen(), showTree(), hideTree(), start/stopSlideShow()
//   keyDown(key, modifiers)         the frame's key handling for keys a view does not use
//   command(id), closeSettings(accepted), associate(), setHeadingHeight(h), updateCommands()
//   serviceWebAddress(path)         a page of the photo service's web server
//   transferList(), isOnTransferList(path), settingsStore()
// It loads its settings when constructed and saves them when destroyed.
class CMainFrame : public QMainWindow, public ui::FrameServices {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // ui::FrameServices
    const ui::FrameState& state() const override { return state_; }
    ui::FrameState& mutableState() override { return state_; }
    void setViewMode(int mode) override;
    void openFolder(const QString& path, bool includeSubfolders) override;
    void refresh() override;
    void next() override;
    void previous() override;
    void showPictureAt(int index) override;
    void enterFullScreen() override;
    void leaveFullScreen() override;
    void toggleFullScreen() override;
    void showTree() override;
    void hideTree() override;
    void startSlideShow() override;
    void stopSlideShow() override;
    void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
    void command(int id) override;
    bool isCommandEnabled(int id) const override;
    void closeSettings(bool accepted) override;
    upload::TransferList& transferList() override { return transfer_.list(); }
    bool isOnTransferList(const QString& path) const override;
    ui::SettingsAccess& settingsStore() override { return settingsAccess_; }
    void associate() override;
    QString serviceWebAddress(const QString& path) const override;
    void setHeadingHeight(int height) override;
    void updateCommands() override;

    // Start-up: show one picture given on the command line (view mode 1) at once, then read its
    // folder in the background and make the picture current there, so the user can step on.
    void showSinglePicture(const QString& path);
    // Applies the placement stored under "WindowPlacement"; false when there is none.
    bool applyStoredPlacement();
    // Writes every value the frame saves at exit (also called by the destructor); false when the
    // transfer list file could not be written (the user is told).
    bool saveSettings();

    // Set once the page view used by the transfer panel is ready (enables the transfer command).
    void setHtmlViewReady();

    QAction* action(int id) const { return commands_.action(id); }
    // The toolbar image a command's button shows (-1: none).
    int toolImage(int id) const { return toolBar_.image(id); }
    QToolBar* toolBar() const { return toolBar_.bar(); }
    const ui::FrameViews& views() const { return views_; }
    // The page window of a running transfer, while one is open.
    ui::HtmlDialog* pageWindow() const { return workerEvents_.pageWindow(); }
    // Current tree column and heading row sizes (for tests and the layout).
    int treeColumnWidth() const { return clientArea_.treeColumnWidth(); }
    int headingRowHeight() const { return clientArea_.headingRowHeight(); }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // A change of the system colours gives the program's controls their second colour.
    void changeEvent(QEvent* event) override;

private:
    void loadSettings();
    // Four fifths of the screen, centred, until a stored placement says otherwise.
    void placeByDefault();

    void setTreeShown(bool shown);
    void toggleTreeCommand();
    void stepInformationMode();
    void showCurrent(bool forward);
    void takeFolderListing(const QString& folder, const QStringList& pictures);

    ui::FrameState state_;
    FrameSettingsAccess settingsAccess_;
    FrameTransferList transfer_;
    // Each part comes after what it refers to.
    FrameCommands commands_ { *this, [this](int id) { command(id); } };
    FrameToolBar toolBar_ { *this, commands_, *this };
    FullScreenWindow fullScreen_ { *this, *toolBar_.bar() };

    ui::FrameViews views_;
    FrameClientArea clientArea_ { *this, *this };
    FramePanels panels_ { *this, views_ };
    FrameTransferCommands transferCommands_ { *this, *this, transfer_, views_ };
    FrameSlideShow slideShow_ { *this, toolBar_ };
    FrameWorkerEvents workerEvents_ { *this, state_, views_ };
    FolderListing folderListing_;
    FrameIndexPrints indexPrints_ { *this, *this, views_ };
};

} // namespace orvan::app
