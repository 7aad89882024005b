/*
 * A table test of routeFrameKey: for each key, and for whether the frame is in full screen, it
 * gives the expected action and whether the key goes through the heading strip. Only window mode
 * sends keys through the strip; in full screen the arrow, page, enter and Home keys all turn into
 * Next or Previous, and Escape leaves full screen.
 */
#include "app/frame_keys.h"

#include <gtest/gtest.h>

namespace {

using orvan::app::FrameKeyAction;
using orvan::app::routeFrameKey;

// Note that PageUp moves forward and PageDown back in both modes, and that Home selects the first
// picture in the window but steps to the next one in full screen.
TEST(FrameKeysTest, EachKeyTakesItsRouteInTheWindowAndInFullScreen)
{
    using enum FrameKeyAction;
    const struct {
        int key;
        bool fullScreen;
        FrameKeyAction action;
        bool throughStrip;
    } cases[] = {
        // Shortcut and closing keys do nothing of their own.
        { Qt::Key_Control, false, None, false },
        { Qt::Key_Alt, true, None, false },
        { Qt::Key_F4, false, None, false },
        { Qt::Key_Escape, false, None, false },
        { Qt::Key_Escape, true, LeaveFullScreen, false },
        { Qt::Key_R, false, RotateRight, false },
        { Qt::Key_L, true, RotateLeft, false },
        // In the window the heading strip moves its selection.
        { Qt::Key_Return, false, ShowCurrent, true },
        { Qt::Key_Enter, false, ShowCurrent, true },
        { Qt::Key_Home, false, SelectFirst, true },
        { Qt::Key_Right, false, SelectNext, true },
        { Qt::Key_Up, false, SelectNext, true },
        { Qt::Key_Left, false, SelectPrevious, true },
        { Qt::Key_Down, false, SelectPrevious, true },
        { Qt::Key_PageUp, false, PageForward, true },
        { Qt::Key_PageDown, false, PageBack, true },
        { Qt::Key_Backspace, false, Previous, true },
        { Qt::Key_Space, false, Next, true },
        // In full screen every other key steps the show, back or forth.
        { Qt::Key_Left, true, Previous, false },
        { Qt::Key_Down, true, Previous, false },
        { Qt::Key_PageDown, true, Previous, false },
        { Qt::Key_Backspace, true, Previous, false },
        { Qt::Key_Right, true, Next, false },
        { Qt::Key_PageUp, true, Next, false },
        { Qt::Key_Return, true, Next, false },
        { Qt::Key_Home, true, Next, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << (c.fullScreen ? " full screen" : " window"));
        const auto route = routeFrameKey(c.key, c.fullScreen);
        // The enum values are compared as ints so that a failure prints numbers.
        EXPECT_EQ(static_cast<int>(route.action), static_cast<int>(c.action));
        EXPECT_EQ(route.throughStrip, c.throughStrip);
    }
}

} // namespace
