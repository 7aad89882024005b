/*
 * Keeps a 1:1 scroll position inside a panorama that is larger than the view and moves it by arrow
 * keys. setSizes must be called first, since both direction checks and the key limits use the
 * stored sizes.
 */
#include "ui/view/panorama_scroll.h"

#include <Qt>

#include <algorithm>

namespace orvan::ui {

void PanoramaScroll::setSizes(int pictureWidth, int pictureHeight, int viewWidth, int viewHeight)
{
    pictureWidth_ = pictureWidth;
    pictureHeight_ = pictureHeight;
    viewWidth_ = viewWidth;
    viewHeight_ = viewHeight;
    // The kept position is clamped again, so a smaller picture or a larger view does not leave it
    // beyond the edge; max(0, …) keeps the range valid when the picture fits.
    x_ = std::clamp(x_, 0, std::max(0, pictureWidth_ - viewWidth_));
    y_ = std::clamp(y_, 0, std::max(0, pictureHeight_ - viewHeight_));
}

bool PanoramaScroll::scrollsHorizontally() const
{
    // Integer division: 3000x1000 gives 3 and counts as a panorama, while 2500x1000 gives 2 and
    // does not.
    return pictureHeight_ > 0 && pictureWidth_ / pictureHeight_ > kThreshold && pictureWidth_ > viewWidth_;
}

bool PanoramaScroll::scrollsVertically() const
{
    return pictureWidth_ > 0 && pictureHeight_ / pictureWidth_ > kThreshold && pictureHeight_ > viewHeight_;
}

bool PanoramaScroll::key(int key)
{
    const auto stepX = [this](int delta) {
        if (scrollsHorizontally())
            x_ = std::clamp(x_ + delta, 0, pictureWidth_ - viewWidth_);
    };
    const auto stepY = [this](int delta) {
        if (scrollsVertically())
            y_ = std::clamp(y_ + delta, 0, pictureHeight_ - viewHeight_);
    };
    // Each arrow key is consumed even when the picture cannot scroll in that direction; in that
    // case the position does not change.
    switch (key) {
    case Qt::Key_Right:
        stepX(kStep);
        return true;
    case Qt::Key_Left:
        stepX(-kStep);
        return true;
    case Qt::Key_Down:
        stepY(kStep);
        return true;
    case Qt::Key_Up:
        stepY(-kStep);
        return true;
    default:
        return false;
    }
}

} // namespace orvan::ui
