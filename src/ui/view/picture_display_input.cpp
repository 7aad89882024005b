/*
 * Turns the display panel's input into actions. Keys go first to the overlay row, then stop a
 * slide show or scroll a panorama. A left press either cycles the information mode, opens the
 * external editor on Alt, or starts a drag. mouseMove carries the drag on through dragOver, and
 * leftButtonUp ends it. With the magnifier on, a drag pans the enlarged part; otherwise it shows
 * the tree and drops the picture onto a folder. The handlers share dragging_, dragCopies_,
 * dragInNavigator_, dragStart_ and dragStartOffset_, which are set in startDrag and cleared on
 * release.
 */
#include "ui/view/picture_display_panel.h"

#include "resources/artwork.h"
#include "ui/common/colour_ref.h"
#include "ui/common/external_editor.h"
#include "ui/common/folder_drop_target.h"
#include "ui/common/frame_services.h"
#include "ui/common/transfer_menu.h"
#include "ui/view/c_photo_view.h"

#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include <cstdlib>

// The display panel's keys, mouse, drag of the picture onto the tree and the context menu.
namespace orvan::ui {

namespace {

// Resource numbers passed to resources::cursor, one for each drag or hover state the view shows.
constexpr int kCursorNoDrop = 106;
constexpr int kCursorMove = 146;
constexpr int kCursorCopy = 153;
constexpr int kCursorHand = 174;
constexpr int kCursorGrab = 220;
constexpr int kCursorNavigator = 229;

// Width in pixels of the strip at the view's left edge where the pointer brings up the tree when
// automatic selection view is on.
constexpr int kTreeEdge = 20;

} // namespace

bool PictureDisplayPanel::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // The overlay buttons see Tab, Enter and Esc first, and a key they take goes no further.
    if (overlayKey(key, modifiers))
        return true;
    const FrameState& state = frame_.state();
    // During a slide show every key is swallowed; only Esc has an effect.
    if (state.slideShowRunning) {
        if (key == Qt::Key_Escape)
            frame_.stopSlideShow();
        return true;
    }
    // Panorama keys scroll only on the whole screen, without the magnifier, and only when
    // panorama_ accepts the key; then just the visible part is redrawn.
    if (state.fullScreen && !state.magnifierOn && picture_.loaded() && panorama_.canScroll()
        && panorama_.key(key)) {
        drawPanoramaPart();
        return true;
    }
    return false;
}

bool PictureDisplayPanel::setCursor(QWidget*, int x, int y)
{
    // While dragging or magnifying, dragOver owns the cursor, so true keeps the caller from
    // resetting it.
    if (dragging_ || frame_.state().magnifierOn)
        return true;
    // The information block sits at the view's top-left corner; the hand shows there because a
    // click cycles its mode.
    if (x < informationBlock_.width() && y < informationBlock_.height()) {
        view_.setCursor(resources::cursor(kCursorHand));
        return true;
    }
    return false;
}

void PictureDisplayPanel::startDrag(Qt::KeyboardModifiers modifiers, int x, int y)
{
    dragging_ = true;
    // Copy or move is fixed at the press; Ctrl pressed later in the drag changes nothing.
    dragCopies_ = modifiers.testFlag(Qt::ControlModifier);
    dragStart_ = QPoint(x, y);
    // The offset at the press is kept so each move sets an absolute offset from the start rather
    // than adding up steps.
    dragStartOffset_ = QPoint(magnifier_.x(), magnifier_.y());
    dragInNavigator_ = frame_.state().magnifierOn && magnifier_.inNavigator(x, y);
    // The grab keeps move and release events coming to the view while the pointer is over the
    // tree.
    view_.grabMouse();
    if (FolderDropTarget* target = view_.folderDropTarget(); target && !frame_.state().magnifierOn)
        target->beginHover();
}

void PictureDisplayPanel::leftButtonDown(QWidget*, Qt::KeyboardModifiers modifiers, int x, int y)
{
    const FrameState& state = frame_.state();
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    if (state.magnifierOn) {
        if (alt)
            openInExternalEditor(frame_, state.currentPicture());
        else
            startDrag(modifiers, x, y);
        return;
    }
    if (x < informationBlock_.width() && y < informationBlock_.height()) {
        FrameSettings& settings = frame_.mutableState().settings;
        // Cycles the overlay mode 0, 1, 2 and back: 2 gives (2+1)%3 = 0. Redrawing applies the new
        // text and block size.
        settings.exifInfoInPicture = (settings.exifInfoInPicture + 1) % 3;
        show(path_);
        return;
    }
    // A picture drag needs a place to drop it, a tree that is shown or can auto-show, and at least
    // one picture.
    if (!(state.treeShown || state.settings.autoSelectionView) || !state.hasPictures())
        return;
    if (alt)
        openInExternalEditor(frame_, state.currentPicture());
    else
        startDrag(modifiers, x, y);
}

