#pragma once

#include <memory>

class QEvent;
class QWidget;

namespace orvan::ui {
struct FrameState;
struct FrameViews;
class HtmlDialog;
} // namespace orvan::ui

namespace orvan::app {

// The upload worker's messages to the main frame: the page window they open and close (a
// modeless HtmlDialog of the frame's dialog size, made anew for each page), and the log lines and
// list positions they hand to the transfer panel. Owned by the frame; the page window is a child
// of the window and goes with this object.
class FrameWorkerEvents {
public:
    FrameWorkerEvents(QWidget& window, const ui::FrameState& state, const ui::FrameViews& views);
    ~FrameWorkerEvents();

    // True when `event` lies in the workers' range of event types (and is used up by it).
    bool handle(QEvent* event);
    // The page window while one is open.
    ui::HtmlDialog* pageWindow() const { return page_.get(); }

private:
    QWidget& window_;
    const ui::FrameState& state_;
    const ui::FrameViews& views_;
    std::unique_ptr<ui::HtmlDialog> page_;
};

} // namespace orvan::app
