#pragma once

#include "picture/picture_rect.h"

#include <cstddef>

namespace orvan::operations {

// The rectangle that marks an eye, in picture pixels with rows counted from the top. The ellipse
// inscribed in it is what a red-eye removal corrects.
using RedEyeSelection = picture::PictureRect;

// More than one pixel in both directions: anything thinner holds no ellipse worth correcting.
inline bool isMarked(const RedEyeSelection& s)
{
    return s.width() > 1 && s.height() > 1;
}

// Marked and wholly inside a picture of this size.
inline bool isMarkedWithin(const RedEyeSelection& s, std::size_t pictureWidth, std::size_t pictureHeight)
{
    return isMarked(s) && s.left >= 0 && s.top >= 0 && static_cast<std::size_t>(s.right) <= pictureWidth
        && static_cast<std::size_t>(s.bottom) <= pictureHeight;
}

} // namespace orvan::operations
