/*
 * Checks commandEnabled and commandChecked against FrameState values built by hand. withPictures
 * fills a state with made-up paths, chooses the display mode when there are pictures and the start
 * mode when there are none, and marks the page view ready, so each case starts from plain browsing
 * and changes only what it names. Every case lists exactly the commands it expects to be enabled
 * among kChecked, and every other command in kChecked must be disabled; commands outside kChecked
 * are not checked.
 */
#include "app/command_ids.h"
#include "app/command_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

using namespace orvan::app;
using orvan::ui::FrameState;

// The paths are only strings; no files exist behind them.
FrameState withPictures(int count)
{
    FrameState s;
    for (int i = 0; i < count; ++i)
        s.pictures.append(QStringLiteral("/p/%1.jpg").arg(i));
    s.viewMode = count > 0 ? orvan::ui::kModeDisplay : orvan::ui::kModeStart;
    s.htmlViewReady = true;
    return s;
}

struct StateCase {
    std::string name;
    std::function<void(FrameState&)> change;
    int pictures;
    // Commands expected enabled; every other command of `kChecked` is expected disabled.
    std::set<int> enabled;
};

// The 17 commands whose state the cases describe.
const int kChecked[] = { kCmdStartSlideShow, kCmdStopSlideShow, kCmdFullScreen, kCmdNext, kCmdPrevious,
    kCmdInformation, kCmdSettings, kCmdTree, kCmdDelete, kCmdExif, kCmdRefresh, kCmdRename,
    kCmdInformationMode, kCmdTransfer, kCmdOverview, kCmdIndexPrints, kCmdRedEye };

