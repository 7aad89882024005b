#pragma once

#include "app/window_placement.h"

#include <optional>

class QMainWindow;
class QToolBar;

namespace orvan::app {

// Takes the main window to full screen and back: the toolbar goes while the screen is covered,
// and the window returns to the placement it had before. What full screen means for the views
// is the frame's business. Owned by the frame.
class FullScreenWindow {
public:
    FullScreenWindow(QMainWindow& window, QToolBar& toolBar);

    void enter();
    void leave();

private:
    QMainWindow& window_;
    QToolBar& toolBar_;
    std::optional<WindowPlacement> before_;
};

} // namespace orvan::app
