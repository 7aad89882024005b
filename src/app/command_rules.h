#pragma once

#include "ui/common/frame_state.h"
#include "upload/transfer_commands.h"

namespace orvan::app {

// When the frame's commands are enabled and when they carry a check mark: pure functions of the
// frame's state, so they are tested without a window. The transfer-list commands follow the
// list's own rules. An unknown command is enabled and unchecked.
bool commandEnabled(int command, const ui::FrameState& state, const upload::TransferListState& transfer);
bool commandChecked(int command, const ui::FrameState& state);

} // namespace orvan::app
