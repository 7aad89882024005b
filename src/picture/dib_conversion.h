#pragma once

#include "picture/gamma_table.h"
#include "picture/pixel_buffer.h"

namespace orvan::picture {

// Conversions between packed RGB and the display DIB at the same size. Null when memory is
// exhausted. `gamma` may be null (no correction).
SharedPixels packedToDib(const PixelBuffer& packed, unsigned width, unsigned height, const GammaTable* gamma);
SharedPixels dibToPacked(const PixelBuffer& dib, unsigned width, unsigned height);

// Passes every colour byte of a packed buffer through the table, in place.
void applyGammaToPacked(PixelBuffer& packed, unsigned width, unsigned height, const GammaTable& gamma);

} // namespace orvan::picture
