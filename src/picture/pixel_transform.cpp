#include "picture/pixel_transform.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace orvan::picture {

namespace {

// Square tiles keep both the rows read and the rows written in the cache when a quarter turn reads
// the source column by column; 8 pixels measured fastest (twice as fast as 32).
constexpr unsigned kTile = 8;

// Copies `count` pixels to consecutive places from places `step` bytes apart.
void copyRun(std::uint8_t* target, const std::uint8_t* source, std::ptrdiff_t step, unsigned count)
{
    for (unsigned i = 0; i < count; ++i, target += 3, source += step) {
        target[0] = source[0];
        target[1] = source[1];
        target[2] = source[2];
    }
}

} // namespace

SharedPixels transformPixels(
    const PixelBuffer& pixels, unsigned width, unsigned height, Layout layout, OrientationTransform transform)
{
    const bool swap = swapsSides(transform);
    const unsigned outWidth = swap ? height : width;
    const unsigned outHeight = swap ? width : height;
    const auto size
        = layout == Layout::Packed ? packedBytes(outWidth, outHeight) : dibBytes(outWidth, outHeight);
    if (!size)
        return nullptr;
    SharedPixels result = PixelBuffer::allocate(*size);
    if (!result)
        return nullptr;
    const PixelRows<const std::uint8_t> in { pixels.data(), width, height, layout };
    const PixelRows<std::uint8_t> out { result->data(), outWidth, outHeight, layout };
    if (width == 0 || height == 0)
        return result;

    // The shown pixel (u, v) is the stored pixel (x0 + xx·u + yx·v, y0 + xy·u + yy·v): the
    // transposed matrix maps back. Byte offsets from the top row's start follow the same rule.
    const TransformMatrix m = matrixOf(transform);
    const std::ptrdiff_t pixel = 3;
    // One row down the picture; a display DIB keeps its rows bottom-up.
    const auto stride = static_cast<std::ptrdiff_t>(in.stride());
    const std::ptrdiff_t rowStep = layout == Layout::Packed ? stride : -stride;
    const std::ptrdiff_t x0 = m.xx < 0 || m.yx < 0 ? width - 1 : 0;
    const std::ptrdiff_t y0 = m.xy < 0 || m.yy < 0 ? height - 1 : 0;
    const std::ptrdiff_t origin = x0 * pixel + y0 * rowStep;
    const std::ptrdiff_t stepU = m.xx * pixel + m.xy * rowStep;
    const std::ptrdiff_t stepV = m.yx * pixel + m.yy * rowStep;
    const std::uint8_t* top = in.row(0);

    const std::size_t usedBytes = std::size_t { outWidth } * 3;
    for (unsigned v = 0; v < outHeight; ++v)
        std::memset(out.row(v) + usedBytes, 0, out.stride() - usedBytes);
    if (!swap) {
        // Rows stay rows: copied whole, or pixel by pixel when mirrored.
        for (unsigned v = 0; v < outHeight; ++v) {
            const std::uint8_t* source = top + origin + stepV * v;
            if (stepU == pixel)
                std::memcpy(out.row(v), source, usedBytes);
            else
                copyRun(out.row(v), source, stepU, outWidth);
        }
        return result;
    }
    for (unsigned v0 = 0; v0 < outHeight; v0 += kTile) {
        const unsigned vEnd = std::min(outHeight, v0 + kTile);
        for (unsigned u0 = 0; u0 < outWidth; u0 += kTile) {
            const unsigned count = std::min(outWidth, u0 + kTile) - u0;
            for (unsigned v = v0; v < vEnd; ++v)
                copyRun(
                    out.row(v) + std::size_t { u0 } * 3, top + origin + stepV * v + stepU * u0, stepU, count);
        }
    }
    return result;
}

} // namespace orvan::picture
