#pragma once

namespace orvan::ui {

// Scrolling through a panorama on the whole screen with the arrow keys: the part of the picture
// shown at 1:1, moved in steps of 70 pixels and stopped at the edges.
class PanoramaScroll {
public:
    static constexpr int kStep = 70;
    // Long side div short side above this counts as panorama in that direction.
    static constexpr int kThreshold = 2;

    void reset() { x_ = y_ = 0; }
    void setSizes(int pictureWidth, int pictureHeight, int viewWidth, int viewHeight);
    // True when the picture is a panorama larger than the view, so the arrow keys scroll it.
    bool canScroll() const { return scrollsHorizontally() || scrollsVertically(); }
    bool scrollsHorizontally() const;
    bool scrollsVertically() const;
    // Applies an arrow key (Qt key code); true when it was one.
    bool key(int key);

    int x() const { return x_; }
    int y() const { return y_; }

private:
    int x_ = 0;
    int y_ = 0;
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    int viewWidth_ = 0;
    int viewHeight_ = 0;
};

} // namespace orvan::ui
