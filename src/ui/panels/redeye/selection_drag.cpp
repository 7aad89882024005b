/*
 * Implements the dragging of the eye rectangle in picture pixels, without any widget. press
 * classifies the spot with hitTest and saves the selection and the press point. moveTo rebuilds
 * the rectangle from that saved state plus the pointer's offset, and release ends the drag and
 * reports whether the rectangle counts as marked. setPictureSize must come first, since press does
 * nothing without a positive size, and it discards any selection. The free functions map a mode to
 * a cursor and decide auto-scrolling near the canvas border.
 */
#include "ui/panels/redeye/selection_drag.h"

#include <algorithm>
#include <cstdlib>

namespace orvan::ui {

namespace {

constexpr int kScrollZoneY = 15;
constexpr int kScrollZoneX = 10;
// Auto-scroll starts within kScrollZoneY or kScrollZoneX pixels of a border, but a line is
// scrolled only within kScrollNow pixels.
constexpr int kScrollNow = 7;

bool near(int a, int b)
{
    return std::abs(a - b) <= SelectionDrag::kTolerance;
}

int towards(int position, int length, int zone)
{
    // For example, with length 200 and zone 7, position 3 gives -1, position 193 gives 1 and
    // position 100 gives 0.
    if (position < zone)
        return -1;
    return position >= length - zone ? 1 : 0;
}

} // namespace

Qt::CursorShape cursorShapeFor(DragMode mode)
{
    switch (mode) {
    case DragMode::Move:
        return Qt::SizeAllCursor;
    case DragMode::TopLeft:
    case DragMode::BottomRight:
        return Qt::SizeFDiagCursor;
    case DragMode::TopRight:
    case DragMode::BottomLeft:
        return Qt::SizeBDiagCursor;
    case DragMode::Left:
    case DragMode::Right:
        return Qt::SizeHorCursor;
    case DragMode::Top:
    case DragMode::Bottom:
        return Qt::SizeVerCursor;
    default:
        return Qt::ArrowCursor;
    }
}

void SelectionDrag::setPictureSize(int width, int height)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    selection_ = {};
    mode_ = DragMode::None;
}

DragMode SelectionDrag::hitTest(QPoint point) const
{
    const operations::RedEyeSelection& s = selection_;
    const int x = point.x();
    const int y = point.y();
    const int t = kTolerance;
    // The point lies outside the rectangle grown by the tolerance, or nothing is marked. With left
    // 20, right 60 and t 4, x 15 starts a new rectangle, while x 16 is on the left edge.
    if (s.width() <= 0 || s.height() <= 0 || x < s.left - t || x >= s.right + t || y < s.top - t
        || y >= s.bottom + t)
        return DragMode::NewRectangle;
    // The rectangle shrunk by the tolerance is the move area: with left 20 and right 60, x runs
    // from 24 to 55.
    if (x >= s.left + t && x < s.right - t && y >= s.top + t && y < s.bottom - t)
        return DragMode::Move;
    // Whatever is left of the enlarged rectangle lies within the tolerance of an edge.
    const bool left = near(x, s.left);
    const bool right = near(x, s.right);
    const bool top = near(y, s.top);
    const bool bottom = near(y, s.bottom);
    // Corners are tested before edges. On a rectangle narrower than twice the tolerance a point
    // can be near both sides; left and top then win because they are tested first.
    if (left && top)
        return DragMode::TopLeft;
    if (right && top)
        return DragMode::TopRight;
    if (left && bottom)
        return DragMode::BottomLeft;
    if (right && bottom)
        return DragMode::BottomRight;
    if (left)
        return DragMode::Left;
    if (right)
        return DragMode::Right;
    return top ? DragMode::Top : DragMode::Bottom;
}

DragMode SelectionDrag::press(QPoint point)
{
    // Without a picture no drag starts and mode_ stays as it was.
    if (width_ <= 0 || height_ <= 0)
        return DragMode::None;
    mode_ = hitTest(point);
    if (mode_ == DragMode::NewRectangle) {
        // Beside a picture smaller than the canvas the press still starts at its nearest pixel.
        point = QPoint(std::clamp(point.x(), 0, width_ - 1), std::clamp(point.y(), 0, height_ - 1));
        selection_ = { point.x(), point.y(), point.x(), point.y() };
    }
    pressPoint_ = point;
    // Saved so that moveTo can always work from the state at the press.
    atPress_ = selection_;
    return mode_;
}

void SelectionDrag::moveTo(QPoint point)
{
    if (!dragging())
        return;
    // Measured from the press, so the part taken hold of stays under the pointer even after the
    // picture's border stopped it for a while.
    const int dx = point.x() - pressPoint_.x();
    const int dy = point.y() - pressPoint_.y();
    operations::RedEyeSelection s = atPress_;
    if (mode_ == DragMode::Move) {
        // The whole rectangle stays inside: with a picture 100 wide and a rectangle 30 wide, left
        // 50 plus dx 40 is clamped to 70.
        const int x = std::clamp(s.left + dx, 0, std::max(width_ - s.width(), 0));
        const int y = std::clamp(s.top + dy, 0, std::max(height_ - s.height(), 0));
        selection_ = { x, y, x + s.width(), y + s.height() };
        return;
    }
    const bool newRectangle = mode_ == DragMode::NewRectangle;
    const bool left = mode_ == DragMode::TopLeft || mode_ == DragMode::BottomLeft || mode_ == DragMode::Left;
    const bool top = mode_ == DragMode::TopLeft || mode_ == DragMode::TopRight || mode_ == DragMode::Top;
    // A new rectangle is pulled by its right and bottom edges, from its press point.
    const bool right = newRectangle || mode_ == DragMode::TopRight || mode_ == DragMode::BottomRight
        || mode_ == DragMode::Right;
    const bool bottom = newRectangle || mode_ == DragMode::BottomLeft || mode_ == DragMode::BottomRight
        || mode_ == DragMode::Bottom;
    // A pulled edge stays inside the picture and stops one pixel before the opposite edge, so a
    // new rectangle dragged up or left of its press point stays 1 pixel wide or high.
    if (left)
        s.left = std::clamp(s.left + dx, 0, s.right - 1);
    // For example, a new rectangle pressed at x 40 and dragged 10 left gives clamp(30, 41, width)
    // = 41, so it is 1 pixel wide.
    if (right)
        s.right = std::clamp(s.right + dx, s.left + 1, width_);
    if (top)
        s.top = std::clamp(s.top + dy, 0, s.bottom - 1);
    if (bottom)
        s.bottom = std::clamp(s.bottom + dy, s.top + 1, height_);
    selection_ = s;
}

bool SelectionDrag::release()
{
    mode_ = DragMode::None;
    // mode_ is cleared before the test, so dragging() is false from here on.
    return operations::isMarked(selection_);
}

bool wantsAutoScroll(QPoint pointer, QSize canvas)
{
    return pointer.y() < kScrollZoneY || pointer.y() >= canvas.height() - kScrollZoneY
        || pointer.x() < kScrollZoneX || pointer.x() >= canvas.width() - kScrollZoneX;
}

QPoint autoScrollLines(QPoint pointer, QSize canvas)
{
    // The zone here is narrower than in wantsAutoScroll: 10 pixels from the top, the timer runs
    // but the y step is 0.
    return { towards(pointer.x(), canvas.width(), kScrollNow),
        towards(pointer.y(), canvas.height(), kScrollNow) };
}

} // namespace orvan::ui
