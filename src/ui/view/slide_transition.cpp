/*
 * Plays a transition on a single-shot timer. start ends any running transition, stores the steps
 * and the new picture, and plays the first step at once. Each timeout plays the next step and
 * rearms the timer with that step's pause. After the last step, the next timeout calls finish,
 * which copies the whole picture so nothing of the old one is left, then drops the surface and
 * widget pointers.
 */
#include "ui/view/slide_transition.h"

#include <QPainter>
#include <QWidget>

namespace orvan::ui {

SlideTransition::SlideTransition()
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &SlideTransition::step);
}

void SlideTransition::start(
    std::vector<TransitionStep> steps, QImage picture, QImage& surface, QPoint origin, QWidget& widget)
{
    finish();
    steps_ = std::move(steps);
    next_ = 0;
    picture_ = std::move(picture);
    surface_ = &surface;
    origin_ = origin;
    widget_ = &widget;
    step();
}

void SlideTransition::copy(const QRect& part)
{
    const QRect inside = part.intersected(picture_.rect());
    if (inside.isEmpty())
        return;
    QPainter painter(surface_);
    // Parts are in picture coordinates; origin_ moves them onto the surface, and only that region
    // of the widget is repainted.
    painter.drawImage(inside.topLeft() + origin_, picture_, inside);
    widget_->update(inside.translated(origin_));
}

void SlideTransition::step()
{
    // A timeout that arrives after finish has cleared the state does nothing.
    if (!surface_)
        return;
    if (next_ >= steps_.size()) {
        finish();
        return;
    }
    const TransitionStep& current = steps_[next_++];
    for (const QRect& part : current.parts)
        copy(part);
    timer_.start(current.pauseMs);
}

void SlideTransition::finish()
{
    timer_.stop();
    if (surface_ && !picture_.isNull())
        copy(picture_.rect());
    steps_.clear();
    next_ = 0;
    picture_ = QImage();
    surface_ = nullptr;
    widget_ = nullptr;
}

} // namespace orvan::ui
