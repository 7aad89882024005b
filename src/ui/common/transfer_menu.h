#pragma once

#include <memory>

class QMenu;

namespace orvan::ui {

class FrameServices;

// The transfer-list menu of a thumbnail or the shown picture (add, remove, add all, remove all);
// its commands go to the main frame, and each is enabled by the frame's rule at the moment the menu
// is made (made anew each time it opens).
std::unique_ptr<QMenu> makeTransferMenu(FrameServices& frame);

} // namespace orvan::ui
