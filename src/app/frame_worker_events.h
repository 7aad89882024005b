#pragma once

#include <QMessageBox>

#include <memory>

class QEvent;
class QWidget;

namespace orvan::ui {
struct FrameViews;
}

namespace orvan::app {

// The upload worker's messages to the main frame: the progress box they open and close, and the
// texts, pages and list positions they hand to the transfer panel. Owned by the frame; the box
// is a child of the window and goes with this object.
class FrameWorkerEvents {
public:
    FrameWorkerEvents(QWidget& window, const ui::FrameViews& views);

    // True when `event` lies in the workers' range of event types (and is used up by it).
    bool handle(QEvent* event);

private:
    QWidget& window_;
    const ui::FrameViews& views_;
    std::unique_ptr<QMessageBox> progress_;
};

} // namespace orvan::app
