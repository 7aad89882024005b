#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace orvan::picture {

// After a lossless turn changed the picture's size, rewrites the pixel X and Y dimensions in the
// EXIF sub-directory of a TIFF structure (the APP1 payload after "Exif\0\0") as LONG values with
// the new width and height. Only the low 16 bits of the sizes are stored, which every JPEG size
// fits into. Everything else stays as it is; malformed structures are left untouched.
void patchExifPixelSize(std::span<std::uint8_t> tiff, unsigned width, unsigned height);

} // namespace orvan::picture
