/*
 * Converts between the packed and DIB layouts by copying each row through PixelRows views of both
 * buffers. The first and third byte of every pixel are exchanged, optionally through a gamma
 * table, and the target's row padding is zeroed. Gamma on a packed buffer is applied in place.
 */
#include "picture/dib_conversion.h"

#include "picture/pixel_rows.h"

#include <cstring>

namespace orvan::picture {

namespace {

// The exchange is its own inverse, so this one routine serves both directions; the gamma test is
// made once per row rather than once per pixel.
void copyRowSwapped(const std::uint8_t* from, std::uint8_t* to, unsigned width, const GammaTable* gamma)
{
    if (gamma) {
        const GammaTable& table = *gamma;
        for (unsigned x = 0; x < width; ++x, from += 3, to += 3) {
            to[0] = table[from[2]];
            to[1] = table[from[1]];
            to[2] = table[from[0]];
        }
        return;
    }
    for (unsigned x = 0; x < width; ++x, from += 3, to += 3) {
        to[0] = from[2];
        to[1] = from[1];
        to[2] = from[0];
    }
}

SharedPixels convert(const PixelBuffer& source, Layout from, Layout to, unsigned width, unsigned height,
    const GammaTable* gamma)
{
    const auto size = to == Layout::Packed ? packedBytes(width, height) : dibBytes(width, height);
    if (!size)
        return nullptr;
    SharedPixels result = PixelBuffer::allocate(*size);
    if (!result)
        return nullptr;
    const PixelRows<const std::uint8_t> in { source.data(), width, height, from };
    const PixelRows<std::uint8_t> out { result->data(), width, height, to };
    // When the target stride equals the pixel bytes, this is zero and the memset writes nothing.
    const std::size_t padding = out.stride() - std::size_t { width } * 3;
    for (unsigned y = 0; y < height; ++y) {
        std::uint8_t* row = out.row(y);
        copyRowSwapped(in.row(y), row, width, gamma);
        std::memset(row + std::size_t { width } * 3, 0, padding);
    }
    return result;
}

} // namespace

SharedPixels packedToDib(const PixelBuffer& packed, unsigned width, unsigned height, const GammaTable* gamma)
{
    return convert(packed, Layout::Packed, Layout::Dib, width, height, gamma);
}

SharedPixels dibToPacked(const PixelBuffer& dib, unsigned width, unsigned height)
{
    return convert(dib, Layout::Dib, Layout::Packed, width, height, nullptr);
}

void applyGammaToPacked(PixelBuffer& packed, unsigned width, unsigned height, const GammaTable& gamma)
{
    // The buffer is treated as width × height × 3 contiguous bytes, with no row padding to skip.
    const std::size_t count = std::size_t { width } * height * 3;
    std::uint8_t* bytes = packed.data();
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = gamma[bytes[i]];
}

} // namespace orvan::picture
