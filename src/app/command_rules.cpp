/*
 * Decides from the frame state alone whether each command is enabled and whether it shows a check
 * mark. Small helpers hold the conditions that many commands repeat. The four transfer-list
 * commands are handed to the upload rules. Any other id is enabled and unchecked.
 */
#include "app/command_rules.h"

#include "app/command_ids.h"

namespace orvan::app {

namespace {

using ui::FrameState;

// No index creation running, transfer panel not shown, magnifier off.
bool isFree(const FrameState& s)
{
    // The three states that block most commands.
    return !s.indexCreationRunning && !s.transferShown && !s.magnifierOn;
}

// Any of the four side panels open.
bool redEyeInfoSettingsOrRename(const FrameState& s)
{
    return s.redEyeShown || s.informationShown || s.settingsShown || s.renameShown;
}

// On the overview page the command acts on the selected thumbnails.
bool selectionFits(const FrameState& s, bool exactlyOne)
{
    // Outside the overview page any selection fits. On it, exactlyOne needs one selected
    // thumbnail, otherwise at least one: with three selected, Exif is disabled but Delete stays
    // enabled.
    if (!s.settings.fullPageMode)
        return true;
    return exactlyOne ? s.selectedPictures.size() == 1 : !s.selectedPictures.isEmpty();
}

bool slideShowAllowed(const FrameState& s)
{
    // Needs at least two pictures. Start and Stop differ only in slideShowRunning, so when this
    // holds exactly one of them is enabled.
    return isFree(s) && !s.settings.fullPageMode && !redEyeInfoSettingsOrRename(s) && s.hasPictures()
        && s.count() > 1;
}

bool informationAllowed(const FrameState& s)
{
    // Does not look at the open panels, so Information can be switched off again while its panel
    // is shown; Settings additionally needs the information panel closed.
    return !s.indexCreationRunning && !s.transferShown && !s.fullScreen && !s.magnifierOn
        && !s.slideShowRunning;
}

} // namespace

bool commandEnabled(int command, const FrameState& s, const upload::TransferListState& transfer)
{
    switch (command) {
    case kCmdStartSlideShow:
        return slideShowAllowed(s) && !s.slideShowRunning;
    case kCmdStopSlideShow:
        return slideShowAllowed(s) && s.slideShowRunning;
    case kCmdFullScreen:
        // Also blocked in the Exif view mode, not only while the Exif panel is shown.
        return isFree(s) && s.viewMode != ui::kModeExif && !redEyeInfoSettingsOrRename(s) && s.hasPictures();
    case kCmdNext:
    case kCmdPrevious:
        // The same conditions as slideShowAllowed, so stepping stays enabled during a running
        // slide show.
        return isFree(s) && !s.settings.fullPageMode && !redEyeInfoSettingsOrRename(s) && s.hasPictures()
            && s.count() > 1;
    case kCmdInformation:
        return informationAllowed(s);
    case kCmdSettings:
        return informationAllowed(s) && !s.informationShown;
    case kCmdTree:
        // Only index creation and an empty list block the tree.
        return !s.indexCreationRunning && s.hasPictures();
    case kCmdDelete:
        // Unlike isFree-based rules, full screen does not block delete; on the overview page any
        // non-empty selection will do.
        return !s.indexCreationRunning && !redEyeInfoSettingsOrRename(s) && !s.transferShown && !s.magnifierOn
            && !s.slideShowRunning && s.hasPictures() && selectionFits(s, false);
    case kCmdExif:
        return isFree(s) && !redEyeInfoSettingsOrRename(s) && s.hasPictures() && selectionFits(s, true);
    case kCmdRefresh:
        // Needs no pictures, so an empty folder can still be refreshed.
        return !s.indexCreationRunning && !s.transferShown && !s.magnifierOn;
    case kCmdRename:
        // renameShown is not checked, so Rename stays enabled while its panel is open and can
        // close it; the Exif panel blocks it.
        return isFree(s) && !s.redEyeShown && !s.exifShown && !s.informationShown && !s.settingsShown
            && !s.slideShowRunning && s.hasPictures() && selectionFits(s, true);
    case kCmdInformationMode:
        return isFree(s) && !redEyeInfoSettingsOrRename(s) && s.hasPictures();
    case kCmdTransfer:
        // transferShown is not checked, so Transfer toggles its own panel, but only once the HTML
        // view is ready and no upload runs.
        return !s.indexCreationRunning && !s.uploadRunning && s.htmlViewReady
            && !redEyeInfoSettingsOrRename(s) && !s.magnifierOn && !s.slideShowRunning;
    case kCmdOverview:
        return isFree(s) && !redEyeInfoSettingsOrRename(s) && !s.exifShown && !s.slideShowRunning
            && s.hasPictures();
    case kCmdIndexPrints:
        return !s.indexCreationRunning && !s.fullScreen && !redEyeInfoSettingsOrRename(s) && !s.exifShown
            && !s.magnifierOn && !s.transferShown && !s.slideShowRunning && s.hasPictures();
    case kCmdRedEye:
        // redEyeShown is not checked, so the command can close its own panel.
        return isFree(s) && !s.informationShown && !s.settingsShown && !s.slideShowRunning && !s.renameShown
            && s.hasPictures() && selectionFits(s, true);
    case kCmdAddToTransfer:
    case kCmdAddAllToTransfer:
    case kCmdRemoveAllFromTransfer:
    case kCmdRemoveFromTransfer:
        return upload::isTransferCommandEnabled(command, transfer);
    default:
        return true;
    }
}

// Overview's mark follows fullPageMode; commands without a panel or mode are never checked.
bool commandChecked(int command, const FrameState& s)
{
    switch (command) {
    case kCmdFullScreen:
        return s.fullScreen;
    case kCmdInformation:
        return s.informationShown;
    case kCmdSettings:
        return s.settingsShown;
    case kCmdExif:
        return s.exifShown;
    case kCmdRename:
        return s.renameShown;
    case kCmdOverview:
        return s.settings.fullPageMode;
    case kCmdRedEye:
        return s.redEyeShown;
    default:
        return false;
    }
}

} // namespace orvan::app