void PictureDisplayPanel::autoShowTree(int x)
{
    const FrameState& state = frame_.state();
    // No auto-show in full screen or mid-drag; during a drag dragOver shows the tree itself.
    if (!state.settings.autoSelectionView || state.fullScreen || dragging_ || !state.hasPictures())
        return;
    // Inside the edge strip the tree appears, and anywhere else it hides again, so it follows the
    // pointer.
    if (x < kTreeEdge) {
        if (!state.treeShown)
            frame_.showTree();
    } else if (state.treeShown) {
        frame_.hideTree();
    }
}

void PictureDisplayPanel::dragOver(QWidget* under, const QPoint& at)
{
    const FrameState& state = frame_.state();
    if (state.magnifierOn) {
        // Movement since the press: pressed at (100,50) and now at (110,45) gives (10,-5).
        const QPoint moved = at - dragStart_;
        if (dragInNavigator_) {
            // In the navigator, one pixel stands for level times divisor pixels and the offset
            // moves the other way. With level 2 and divisor 3, a 10-pixel move right takes 60 off
            // the start x offset.
            const int factor = magnifier_.level() * magnifier_.divisor();
            magnifier_.setOffset(
                dragStartOffset_.x() - factor * moved.x(), dragStartOffset_.y() - factor * moved.y());
            view_.setCursor(resources::cursor(kCursorNavigator));
        } else {
            magnifier_.setOffset(dragStartOffset_.x() + moved.x(), dragStartOffset_.y() + moved.y());
            view_.setCursor(resources::cursor(kCursorGrab));
        }
        // A magnifier drag redraws at once and never reaches the folder-drop logic below.
        drawMagnified();
        return;
    }
    if (state.fullScreen)
        return;
    if (!state.treeShown)
        frame_.showTree();
    const int dropCursor = dragCopies_ ? kCursorCopy : kCursorMove;
    const QPoint global = view_.mapToGlobal(at);
    FolderDropTarget* target = view_.folderDropTarget();
    // Over the view itself the drop cursor shows, but a release there drops nothing.
    if (under == &view_) {
        view_.setCursor(resources::cursor(dropCursor));
    } else if (target && target->contains(global)) {
        const auto folder = target->hoverFolderAt(global);
        // Compared through QFileInfo rather than as strings, so the picture's own folder is
        // refused however it is written.
        const bool own = folder && QFileInfo(*folder) == QFileInfo(QFileInfo(path_).absolutePath());
        const bool refused = path_.isEmpty() || !folder || own;
        view_.setCursor(resources::cursor(refused ? kCursorNoDrop : dropCursor));
    } else {
        view_.setCursor(resources::cursor(kCursorNoDrop));
    }
}

void PictureDisplayPanel::mouseMove(QWidget* under, Qt::KeyboardModifiers, int x, int y)
{
    const QPoint at(x, y);
    // lastMouse_ starts at (-1,-1), so the first event always passes; repeats at the same spot do
    // no tree or drag work.
    if (at == lastMouse_)
        return;
    lastMouse_ = at;
    autoShowTree(x);
    if (dragging_)
        dragOver(under, at);
}

void PictureDisplayPanel::leftButtonUp(QWidget*, Qt::KeyboardModifiers, int x, int y)
{
    if (!dragging_)
        return;
    dragging_ = false;
    // The grab and cursor are undone before any early return, so the view never keeps the mouse.
    view_.releaseMouse();
    view_.unsetCursor();
    FolderDropTarget* target = view_.folderDropTarget();
    if (frame_.state().magnifierOn || !target)
        return;
    const QPoint global = view_.mapToGlobal(QPoint(x, y));
    if (target->contains(global)) {
        const auto folder = target->hoverFolderAt(global);
        // The same checks as dragOver's cursor: only a real folder other than the picture's own
        // receives it, as a copy when dragCopies_.
        if (folder && !path_.isEmpty() && QFileInfo(*folder) != QFileInfo(QFileInfo(path_).absolutePath()))
            target->dropOnFolder(*folder, dragCopies_);
    }
    // Hovering ends whether or not anything was dropped.
    target->endHover();
}

void PictureDisplayPanel::leftDoubleClick(Qt::KeyboardModifiers, int, int)
{
    const FrameState& state = frame_.state();
    if (!state.slideShowRunning && state.hasPictures())
        frame_.toggleFullScreen();
}

void PictureDisplayPanel::rightButtonDown(Qt::KeyboardModifiers, int x, int y)
{
    if (frame_.state().slideShowRunning)
        return;
    // Assigning to menu_ replaces and destroys the menu of the previous right-click.
    menu_ = makeTransferMenu(frame_);
    menu_->popup(view_.mapToGlobal(QPoint(x, y)));
}

bool PictureDisplayPanel::eraseBackground(QPainter& painter, const QRect& rectangle)
{
    // The whole area gets the picture background; true tells the caller no further erasing is
    // needed.
    painter.fillRect(rectangle, colourOf(background()));
    return true;
}

} // namespace orvan::ui
