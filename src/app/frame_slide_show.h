#pragma once

#include <QTimer>

namespace orvan::ui {
class FrameServices;
}

namespace orvan::app {

class FrameToolBar;

// The slide show: the display panel in full screen, one step every AutoShowDelay seconds, and the
// stop button in place of the start button. It ends by itself when fewer than two pictures are
// left. Owned by the frame.
class FrameSlideShow {
public:
    FrameSlideShow(ui::FrameServices& frame, FrameToolBar& toolBar);

    // Nothing happens while a panel that owns the picture view is open, with fewer than two
    // pictures, or when the show already runs.
    void start();
    void stop();
    // No further steps, and nothing else changes: the window is going.
    void halt() { timer_.stop(); }

private:
    void step();

    ui::FrameServices& frame_;
    FrameToolBar& toolBar_;
    QTimer timer_;
};

} // namespace orvan::app
