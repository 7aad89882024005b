/*
 * Carries out the four transfer-list commands for the frame. run first checks that the command is
 * one of them and is still enabled. It then adds or removes pictures through FrameTransferList,
 * redraws the strip and picture and refreshes the command states.
 */
#include "app/frame_transfer_commands.h"

#include "app/command_ids.h"
#include "app/frame_transfer_list.h"
#include "app/user_messages.h"
#include "ui/common/frame_services.h"
#include "ui/common/wait_cursor.h"
#include "ui/view_factory.h"

#include <QWidget>

namespace orvan::app {

FrameTransferCommands::FrameTransferCommands(
    QWidget& window, ui::FrameServices& frame, FrameTransferList& transfer, const ui::FrameViews& views)
    : window_(window)
    , frame_(frame)
    , transfer_(transfer)
    , views_(views)
{
}

bool FrameTransferCommands::run(int command)
{
    const ui::FrameState& state = frame_.state();
    switch (command) {
    case kCmdAddToTransfer:
    case kCmdAddAllToTransfer:
    case kCmdRemoveAllFromTransfer:
    case kCmdRemoveFromTransfer:
        // A key or a menu left open may still ask for a command whose rule now forbids it.
        if (!frame_.isCommandEnabled(command))
            return true;
        break;
    default:
        return false;
    }
    switch (command) {
    case kCmdAddToTransfer:
        // A single picture cannot pass the limit: the command is disabled at 100.
        add(FrameTransferList::chosenPictures(state), state.viewMode == ui::kModeOverview);
        return true;
    case kCmdAddAllToTransfer:
        // Adding the whole folder always reports the limit.
        add(state.pictures, true);
        return true;
    case kCmdRemoveAllFromTransfer: {
        const ui::WaitCursor busy;
        transfer_.clear();
        listChanged();
        return true;
    }
    case kCmdRemoveFromTransfer:
        transfer_.remove(FrameTransferList::chosenPictures(state));
        listChanged();
        return true;
    default:
        return false;
    }
}

void FrameTransferCommands::add(const QStringList& pictures, bool tellLimit)
{
    std::optional<QString> refused;
    {
        const ui::WaitCursor busy;
        refused = transfer_.add(pictures);
        listChanged();
    }
    if (refused && tellLimit)
        UserMessages::showError(&window_, *refused);
}

void FrameTransferCommands::listChanged()
{
    views_.stripWidget->update();
    views_.pictureWidget->update();
    frame_.updateCommands();
}

} // namespace orvan::app
