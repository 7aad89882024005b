#pragma once

#include <map>

class QMainWindow;
class QToolBar;

namespace orvan::ui {
class FrameServices;
}

namespace orvan::app {

class FrameCommands;

// The toolbar above the views: the commands' buttons in their fixed order, the image swaps of the
// tree and slide-show buttons and the transfer button's drop-down menu. Owned by the frame; the
// bar itself is a child of the window.
class FrameToolBar {
public:
    FrameToolBar(QMainWindow& window, const FrameCommands& commands, ui::FrameServices& frame);

    QToolBar* bar() const { return bar_; }

    // The toolbar image a command's button shows (-1: none).
    int image(int id) const;
    // The tree button shows whether the tree is there.
    void showTreeShown(bool shown);
    // The stop button takes the start button's place while the slide show runs.
    void showSlideShowRunning(bool running);

private:
    void setImage(int id, int image);
    void addTransferMenu(ui::FrameServices& frame);

    const FrameCommands& commands_;
    QToolBar* bar_ = nullptr;
    std::map<int, int> images_;
};

} // namespace orvan::app
