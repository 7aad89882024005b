/*
 * Mirrors display DIBs in place and rotates them into a new buffer, addressing rows through
 * PixelRows so that the DIB stride is respected.
 */
#include "picture/dib_transform.h"

#include "picture/pixel_rows.h"

#include <algorithm>
#include <cstring>

namespace orvan::picture {

void mirrorDibHorizontally(PixelBuffer& dib, unsigned width, unsigned height)
{
    const PixelRows<std::uint8_t> rows { dib.data(), width, height, Layout::Dib };
    for (unsigned y = 0; y < height; ++y) {
        std::uint8_t* row = rows.row(y);
        // Only the first half of the row is walked, each swap moving two pixels; the middle pixel
        // of an odd width stays where it is.
        for (unsigned x = 0; x < width / 2; ++x)
            std::swap_ranges(row + std::size_t { x } * 3, row + std::size_t { x } * 3 + 3,
                row + std::size_t { width - 1 - x } * 3);
    }
}

void mirrorDibVertically(PixelBuffer& dib, unsigned width, unsigned height)
{
    const PixelRows<std::uint8_t> rows { dib.data(), width, height, Layout::Dib };
    const std::size_t stride = rows.stride();
    // Whole strides are swapped, so padding moves with its row.
    for (unsigned y = 0; y < height / 2; ++y)
        std::swap_ranges(rows.row(y), rows.row(y) + stride, rows.row(height - 1 - y));
}

SharedPixels rotateDibLeft(const PixelBuffer& dib, unsigned width, unsigned height)
{
    // The result is height pixels wide and width rows tall.
    const auto size = dibBytes(height, width);
    if (!size)
        return nullptr;
    SharedPixels result = PixelBuffer::allocate(*size);
    if (!result)
        return nullptr;
    const PixelRows<const std::uint8_t> in { dib.data(), width, height, Layout::Dib };
    const PixelRows<std::uint8_t> out { result->data(), height, width, Layout::Dib };
    for (unsigned x = 0; x < width; ++x) {
        std::uint8_t* target = out.row(width - 1 - x);
        std::memset(target + std::size_t { height } * 3, 0, out.stride() - std::size_t { height } * 3);
    }
    for (unsigned y = 0; y < height; ++y) {
        const std::uint8_t* source = in.row(y);
        for (unsigned x = 0; x < width; ++x)
            std::memcpy(out.row(width - 1 - x) + std::size_t { y } * 3, source + std::size_t { x } * 3, 3);
    }
    return result;
}

} // namespace orvan::picture
