#pragma once

#include "ui/common/frame_state.h"
#include "ui/common/settings_access.h"

#include <QString>

#include <Qt>

namespace orvan::upload {
class TransferList;
}

namespace orvan::ui {

// What the views may ask of the main frame. The frame implements it and hands it to every view it
// creates (see view_factory.h); views never include the application layer.
//
// Reading: state() gives the picture list (exact paths, sorted), the current index, count,
// has-pictures, the view mode and mode flags, the insets and the settings values the views
// draw with (colours, gamma, smoothing, ExifInfoInPicture, ...).
// Changing: the operations below; a view may also change plain fields of mutableState()
// (current index, picture texts, selected thumbnails, reload flag, settings values a panel
// applies) and must then call updateCommands() so the toolbar follows.
class FrameServices {
public:
    virtual ~FrameServices() = default;

    virtual const FrameState& state() const = 0;
    virtual FrameState& mutableState() = 0;

    // Selects the panel of the picture view and the page of the heading strip.
    virtual void setViewMode(int mode) = 0;
    // Builds the picture list of the folder (with its subfolders when asked) and shows it.
    virtual void openFolder(const QString& path, bool includeSubfolders) = 0;
    // Opens the current folder again (F5), keeping the tree's selection.
    virtual void refresh() = 0;

    // The heading strip steps its selection, then the picture view shows that picture.
    virtual void next() = 0;
    virtual void previous() = 0;
    // Makes `index` current and lets the picture view show it.
    virtual void showPictureAt(int index) = 0;

    virtual void enterFullScreen() = 0;
    virtual void leaveFullScreen() = 0;
    virtual void toggleFullScreen() = 0;
    virtual void showTree() = 0;
    virtual void hideTree() = 0;
    virtual void startSlideShow() = 0;
    virtual void stopSlideShow() = 0;

    // The frame's key handling: views pass every key they do not use themselves.
    virtual void keyDown(int key, Qt::KeyboardModifiers modifiers) = 0;

    // Carries out a frame command (toolbar and key numbers, e.g. 40007 to stop the slide show).
    virtual void command(int id) = 0;
    // Whether the command's enable rule lets it run now; the menus a view opens ask it.
    virtual bool isCommandEnabled(int id) const = 0;
    // The settings panel closes; with `accepted` its values are applied first.
    virtual void closeSettings(bool accepted) = 0;

    // The pictures chosen for the next upload (the transfer panel works on it; thumbnails show a
    // mark for its members). Paths in it are the file system's bytes.
    virtual upload::TransferList& transferList() = 0;
    virtual bool isOnTransferList(const QString& path) const = 0;

    // The settings store, for values a view reads or writes itself.
    virtual SettingsAccess& settingsStore() = 0;

    // Asks once more whether the program shall become the standard JPEG viewer.
    virtual void associate() = 0;
    // The web address of a page ("/register/") on the photo service's web server.
    virtual QString serviceWebAddress(const QString& path) const = 0;
    // Lets the splitter give the heading strip a new height (minimum 0).
    virtual void setHeadingHeight(int height) = 0;
    // Re-evaluates which commands are enabled and checked.
    virtual void updateCommands() = 0;
};

} // namespace orvan::ui
