/*
 * Runs the slide show on a coarse QTimer. start switches to the display mode in full screen, swaps
 * the toolbar buttons and sets the running flag. Each timeout then moves on one picture or stops
 * the show.
 */
#include "app/frame_slide_show.h"

#include "app/frame_tool_bar.h"
#include "ui/common/frame_services.h"

namespace orvan::app {

FrameSlideShow::FrameSlideShow(ui::FrameServices& frame, FrameToolBar& toolBar)
    : frame_(frame)
    , toolBar_(toolBar)
{
    timer_.setTimerType(Qt::CoarseTimer);
    // The timer is the connection's context, so the slot goes away with the timer.
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { step(); });
}

void FrameSlideShow::start()
{
    const ui::FrameState& state = frame_.state();
    if (state.informationShown || state.settingsShown || state.count() < 2 || state.slideShowRunning)
        return;
    frame_.setViewMode(ui::kModeDisplay);
    frame_.enterFullScreen();
    toolBar_.showSlideShowRunning(true);
    frame_.mutableState().slideShowRunning = true;
    // The delay is in seconds; the default of 10 gives 10000 milliseconds.
    timer_.start(state.settings.autoShowDelay * 1000);
    frame_.updateCommands();
}

void FrameSlideShow::stop()
{
    if (!frame_.state().slideShowRunning)
        return;
    frame_.leaveFullScreen();
    toolBar_.showSlideShowRunning(false);
    frame_.mutableState().slideShowRunning = false;
    timer_.stop();
    frame_.updateCommands();
}

void FrameSlideShow::step()
{
    const ui::FrameState& state = frame_.state();
    // A folder that has shrunk below two pictures ends the show at the next tick.
    if (state.hasPictures() && state.count() > 1)
        frame_.next();
    else
        stop();
}

} // namespace orvan::app
