#pragma once

#include "picture/orientation.h"
#include "picture/pixel_rows.h"

namespace orvan::picture {

// The pixels of a `width` × `height` picture in `layout` as `transform` shows them, in a new
// buffer of the same layout (width and height exchanged when the transform swaps sides). Null
// when memory is exhausted.
SharedPixels transformPixels(const PixelBuffer& pixels, unsigned width, unsigned height, Layout layout,
    OrientationTransform transform);

} // namespace orvan::picture
