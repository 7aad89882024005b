#pragma once

#include <QString>

namespace orvan::ui {

// What the main frame asks of the heading strip (upper right). The select operations only move
// the strip's mark and the frame's current index; the frame then lets the picture view show it.
class StripPane {
public:
    virtual ~StripPane() = default;

    // Leaves the current page (before a mode change) and takes the page of `mode`.
    virtual void leavePage() = 0;
    virtual void setMode(int mode) = 0;

    virtual void selectNext() = 0;
    virtual void selectPrevious() = 0;
    virtual void selectFirst() = 0;
    virtual void pageForward() = 0;
    virtual void pageBack() = 0;

    // The file of the current picture changed (rotation, red-eye); draw its thumbnail again.
    virtual void refreshCurrentThumbnail() = 0;
    // A picture file was deleted, replaced or renamed: its cached thumbnail may not show again.
    virtual void forgetThumbnail(const QString& path) = 0;
    // Every cached thumbnail is decoded again when next shown (the monitor gamma changed).
    virtual void forgetAllThumbnails() = 0;
    // Whether pointing at a thumbnail shows its information tip; off hides a tip shown now.
    virtual void setThumbnailTips(bool on) = 0;
    // Draws the current page anew (after the folder or the current picture changed elsewhere).
    virtual void redraw() = 0;
    virtual void takeFocus() = 0;
};

} // namespace orvan::ui
