#include "picture/overlay_band.h"

#include "picture/pixel_rows.h"

#include <algorithm>
#include <cstring>

namespace orvan::picture {

OverlayBand::OverlayBand(PixelBuffer& dib, unsigned width, unsigned height, const QRect& band)
    : dib_(dib)
{
    const QRect inside = band.intersected(QRect(0, 0, static_cast<int>(width), static_cast<int>(height)));
    if (inside.isEmpty())
        return;
    const PixelRows<std::uint8_t> rows { dib.data(), width, height, Layout::Dib };
    // Rows counted from the top lie bottom-up in memory: the band's rows are one contiguous block.
    const std::uint8_t* lowest = rows.row(static_cast<std::size_t>(inside.bottom()));
    const std::size_t bytes = rows.stride() * static_cast<std::size_t>(inside.height());
    firstByte_ = static_cast<std::size_t>(lowest - dib.data());
    saved_.assign(lowest, lowest + bytes);
    // Sums of blue, green and red: the DIB stores its pixels in that order.
    std::uint64_t sums[3] = {};
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        std::uint8_t* row = rows.row(static_cast<std::size_t>(y));
        for (std::size_t i = std::size_t(inside.left()) * 3; i < std::size_t(inside.right() + 1) * 3; ++i) {
            row[i] = static_cast<std::uint8_t>(brightened(row[i]));
            sums[i % 3] += row[i];
        }
    }
    const std::uint64_t pixels = std::uint64_t(inside.width()) * std::uint64_t(inside.height());
    average_ = QColor(static_cast<int>(sums[2] / pixels), static_cast<int>(sums[1] / pixels),
        static_cast<int>(sums[0] / pixels));
}

OverlayBand::~OverlayBand()
{
    if (!saved_.empty())
        std::memcpy(dib_.data() + firstByte_, saved_.data(), saved_.size());
}

} // namespace orvan::picture
