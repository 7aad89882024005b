#pragma once

#include "picture/pixel_buffer.h"

namespace orvan::picture {

// In-memory mirrors and the quarter turn of a display DIB, used by the rotate commands of the
// picture view before a lossless save.
void mirrorDibHorizontally(PixelBuffer& dib, unsigned width, unsigned height);
void mirrorDibVertically(PixelBuffer& dib, unsigned width, unsigned height);

// A new DIB of height × width turned 90° counter-clockwise: the pixel at column x, row y (rows
// counted from the top) goes to column y, row width − 1 − x. Null when memory is exhausted.
SharedPixels rotateDibLeft(const PixelBuffer& dib, unsigned width, unsigned height);

} // namespace orvan::picture
