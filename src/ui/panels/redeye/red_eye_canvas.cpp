/*
 * Shows the red-eye edit's working pixels in a scroll area whose scroll bar values are the picture
 * offset, and turns mouse presses, moves and releases into SelectionDrag calls in picture
 * co-ordinates. setEdit hands the picture size to the drag and resets the scroll ranges; remove
 * and resetArea apply the current selection to the edit and repaint. While a drag is held near the
 * border, a timer scrolls by lines and repeats the drag at the still pointer. The panel hears of
 * new rectangles and finished drags through the two callbacks.
 */
#include "ui/panels/redeye/red_eye_canvas.h"

#include "ui/common/dib_drawing.h"
#include "ui/common/ui_text.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace orvan::ui {

namespace {
constexpr int kCanvasName = 33224;
constexpr int kCanvasDescription = 33225;
} // namespace

RedEyeCanvas::RedEyeCanvas(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("redEyeCanvas"));
    setAccessibleName(textOf(kCanvasName));
    setAccessibleDescription(textOf(kCanvasDescription));
    // With both bars always shown, the viewport's size depends only on the widget's size.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The panel routes the keys (it scrolls the canvas for the arrow and page keys).
    setFocusPolicy(Qt::NoFocus);
    // Tracking lets moves without a button change the cursor over the rectangle.
    viewport()->setMouseTracking(true);
    // The timer runs only while a drag is near the border; each tick scrolls and repeats the drag.
    autoScrollTimer_.setInterval(kAutoScrollMs);
    connect(&autoScrollTimer_, &QTimer::timeout, this, [this] { autoScroll(); });
}

void RedEyeCanvas::setEdit(std::optional<operations::RedEyeEdit> edit)
{
    edit_ = std::move(edit);
    // Without an edit the drag gets a 0 × 0 picture.
    drag_.setPictureSize(
        edit_ ? static_cast<int>(edit_->width()) : 0, edit_ ? static_cast<int>(edit_->height()) : 0);
    updateScrollBars();
    viewport()->update();
}

void RedEyeCanvas::resetArea()
{
    if (edit_)
        edit_->resetArea(selection());
    viewport()->update();
}

void RedEyeCanvas::clearSelection()
{
    drag_.clear();
    viewport()->update();
}

operations::RedEyeOutcome RedEyeCanvas::remove(int intensity)
{
    // Invalid without an edit; otherwise the edit's outcome is returned once the repaint is
    // queued.
    if (!edit_)
        return operations::RedEyeOutcome::Invalid;
    const operations::RedEyeOutcome outcome = edit_->remove(selection(), intensity);
    viewport()->update();
    return outcome;
}

void RedEyeCanvas::scrollByKey(int key)
{
    // Left and Right move the horizontal bar; every other key moves the vertical one, so PageUp,
    // Home and End scroll vertically.
    QScrollBar* bar
        = key == Qt::Key_Left || key == Qt::Key_Right ? horizontalScrollBar() : verticalScrollBar();
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Qt::Key_Home:
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End:
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    default:
        break;
    }
}

QPoint RedEyeCanvas::scrollOffset() const
{
    return { horizontalScrollBar()->value(), verticalScrollBar()->value() };
}

QPoint RedEyeCanvas::picturePoint(QPoint canvasPoint) const
{
    // Canvas point (10, 20) with offset (300, 0) is picture point (310, 20).
    return canvasPoint + scrollOffset();
}

void RedEyeCanvas::updateScrollBars()
{
    const QSize canvas = viewport()->size();
    const int width = edit_ ? static_cast<int>(edit_->width()) : 0;
    const int height = edit_ ? static_cast<int>(edit_->height()) : 0;
    // The bars clamp the offset: 0 … size − canvas size, 0 when the picture is smaller.
    horizontalScrollBar()->setRange(0, std::max(width - canvas.width(), 0));
    // A page step of one canvas size makes a page key move by exactly what is visible; a
    // 2000-pixel-wide picture in a 600-pixel canvas scrolls from 0 to 1400.
    horizontalScrollBar()->setPageStep(canvas.width());
    horizontalScrollBar()->setSingleStep(kLine);
    verticalScrollBar()->setRange(0, std::max(height - canvas.height(), 0));
    verticalScrollBar()->setPageStep(canvas.height());
    verticalScrollBar()->setSingleStep(kLine);
}

