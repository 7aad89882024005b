/*
 * Switches panel flags and view modes in the frame state. Each panel has a shown flag and a saved
 * mode: opening records the current mode before switching, and closing clears the flag and returns
 * to that mode. Settings also remember the tree's folder, rename reads the folder again on close,
 * and the overview flips a setting between two modes.
 */
#include "app/frame_panels.h"

#include "app/command_ids.h"
#include "ui/common/frame_services.h"
#include "ui/common/picture_pane.h"
#include "ui/common/tree_pane.h"
#include "ui/view_factory.h"

namespace orvan::app {

using ui::FrameState;

FramePanels::FramePanels(ui::FrameServices& frame, const ui::FrameViews& views)
    : frame_(frame)
    , views_(views)
{
}

// Each panel case returns true, whether the panel was opened or closed.
bool FramePanels::toggle(int command)
{
    switch (command) {
    case kCmdInformation:
        toggle(&FrameState::informationShown, &FrameState::modeBeforeInformation, ui::kModeInformation);
        return true;
    case kCmdSettings:
        toggleSettings();
        return true;
    case kCmdExif:
        toggleExif();
        return true;
    case kCmdRename:
        toggleRename();
        return true;
    case kCmdTransfer:
        toggle(&FrameState::transferShown, &FrameState::modeBeforeTransfer, ui::kModeTransfer);
        return true;
    case kCmdOverview:
        toggleOverview();
        return true;
    case kCmdRedEye:
        toggle(&FrameState::redEyeShown, &FrameState::modeBeforeRedEye, ui::kModeRedEye);
        return true;
    default:
        return false;
    }
}

// Member pointers let one routine serve several panels; the mode is saved before setViewMode()
// changes viewMode, so closing returns to the mode from before opening.
void FramePanels::toggle(bool FrameState::*shown, int FrameState::*modeBefore, int mode)
{
    FrameState& state = frame_.mutableState();
    if (state.*shown) {
        state.*shown = false;
        frame_.setViewMode(state.*modeBefore);
        return;
    }
    state.*modeBefore = state.viewMode;
    state.*shown = true;
    frame_.setViewMode(mode);
}

void FramePanels::toggleSettings()
{
    FrameState& state = frame_.mutableState();
    if (state.settingsShown) {
        // Closing by the command discards the panel's values.
        closeSettings(false);
        return;
    }
    state.modeBeforeSettings = state.viewMode;
    state.folderBeforeSettings = views_.tree->selectedFolder();
    state.settingsShown = true;
    frame_.setViewMode(ui::kModeSettings);
}

void FramePanels::closeSettings(bool accepted)
{
    FrameState& state = frame_.mutableState();
    if (!state.settingsShown)
        return;
    if (accepted)
        views_.picture->applyPanel();
    state.settingsShown = false;
    // Set around selectFolder() so the tree's selection change does not open that folder again.
    state.ignoreTreeSelection = true;
    views_.tree->selectFolder(state.folderBeforeSettings);
    state.ignoreTreeSelection = false;
    frame_.setViewMode(state.modeBeforeSettings);
}

void FramePanels::toggleExif()
{
    const FrameState& state = frame_.state();
    // In a slide show or in full screen the command neither opens nor closes the EXIF panel.
    if (state.slideShowRunning || state.fullScreen)
        return;
    toggle(&FrameState::exifShown, &FrameState::modeBeforeExif, ui::kModeExif);
}

void FramePanels::toggleRename()
{
    FrameState& state = frame_.mutableState();
    if (state.renameShown) {
        // Closing always applies the panel's names, then opens the folder again instead of setting
        // the saved mode.
        views_.picture->applyPanel();
        state.renameShown = false;
        // The names changed: read the folder again.
        frame_.openFolder(state.folderPath, state.includeSubfolders);
        return;
    }
    state.modeBeforeRename = state.viewMode;
    state.renameShown = true;
    frame_.setViewMode(ui::kModeRename);
}

void FramePanels::toggleOverview()
{
    FrameState& state = frame_.mutableState();
    // No mode is saved: leaving the overview goes to display mode.
    state.settings.fullPageMode = !state.settings.fullPageMode;
    frame_.setViewMode(state.settings.fullPageMode ? ui::kModeOverview : ui::kModeDisplay);
}

void FramePanels::closeAll(FrameState& state)
{
    // Only the flags are cleared; the saved modes keep their values.
    state.transferShown = false;
    state.redEyeShown = false;
    state.renameShown = false;
    state.settingsShown = false;
    state.informationShown = false;
    state.exifShown = false;
    state.magnifierOn = false;
}

} // namespace orvan::app
