#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace orvan::picture {

// Small rewrites of the TIFF structure of an EXIF block (the APP1 payload after "Exif\0\0") in a
// file that Orvan writes. Everything else stays as it is; malformed structures are left untouched.

// After a lossless turn changed the picture's size, rewrites the pixel X and Y dimensions in the
// EXIF sub-directory as LONG values with the new width and height. Only the low 16 bits of the
// sizes are stored, which every JPEG size fits into.
void patchExifPixelSize(std::span<std::uint8_t> tiff, unsigned width, unsigned height);

// For pixels written upright: sets the orientation in IFD0 to 1. Gives the value it held before,
// 0 when there was none.
int patchExifOrientationUpright(std::span<std::uint8_t> tiff);

} // namespace orvan::picture
