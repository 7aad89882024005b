#pragma once

#include "picture/pixel_buffer.h"

#include <cstddef>
#include <cstdint>

namespace orvan::picture {

// The two pixel layouts of the pipeline. Packed: rows top-down, width × 3 bytes, R G B.
// Display DIB: rows bottom-up, padded to 4 bytes, B G R.
enum class Layout { Packed, Dib };

constexpr std::size_t rowBytes(Layout layout, std::size_t width)
{
    return layout == Layout::Packed ? width * 3 : dibRowBytes(width);
}

// Row access by row number counted from the top of the picture, whatever the layout stores.
template <typename Byte> struct PixelRows {
    Byte* base;
    std::size_t width;
    std::size_t height;
    Layout layout;

    std::size_t stride() const { return rowBytes(layout, width); }
    Byte* row(std::size_t y) const
    {
        return base + (layout == Layout::Packed ? y : height - 1 - y) * stride();
    }
};

// Whether a copy between the two layouts swaps the first and third byte of each pixel.
constexpr bool swapsRedBlue(Layout from, Layout to)
{
    return from != to;
}

} // namespace orvan::picture
