#pragma once

#include <QRect>

namespace orvan::ui {

// The arithmetic of the picture view's magnifier (whether it is on is the frame's state): the level (1 to
// 16), where the enlarged picture lies in the view, and the navigator in the corner. Drawing is the display
// panel's; this class only says which part of the full-size picture goes where.
class Magnifier {
public:
    static constexpr int kMinLevel = 1;
    static constexpr int kMaxLevel = 16;
    static constexpr int kMoveStep = 40;

    // One direction of the magnified view: which source pixels are drawn where.
    struct Span {
        int sourceStart;
        int sourceLength;
        int targetStart;
        int targetLength;
    };

    static int navigatorDivisor(int pictureWidth, int pictureHeight);

    void setPicture(int width, int height);
    void setView(int width, int height);

    // Change the level keeping the middle of the view in place; false at the bounds.
    bool zoomIn();
    bool zoomOut();
    void move(int dx, int dy);
    void setOffset(int x, int y);
    // Brings the offsets into the range where the picture covers as much of the view as it can.
    void clamp();

    Span horizontal() const;
    Span vertical() const;
    // The navigator's picture area and the frame of the visible part inside it.
    QRect navigatorArea() const;
    QRect visibleFrame() const;
    bool inNavigator(int x, int y) const;

    int level() const { return level_; }
    int x() const { return x_; }
    int y() const { return y_; }
    int divisor() const { return divisor_; }
    int pictureWidth() const { return pictureWidth_; }
    int pictureHeight() const { return pictureHeight_; }

private:
    static Span span(int offset, int level, int picture, int view);
    static int clampOffset(int offset, int level, int picture, int view);

    int level_ = kMinLevel;
    int x_ = 0;
    int y_ = 0;
    int divisor_ = 10;
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    int viewWidth_ = 0;
    int viewHeight_ = 0;
};

} // namespace orvan::ui
