#pragma once

#include <memory>

class QMenu;

namespace orvan::ui {

class FrameServices;

// The transfer-list menu of a thumbnail or the shown picture (add, remove, add all, remove all);
// its commands go to the main frame.
std::unique_ptr<QMenu> makeTransferMenu(FrameServices& frame);

} // namespace orvan::ui
