/*
 * Holds the fixed table of commands: id, shortcut text (Exif has two, split by "; "), a small
 * index that is -1 for four commands, and a flag. It also holds the toolbar order and builds
 * tooltips from the string resources by command id. The flag is set for the commands
 * commandChecked can mark, plus Transfer.
 */
#include "app/command_table.h"

#include "app/command_ids.h"
#include "resources/strings.h"

#include <algorithm>
#include <array>

namespace orvan::app {

namespace {

constexpr std::array kCommands = {
    CommandSpec { kCmdPrevious, "", 0, false },
    CommandSpec { kCmdNext, "", 1, false },
    CommandSpec { kCmdRefresh, "F5", 2, false },
    CommandSpec { kCmdFullScreen, "F11", 3, true },
    CommandSpec { kCmdTree, "F12", 5, false },
    CommandSpec { kCmdOverview, "", 6, true },
    CommandSpec { kCmdExif, "F10; Ctrl+F10", 7, true },
    CommandSpec { kCmdRename, "", 8, true },
    CommandSpec { kCmdIndexPrints, "", 17, false },
    CommandSpec { kCmdRedEye, "", 18, true },
    CommandSpec { kCmdAddToTransfer, "", 9, false },
    CommandSpec { kCmdRemoveFromTransfer, "", 10, false },
    CommandSpec { kCmdTransfer, "", 11, true },
    CommandSpec { kCmdDelete, "", 12, false },
    CommandSpec { kCmdStartSlideShow, "Ctrl+A", 13, false },
    CommandSpec { kCmdStopSlideShow, "Ctrl+S", 14, false },
    CommandSpec { kCmdSettings, "F9", 15, true },
    CommandSpec { kCmdInformation, "F1", 16, true },
    CommandSpec { kCmdInformationMode, "Ctrl+E", -1, false },
    CommandSpec { kCmdMagnifier, "Ctrl+Z", -1, false },
    CommandSpec { kCmdAddAllToTransfer, "", -1, false },
    CommandSpec { kCmdRemoveAllFromTransfer, "", -1, false },
};

// Seventeen command ids and nine zeros; zero is not a command id and stands between groups.
// StopSlideShow and the four -1 commands are not listed.
constexpr std::array<int, 26> kToolbar
    = { kCmdPrevious, kCmdNext, 0, kCmdRefresh, 0, kCmdFullScreen, kCmdTree, 0, kCmdOverview, 0, kCmdExif,
          kCmdRename, kCmdIndexPrints, kCmdRedEye, 0, kCmdAddToTransfer, kCmdRemoveFromTransfer, kCmdTransfer,
          0, kCmdDelete, 0, kCmdStartSlideShow, 0, kCmdSettings, 0, kCmdInformation };

} // namespace

std::span<const CommandSpec> commandTable()
{
    return kCommands;
}

const CommandSpec* findCommand(int id)
{
    // Linear search; the first entry with the id wins, and an unknown id gives nullptr.
    const auto found
        = std::find_if(kCommands.begin(), kCommands.end(), [id](const CommandSpec& c) { return c.id == id; });
    return found == kCommands.end() ? nullptr : &*found;
}

std::span<const int> toolbarLayout()
{
    return kToolbar;
}

QString tooltipFor(int id, bool htmlViewReady)
{
    QString text = QString::fromUtf8(resources::text(id));
    // A resource text of a single space means "no tooltip" and gives an empty string.
    if (text == QLatin1String(" "))
        return QString();
    // The appended notice is removed again on the next call once the HTML view is ready.
    if (id == kCmdTransfer && !htmlViewReady)
        text += QStringLiteral("\nDiese Option wird gleich verfügbar sein");
    // Only one leading newline is dropped, after the notice was appended.
    if (text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);
    return text;
}

} // namespace orvan::app
