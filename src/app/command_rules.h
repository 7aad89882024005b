#pragma once

#include "ui/frame_state.h"

namespace orvan::app {

// What the transfer-list commands need to know about the list and the pictures in question.
struct TransferFacts {
    int members = 0;
    // The current picture (or, on the overview page, the selected thumbnails): at least one is
    // not on the list / at least one is on it.
    bool chosenHasNonMember = false;
    bool chosenHasMember = false;
    // At least one picture of the folder is not on the list.
    bool folderHasNonMember = false;
};

// When the frame's commands are enabled and when they carry a check mark: pure functions of the
// frame's state, so they are tested without a window. An unknown command is enabled and
// unchecked.
bool commandEnabled(int command, const ui::FrameState& state, const TransferFacts& transfer);
bool commandChecked(int command, const ui::FrameState& state);

} // namespace orvan::app
