#pragma once

#include "ui/view/transition_steps.h"

#include <QImage>
#include <QObject>
#include <QTimer>

class QWidget;

namespace orvan::ui {

// Plays a transition from the picture on the screen to a new one: copies the parts of each step
// from the new picture onto the view's surface and lets the event loop run between the steps, so
// input is never held up; the pauses of the steps become the timer's intervals. A new picture
// finishes the running transition at once. Owned by the display panel.
class SlideTransition : public QObject {
    Q_OBJECT
public:
    SlideTransition();

    // `surface` is what the widget shows; `picture` is copied onto it at `origin`.
    void start(
        std::vector<TransitionStep> steps, QImage picture, QImage& surface, QPoint origin, QWidget& widget);
    // Copies the whole picture now and ends the transition.
    void finish();
    bool running() const { return timer_.isActive(); }

private:
    void step();
    void copy(const QRect& part);

    QTimer timer_;
    std::vector<TransitionStep> steps_;
    std::size_t next_ = 0;
    QImage picture_;
    QImage* surface_ = nullptr;
    QPoint origin_;
    QWidget* widget_ = nullptr;
};

} // namespace orvan::ui
