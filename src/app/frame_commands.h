#pragma once

#include "ui/common/frame_state.h"
#include "upload/transfer_commands.h"

#include <functional>
#include <map>

class QAction;
class QWidget;

namespace orvan::app {

// The frame's commands as actions of its window, one per row of the command table: their keys
// work wherever the focus is in the window, and the toolbar shows them as buttons. Owned by the
// frame; the actions are children of the window.
class FrameCommands {
public:
    // `run` carries out a command when its action is triggered.
    FrameCommands(QWidget& window, std::function<void(int)> run);

    // Null for a number that is not in the table.
    QAction* action(int id) const;
    // Enables and checks every command as the rules say for `state`; the transfer command's
    // tooltip follows the page view's readiness.
    void update(const ui::FrameState& state, const upload::TransferListState& transfer);

private:
    std::map<int, QAction*> actions_;
};

} // namespace orvan::app
