#pragma once

class QMainWindow;
class QSplitter;

namespace orvan::ui {
class FrameServices;
struct FrameViews;
} // namespace orvan::ui

namespace orvan::app {

// The window's client area: the folder tree beside the heading strip, which sits over the
// picture view, in two splitters. Sizes them for the tree, full screen and the heading row of
// the view mode; a divider the user moves sets the tree's width. Owned by the frame; the
// splitters are the window's central widget.
class FrameClientArea {
public:
    FrameClientArea(QMainWindow& window, ui::FrameServices& frame);

    // Puts the views into the splitters and makes them the window's central widget.
    void place(const ui::FrameViews& views);
    // Deletes the splitters with the views in them; the window is left without a client area.
    void remove();

    // Gives the tree column and heading row the sizes the frame's state asks for.
    void applyLayout();
    // The heading row takes the height of the current view mode.
    void fitHeadingToMode();
    // The heading row takes `height` (minimum 0).
    void setHeadingHeight(int height);

    int treeColumnWidth() const;
    int headingRowHeight() const;

    // Height of the heading row in a view mode.
    static int headingHeightFor(int viewMode);

private:
    void treeDividerMoved(int position);

    QMainWindow& window_;
    ui::FrameServices& frame_;
    QSplitter* outer_ = nullptr;
    QSplitter* inner_ = nullptr;
    int headingHeight_;
};

} // namespace orvan::app
