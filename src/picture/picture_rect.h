#pragma once

namespace orvan::picture {

// An area in pixels, of a drawing target or of a picture; right and bottom are exclusive.
struct PictureRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const PictureRect&) const = default;
};

} // namespace orvan::picture