TEST(CommandRules, MainStatesEnableTheirCommands)
{
    // Every command in kChecked except StopSlideShow.
    const std::set<int> browsing = { kCmdStartSlideShow, kCmdFullScreen, kCmdNext, kCmdPrevious,
        kCmdInformation, kCmdSettings, kCmdTree, kCmdDelete, kCmdExif, kCmdRefresh, kCmdRename,
        kCmdInformationMode, kCmdTransfer, kCmdOverview, kCmdIndexPrints, kCmdRedEye };
    // Compared with browsing, one picture drops StartSlideShow, Next and Previous, and no pictures
    // leave only Information, Settings, Refresh and Transfer.
    const std::vector<StateCase> cases = {
        { "no pictures", [](FrameState&) {}, 0,
            { kCmdInformation, kCmdSettings, kCmdRefresh, kCmdTransfer } },
        { "several pictures", [](FrameState&) {}, 3, browsing },
        { "one picture: no stepping, no slide show", [](FrameState&) {}, 1,
            { kCmdFullScreen, kCmdInformation, kCmdSettings, kCmdTree, kCmdDelete, kCmdExif, kCmdRefresh,
                kCmdRename, kCmdInformationMode, kCmdTransfer, kCmdOverview, kCmdIndexPrints, kCmdRedEye } },
        { "slide show running",
            [](FrameState& s) {
                // A running slide show is full screen as well, so both flags are set.
                s.slideShowRunning = true;
                s.fullScreen = true;
            },
            3,
            { kCmdStopSlideShow, kCmdFullScreen, kCmdNext, kCmdPrevious, kCmdTree, kCmdExif, kCmdRefresh,
                kCmdInformationMode } },
        { "full screen", [](FrameState& s) { s.fullScreen = true; }, 3,
            { kCmdStartSlideShow, kCmdFullScreen, kCmdNext, kCmdPrevious, kCmdTree, kCmdDelete, kCmdExif,
                kCmdRefresh, kCmdRename, kCmdInformationMode, kCmdTransfer, kCmdOverview, kCmdRedEye } },
        { "information shown",
            [](FrameState& s) {
                s.informationShown = true;
                s.viewMode = orvan::ui::kModeInformation;
            },
            3, { kCmdInformation, kCmdTree, kCmdRefresh } },
        { "settings shown",
            [](FrameState& s) {
                s.settingsShown = true;
                s.viewMode = orvan::ui::kModeSettings;
            },
            3, { kCmdInformation, kCmdSettings, kCmdTree, kCmdRefresh } },
        { "exif shown",
            [](FrameState& s) {
                s.exifShown = true;
                s.viewMode = orvan::ui::kModeExif;
            },
            3,
            { kCmdStartSlideShow, kCmdNext, kCmdPrevious, kCmdInformation, kCmdSettings, kCmdTree, kCmdDelete,
                kCmdExif, kCmdRefresh, kCmdInformationMode, kCmdTransfer, kCmdRedEye } },
        { "transfer panel shown",
            [](FrameState& s) {
                s.transferShown = true;
                s.viewMode = orvan::ui::kModeTransfer;
            },
            3, { kCmdTree, kCmdTransfer } },
        { "index creation running", [](FrameState& s) { s.indexCreationRunning = true; }, 3, {} },
        { "magnifier on", [](FrameState& s) { s.magnifierOn = true; }, 3, { kCmdTree } },
        { "overview with nothing selected",
            [](FrameState& s) {
                // The overview is only reached with the full-page setting and the overview mode
                // together.
                s.settings.fullPageMode = true;
                s.viewMode = orvan::ui::kModeOverview;
            },
            3,
            { kCmdFullScreen, kCmdInformation, kCmdSettings, kCmdTree, kCmdRefresh, kCmdInformationMode,
                kCmdTransfer, kCmdOverview, kCmdIndexPrints } },
        { "overview with one selected",
            [](FrameState& s) {
                s.settings.fullPageMode = true;
                s.viewMode = orvan::ui::kModeOverview;
                // With one picture selected, Delete, Exif, Rename and RedEye come on, as they do
                // in browsing.
                s.selectedPictures = { QStringLiteral("/p/0.jpg") };
            },
            3,
            { kCmdFullScreen, kCmdInformation, kCmdSettings, kCmdTree, kCmdDelete, kCmdExif, kCmdRefresh,
                kCmdRename, kCmdInformationMode, kCmdTransfer, kCmdOverview, kCmdIndexPrints, kCmdRedEye } },
        { "overview with two selected",
            [](FrameState& s) {
                s.settings.fullPageMode = true;
                s.viewMode = orvan::ui::kModeOverview;
                // With two selected, Delete stays on while Exif, Rename and RedEye go off.
                s.selectedPictures = { QStringLiteral("/p/0.jpg"), QStringLiteral("/p/1.jpg") };
            },
            3,
            { kCmdFullScreen, kCmdInformation, kCmdSettings, kCmdTree, kCmdDelete, kCmdRefresh,
                kCmdInformationMode, kCmdTransfer, kCmdOverview, kCmdIndexPrints } },
        { "page view not ready yet", [](FrameState& s) { s.htmlViewReady = false; }, 3,
            [&] {
                // A page view that is not ready yet drops only Transfer from browsing.
                auto set = browsing;
                set.erase(kCmdTransfer);
                return set;
            }() },
        { "upload running", [](FrameState& s) { s.uploadRunning = true; }, 3,
            [&] {
                // An upload already running drops only Transfer as well.
                auto set = browsing;
                set.erase(kCmdTransfer);
                return set;
            }() },
    };
    for (const StateCase& c : cases) {
        FrameState s = withPictures(c.pictures);
        c.change(s);
        for (int command : kChecked) {
            SCOPED_TRACE(c.name + ", command " + std::to_string(command));
            // Every case uses an empty transfer list state, so only the frame state decides the
            // result.
            EXPECT_EQ(commandEnabled(command, s, orvan::upload::TransferListState {}),
                c.enabled.count(command) == 1);
        }
    }
}

// With two pictures and no flags, nothing is checked; each flag then checks its own command, and
// Overview follows settings.fullPageMode even though viewMode is still the display mode.
TEST(CommandRules, CheckMarksFollowTheirFlags)
{
    FrameState s = withPictures(2);
    for (int command : kChecked)
        EXPECT_FALSE(commandChecked(command, s)) << command;
    s.fullScreen = s.informationShown = s.settingsShown = s.exifShown = s.renameShown = s.redEyeShown = true;
    s.settings.fullPageMode = true;
    for (int command :
        { kCmdFullScreen, kCmdInformation, kCmdSettings, kCmdExif, kCmdRename, kCmdOverview, kCmdRedEye })
        EXPECT_TRUE(commandChecked(command, s)) << command;
}

} // namespace
