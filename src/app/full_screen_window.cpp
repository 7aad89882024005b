#include "app/full_screen_window.h"

#include <QMainWindow>
#include <QScreen>
#include <QToolBar>

namespace orvan::app {

FullScreenWindow::FullScreenWindow(QMainWindow& window, QToolBar& toolBar)
    : window_(window)
    , toolBar_(toolBar)
{
}

void FullScreenWindow::enter()
{
    before_ = WindowPlacement::of(window_);
    toolBar_.hide();
    // Covers the screen also where no window manager takes the full-screen request.
    if (const QScreen* display = window_.screen())
        window_.setGeometry(display->geometry());
    window_.showFullScreen();
}

void FullScreenWindow::leave()
{
    window_.showNormal();
    if (before_)
        before_->applyTo(window_);
    toolBar_.show();
}

} // namespace orvan::app
