/*
 * Turns a key that no view used into a frame action. dispatchFrameKey() lets the picture view's
 * panel take the key first and stops without pictures. It then asks routeFrameKey() for an action
 * and whether the strip is involved, and carries the action out through the frame services or a
 * view.
 */
#include "app/frame_keys.h"

#include "ui/common/frame_services.h"
#include "ui/common/picture_pane.h"
#include "ui/common/strip_pane.h"
#include "ui/view_factory.h"

namespace orvan::app {

namespace {

FrameKeyAction fullScreenAction(int key)
{
    // In full screen these four keys step back and every other key steps forward.
    const bool back
        = key == Qt::Key_Left || key == Qt::Key_Down || key == Qt::Key_PageDown || key == Qt::Key_Backspace;
    return back ? FrameKeyAction::Previous : FrameKeyAction::Next;
}

FrameKeyAction windowAction(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return FrameKeyAction::ShowCurrent;
    case Qt::Key_Home:
        return FrameKeyAction::SelectFirst;
    // Right and Up both move the selection on, Left and Down both move it back.
    case Qt::Key_Right:
    case Qt::Key_Up:
        return FrameKeyAction::SelectNext;
    case Qt::Key_Left:
    case Qt::Key_Down:
        return FrameKeyAction::SelectPrevious;
    case Qt::Key_PageUp:
        return FrameKeyAction::PageForward;
    case Qt::Key_PageDown:
        return FrameKeyAction::PageBack;
    case Qt::Key_Backspace:
        return FrameKeyAction::Previous;
    // Any key not listed, such as Space, shows the next picture.
    default:
        return FrameKeyAction::Next;
    }
}

void carryOut(FrameKeyAction action, ui::FrameServices& frame, const ui::FrameViews& views)
{
    switch (action) {
    case FrameKeyAction::None:
        break;
    case FrameKeyAction::LeaveFullScreen:
        frame.leaveFullScreen();
        break;
    case FrameKeyAction::RotateRight:
        views.picture->rotateRight();
        break;
    case FrameKeyAction::RotateLeft:
        views.picture->rotateLeft();
        break;
    case FrameKeyAction::Next:
        frame.next();
        break;
    case FrameKeyAction::Previous:
        frame.previous();
        break;
    case FrameKeyAction::ShowCurrent:
        // The remainder wraps the index into the list: index 7 with 5 pictures shows picture 2.
        frame.showPictureAt(frame.state().currentIndex % frame.state().count());
        break;
    case FrameKeyAction::SelectFirst:
        views.strip->selectFirst();
        break;
    case FrameKeyAction::SelectNext:
        views.strip->selectNext();
        break;
    case FrameKeyAction::SelectPrevious:
        views.strip->selectPrevious();
        break;
    case FrameKeyAction::PageForward:
        views.strip->pageForward();
        break;
    case FrameKeyAction::PageBack:
        views.strip->pageBack();
        break;
    }
}

} // namespace

FrameKeyRoute routeFrameKey(int key, bool fullScreen)
{
    switch (key) {
    // Keys of shortcuts and of closing the window.
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_F4:
        return {};
    case Qt::Key_Escape:
        // In the window, Escape does nothing.
        return { fullScreen ? FrameKeyAction::LeaveFullScreen : FrameKeyAction::None, false };
    // R and L rotate in both modes and never go through the strip.
    case Qt::Key_R:
        return { FrameKeyAction::RotateRight, false };
    case Qt::Key_L:
        return { FrameKeyAction::RotateLeft, false };
    default:
        if (fullScreen)
            return { fullScreenAction(key), false };
        return { windowAction(key), true };
    }
}

void dispatchFrameKey(
    ui::FrameServices& frame, const ui::FrameViews& views, int key, Qt::KeyboardModifiers modifiers)
{
    if (views.picture->panelKeyDown(key, modifiers))
        return;
    if (!frame.state().hasPictures())
        return;
    const FrameKeyRoute route = routeFrameKey(key, frame.state().fullScreen);
    // Only window-mode routes focus the strip before the action and refresh the commands after it.
    if (route.throughStrip)
        views.strip->takeFocus();
    carryOut(route.action, frame, views);
    if (route.throughStrip)
        frame.updateCommands();
}

} // namespace orvan::app
