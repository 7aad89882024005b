/*
 * A 20 ms timer drives tick. Ticks 0 to 19 only wait, tick 20 decodes the picture, and every later
 * tick grows the window through hover_growth until it reaches the picture's size or would no
 * longer fit in the list. begin and end reset the state, and mouse events on the window are posted
 * to the list in list co-ordinates.
 */
#include "ui/panels/overview/hover_preview.h"

#include "ui/common/ui_text.h"
#include "ui/panels/overview/hover_growth.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include <algorithm>

namespace orvan::ui {

namespace {
constexpr int kPreviewName = 33410;
} // namespace

HoverPreview::HoverPreview(QWidget& list)
    : QWidget(&list, Qt::ToolTip | Qt::FramelessWindowHint)
    , list_(list)
{
    // Showing the window does not take activation away from the list.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAccessibleName(textOf(kPreviewName));
    picture_.setPercentage(100);
    // The decode is reduced to fit within 300 × 300, on a rectangle of that size.
    picture_.setReductionTarget(hover_growth::kLargestSide, hover_growth::kLargestSide);
    picture_.setReduceWhenDecoding(true);
    picture_.setRectangle(0, 0, hover_growth::kLargestSide, hover_growth::kLargestSide);
}

void HoverPreview::begin(const QString& path, QPoint anchor, int gamma)
{
    path_ = path;
    anchor_ = anchor;
    // The area is taken once, so a resize of the list during one preview is not followed.
    area_ = list_.size();
    gamma_ = gamma;
    tick_ = 0;
    size_ = 0;
    shown_ = {};
    // Hides the preview of the previous icon.
    hide();
    // Starting an active QBasicTimer restarts it.
    timer_.start(hover_growth::kTickMilliseconds, this);
}

void HoverPreview::end()
{
    path_.clear();
    anchor_ = {};
    area_ = {};
    tick_ = size_ = target_ = 0;
    shown_ = {};
    loaded_ = {};
    timer_.stop();
    hide();
}

void HoverPreview::tick()
{
    // After end, a stray tick does nothing.
    if (path_.isEmpty())
        return;
    // Counts from 0: ticks 0 to 19 wait, 20 loads, and 21 onwards grow.
    const int tick = tick_++;
    if (tick < hover_growth::kRestTicks)
        return;
    if (tick == hover_growth::kRestTicks) {
        // A failed decode stops the timer, and nothing is shown.
        if (!load())
            end();
        return;
    }
    grow(tick);
}

bool HoverPreview::load()
{
    picture_.setGamma(gamma_);
    if (!picture_.prepare(path_.toStdString()) || !picture_.pixels())
        return false;
    picture_.applyGamma();
    const int width = static_cast<int>(picture_.width());
    const int height = static_cast<int>(picture_.height());
    // The buffer must hold width × height × 3 bytes, packed RGB with no row padding.
    if (width <= 0 || height <= 0 || picture_.pixels()->size() < std::size_t(width) * height * 3)
        return false;
    // A QImage built on a data pointer uses that memory without copying it; copy() gives loaded_
    // pixels of its own.
    loaded_ = QImage(picture_.pixels()->data(), width, height, width * 3, QImage::Format_RGB888).copy();
    size_ = 0;
    // The growth stops at the decoded picture's long side.
    target_ = std::max(width, height);
    return true;
}

void HoverPreview::grow(int tick)
{
    const int size = hover_growth::nextSize(size_, tick, target_);
    const QSize shown = hover_growth::shownSize(loaded_.size(), size, target_);
    // The list's area is the limit: the preview keeps the last size that fitted.
    if (shown.width() > area_.width() || shown.height() > area_.height()) {
        // The window keeps its last size and place; if no size ever fitted, it stays hidden.
        timer_.stop();
        return;
    }
    size_ = size;
    shown_ = shown;
    const QRect placed = hover_growth::placement(anchor_, shown_, area_);
    // The window is top-level, so the list-relative rectangle is moved into screen co-ordinates.
    setGeometry(QRect(list_.mapToGlobal(placed.topLeft()), placed.size()));
    QWidget::show();
    update();
    // Once the target is reached the timer stops, and waiting() turns false.
    if (size_ >= target_)
        timer_.stop();
}

void HoverPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), shown_), loaded_);
}

void HoverPreview::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == timer_.timerId())
        tick();
    else
        QWidget::timerEvent(event);
}

void HoverPreview::mousePressEvent(QMouseEvent* event)
{
    // The position is taken before end hides the window.
    const QPointF at = list_.mapFromGlobal(event->globalPosition());
    end();
    passToList(QEvent::MouseButtonPress, event->button(), at);
    // A left press is followed by a release, so the list sees a whole click; other buttons get
    // only the press.
    if (event->button() == Qt::LeftButton)
        passToList(QEvent::MouseButtonRelease, event->button(), at);
}

void HoverPreview::mouseMoveEvent(QMouseEvent* event)
{
    // The preview covers its icon: the list follows the pointer across it.
    passToList(QEvent::MouseMove, Qt::NoButton, list_.mapFromGlobal(event->globalPosition()));
}

void HoverPreview::leaveEvent(QEvent*)
{
    // Leaving the preview for the list keeps it; leaving to anywhere else ends it.
    if (!list_.rect().contains(list_.mapFromGlobal(QCursor::pos())))
        end();
}

void HoverPreview::passToList(QEvent::Type type, Qt::MouseButton button, QPointF at)
{
    // Buttons count as held only on the press.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    // Posted rather than sent, so the list handles it after this handler returns; the event queue
    // takes ownership of the new event.
    QCoreApplication::postEvent(
        &list_, new QMouseEvent(type, at, list_.mapToGlobal(at), button, held, Qt::NoModifier));
}

} // namespace orvan::ui
