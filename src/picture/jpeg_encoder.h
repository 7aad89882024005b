#pragma once

#include <cstdint>
#include <string>

namespace orvan::picture {

// Compresses a packed RGB picture (rows top-down, width × 3 bytes) into a baseline JPEG at the
// given quality (0..100). When `markerSource` names a readable JPEG, its comment and application
// markers (the EXIF block among them) are copied unchanged behind the new header, except a JFIF
// or Adobe marker that the encoder writes itself; a source that cannot be read is skipped.
// `pixelsUpright` says that the pixels are the source as shown: the copied EXIF block then states
// orientation 1, and the pixel size written when the source's orientation turned it by a quarter.
// False on null pixels, a zero size, an output that cannot be written or a library error; the
// output path then keeps what it held before.
bool encodeJpeg(const std::string& outputPath, const std::uint8_t* pixels, unsigned width, unsigned height,
    int quality, const std::string& markerSource, bool pixelsUpright = true);

} // namespace orvan::picture
