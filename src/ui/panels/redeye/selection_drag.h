#pragma once

#include "operations/red_eye_selection.h"

#include <QPoint>
#include <QSize>
#include <Qt>

namespace orvan::ui {

// What a press on the red-eye canvas takes hold of: a new rectangle, the whole one, a corner or an
// edge. The numbers are those the panel has always used for them.
enum class DragMode : int {
    None = 0,
    NewRectangle = 1,
    Move = 2,
    TopLeft = 3,
    BottomRight = 4,
    TopRight = 5,
    BottomLeft = 6,
    Left = 7,
    Right = 8,
    Top = 9,
    Bottom = 10,
};

// The cursor that tells what a press at a spot would take hold of.
Qt::CursorShape cursorShapeFor(DragMode mode);

// The rectangle that marks an eye and the dragging of it with the mouse, in picture pixels: a
// press decides by the spot it hits (4 pixels of tolerance around corners and edges) whether it
// starts a new rectangle, moves the marked one or pulls one of its corners or edges; every move
// keeps the rectangle inside the picture and at least one pixel wide and high. Owned by the
// red-eye canvas; no window needed.
class SelectionDrag {
public:
    static constexpr int kTolerance = 4;

    void setPictureSize(int width, int height);
    const operations::RedEyeSelection& selection() const { return selection_; }
    void clear() { selection_ = {}; }

    // What a press at `point` would take hold of; a new rectangle away from the marked one or
    // when nothing is marked.
    DragMode hitTest(QPoint point) const;
    // Starts a drag at `point`; a new rectangle starts empty at the point (brought inside the
    // picture). Nothing happens without a picture.
    DragMode press(QPoint point);
    // The pointer is at `point` now: the part taken hold of follows it from where it was pressed.
    void moveTo(QPoint point);
    // Ends the drag; true when the rectangle is marked (more than 1 pixel in both directions).
    bool release();

    DragMode mode() const { return mode_; }
    bool dragging() const { return mode_ != DragMode::None; }

private:
    int width_ = 0;
    int height_ = 0;
    operations::RedEyeSelection selection_;
    operations::RedEyeSelection atPress_;
    QPoint pressPoint_;
    DragMode mode_ = DragMode::None;
};

// Scrolling by itself while a drag nears the canvas's border: the timer runs while the pointer is
// within 15 pixels of the top or bottom or 10 pixels of the left or right border; each tick
// scrolls one line towards every border the pointer is within 7 pixels of (-1, 0 or 1 per axis).
bool wantsAutoScroll(QPoint pointer, QSize canvas);
QPoint autoScrollLines(QPoint pointer, QSize canvas);

} // namespace orvan::ui