void RedEyeCanvas::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

// paintEvent reads the offset from the bars, so a scroll needs only a repaint and the viewport's
// pixels are not moved.
void RedEyeCanvas::scrollContentsBy(int, int)
{
    viewport()->update();
}

void RedEyeCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    if (!edit_)
        return;
    const QPoint offset = scrollOffset();
    const QRect picture(0, 0, static_cast<int>(edit_->width()), static_cast<int>(edit_->height()));
    // Only the visible part of the picture is drawn, at the viewport's top left; where the picture
    // ends before the viewport does, the rest stays white.
    const QRect source = QRect(offset, viewport()->size()) & picture;
    paintDibPart(painter, edit_->working(), picture.width(), picture.height(), source,
        QRect(QPoint(0, 0), source.size()));
    const operations::RedEyeSelection& s = selection();
    if (s.width() <= 0 || s.height() <= 0)
        return;
    // Inverted, so the outline shows on any colour; it is drawn on the screen only.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    // With one pixel less in width and height, the frame covers exactly the selection: 10 wide
    // from left 5 draws columns 5 to 14.
    const QRect outline(s.left - offset.x(), s.top - offset.y(), s.width() - 1, s.height() - 1);
    painter.drawRect(outline);
    painter.drawEllipse(outline);
}

void RedEyeCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !edit_)
        return;
    // pointer_ keeps the canvas point so that auto scroll can repeat the drag from it.
    pointer_ = event->position().toPoint();
    const DragMode mode = drag_.press(picturePoint(pointer_));
    if (mode == DragMode::NewRectangle && onNewRectangle)
        onNewRectangle();
    viewport()->update();
}

void RedEyeCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Without a drag only the cursor changes: an arrow when nothing is marked, else the shape for
    // the part of the rectangle under the pointer.
    if (!drag_.dragging()) {
        const bool empty = selection().width() <= 0 || selection().height() <= 0;
        viewport()->setCursor(empty ? Qt::ArrowCursor : cursorShapeFor(drag_.hitTest(picturePoint(at))));
        return;
    }
    // The rectangle follows only while the pointer is over the canvas.
    if (!viewport()->rect().contains(at))
        return;
    // In the border zone the timer starts once and keeps running; leaving the zone stops it.
    if (wantsAutoScroll(at, viewport()->size())) {
        if (!autoScrollTimer_.isActive())
            autoScrollTimer_.start();
    } else {
        autoScrollTimer_.stop();
    }
    dragTo(at);
}

void RedEyeCanvas::dragTo(QPoint canvasPoint)
{
    pointer_ = canvasPoint;
    drag_.moveTo(picturePoint(canvasPoint));
    viewport()->update();
}

void RedEyeCanvas::autoScroll()
{
    const QPoint lines = autoScrollLines(pointer_, viewport()->size());
    // Each tick moves each bar by autoScrollLines times kLine pixels; setValue keeps the bars in
    // their range.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + lines.x() * kLine);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + lines.y() * kLine);
    // The pointer stands still over a picture that moves: the dragged part goes with the picture.
    if (drag_.dragging())
        dragTo(pointer_);
}

void RedEyeCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    // Releases of other buttons, or with no drag held, are ignored.
    if (event->button() != Qt::LeftButton || !drag_.dragging())
        return;
    // The timer stops before the release so no later tick moves the finished rectangle.
    autoScrollTimer_.stop();
    const bool marked = drag_.release();
    viewport()->update();
    if (onDragEnded)
        onDragEnded(marked);
}

} // namespace orvan::ui
