#pragma once

#include "picture/pixel_buffer.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace orvan::picture {

// What the owner of a decode chooses once the picture's size is known.
struct DecoderSettings {
    // Reduce by 1/denominator while decoding; rounded down to 1, 2, 4 or 8.
    unsigned scaleDenominator = 1;
    bool fastIntegerTransform = false;
    bool fancyUpsampling = true;
    bool blockSmoothing = true;
};

// A decoded picture in packed RGB.
struct DecodedPicture {
    SharedPixels pixels;
    unsigned width = 0;
    unsigned height = 0;
};

// Called after the header was read with the picture's size in the file.
using HeaderHandler = std::function<DecoderSettings(unsigned width, unsigned height)>;

// Decodes a whole JPEG held in memory into packed RGB. Greyscale is expanded to equal red, green
// and blue; CMYK and YCCK are converted to RGB. A library error gives an empty result. The
// output buffer reuses `spare` when it fits.
std::optional<DecodedPicture> decodeJpeg(
    const std::uint8_t* data, std::size_t size, const HeaderHandler& onHeader, SharedPixels& spare);

// The reduction the decoder actually uses for a requested denominator: 1, 2, 4 or 8.
unsigned supportedDenominator(unsigned denominator);

} // namespace orvan::picture
