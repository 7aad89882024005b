#pragma once

#include <Qt>

namespace orvan::ui {
class FrameServices;
struct FrameViews;
} // namespace orvan::ui

namespace orvan::app {

// What a key that no view used does in the frame.
enum class FrameKeyAction {
    None,
    LeaveFullScreen,
    RotateRight,
    RotateLeft,
    Next,
    Previous,
    ShowCurrent,
    SelectFirst,
    SelectNext,
    SelectPrevious,
    PageForward,
    PageBack,
};

struct FrameKeyRoute {
    FrameKeyAction action = FrameKeyAction::None;
    // Outside full screen the heading strip takes the focus before the key acts, and the
    // commands are brought up to date after it.
    bool throughStrip = false;
};

// The frame's key table: in full screen every other key steps the show back or forth; in the
// window the arrow and page keys move the heading strip's selection.
FrameKeyRoute routeFrameKey(int key, bool fullScreen);

// The frame's key handling: the picture view's panel has the first go; without pictures nothing
// else happens; then the key does what routeFrameKey says.
void dispatchFrameKey(
    ui::FrameServices& frame, const ui::FrameViews& views, int key, Qt::KeyboardModifiers modifiers);

} // namespace orvan::app
