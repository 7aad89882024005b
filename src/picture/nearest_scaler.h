#pragma once

#include "picture/gamma_table.h"
#include "picture/pixel_buffer.h"
#include "picture/scale_ratio.h"

namespace orvan::picture {

// Nearest-neighbour reduction of a packed RGB picture into a display DIB, with the gamma applied
// on the way (`gamma` may be null). Destination column x samples source column
// x × denominator / numerator, rows likewise. Width and height become the new size; null when
// memory is exhausted. The source is left as it is.
SharedPixels nearestToDib(
    const PixelBuffer& packed, unsigned& width, unsigned& height, ScaleRatio ratio, const GammaTable* gamma);

} // namespace orvan::picture
