/*
 * Resizes a packed RGB picture by nearest-neighbour sampling into a display DIB, optionally
 * passing each byte through a gamma table. Source column offsets are worked out once and shared by
 * all rows. Each destination row then copies its sampled pixels with red and blue exchanged and
 * zeros the row padding. The caller's width and height are replaced by the new size only when the
 * allocation succeeded.
 */
#include "picture/nearest_scaler.h"

#include "picture/pixel_rows.h"

#include <cstring>
#include <vector>

namespace orvan::picture {

namespace {

unsigned sourceIndex(unsigned destination, ScaleRatio ratio, unsigned sourceLength)
{
    if (ratio.numerator == 0 || ratio.denominator == 0)
        return 0;
    // Floors destination × denominator / numerator in 64 bits. With ratio 1/2, destination 3
    // samples source 6. The clamp keeps any index that lands past the edge on the last source
    // index.
    const std::uint64_t index = std::uint64_t { destination } * ratio.denominator / ratio.numerator;
    return static_cast<unsigned>(std::min<std::uint64_t>(index, sourceLength - 1));
}

} // namespace

SharedPixels nearestToDib(
    const PixelBuffer& packed, unsigned& width, unsigned& height, ScaleRatio ratio, const GammaTable* gamma)
{
    const unsigned newWidth = ratio.apply(width);
    const unsigned newHeight = ratio.apply(height);
    const auto size = dibBytes(newWidth, newHeight);
    if (!size)
        return nullptr;
    SharedPixels result = PixelBuffer::allocate(*size);
    if (!result)
        return nullptr;

    std::vector<std::size_t> columnOffsets(newWidth);
    for (unsigned x = 0; x < newWidth; ++x)
        columnOffsets[x] = std::size_t { sourceIndex(x, ratio, width) } * 3;

    const PixelRows<const std::uint8_t> in { packed.data(), width, height, Layout::Packed };
    const PixelRows<std::uint8_t> out { result->data(), newWidth, newHeight, Layout::Dib };
    const std::size_t values = std::size_t { newWidth } * 3;
    for (unsigned y = 0; y < newHeight; ++y) {
        const std::uint8_t* source = in.row(sourceIndex(y, ratio, height));
        std::uint8_t* target = out.row(y);
        for (unsigned x = 0; x < newWidth; ++x, target += 3) {
            const std::uint8_t* pixel = source + columnOffsets[x];
            target[0] = gamma ? (*gamma)[pixel[2]] : pixel[2];
            target[1] = gamma ? (*gamma)[pixel[1]] : pixel[1];
            target[2] = gamma ? (*gamma)[pixel[0]] : pixel[0];
        }
        std::memset(target, 0, out.stride() - values);
    }
    width = newWidth;
    height = newHeight;
    return result;
}

} // namespace orvan::picture
