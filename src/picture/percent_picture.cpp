#include "picture/percent_picture.h"

namespace orvan::picture {

bool PercentPicture::makeDisplayDib()
{
    if (!pixels_)
        return true;
    if ((targetWidth_ == 0 || targetHeight_ == 0) && percentage_ != 100 && percentage_ > 0) {
        targetWidth_ = static_cast<unsigned>(std::uint64_t { width_ } * percentage_ / 100);
        targetHeight_ = static_cast<unsigned>(std::uint64_t { height_ } * percentage_ / 100);
    }
    // Without a target size there is nothing to scale towards; the picture keeps its size.
    if (targetWidth_ == 0 || targetHeight_ == 0)
        return true;
    // The target is meant for the picture as shown.
    const auto [shownWidth, shownHeight] = uprightSides(width_, height_);
    const bool widthIsTighter
        = std::uint64_t { targetWidth_ } * shownHeight < std::uint64_t { targetHeight_ } * shownWidth;
    const ScaleRatio ratio = widthIsTighter ? ScaleRatio { targetWidth_, shownWidth }
                                            : ScaleRatio { targetHeight_, shownHeight };
    if (ratio.isOne())
        return true;
    unsigned width = width_;
    unsigned height = height_;
    SharedPixels scaled = smoothPacked(width, height, ratio.numerator, ratio.denominator);
    if (!scaled)
        return false;
    pixels_ = std::move(scaled);
    width_ = width;
    height_ = height;
    return true;
}

} // namespace orvan::picture
