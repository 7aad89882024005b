#pragma once

#include "picture/pixel_buffer.h"

#include <QColor>
#include <QRect>
#include <vector>

namespace orvan::picture {

// Brightens the part of a display DIB that lies under the information text, for the time of one
// drawing: the affected rows are copied aside, every colour byte in the band is raised by 100
// (at most 255), and the destructor puts the saved rows back so the brightening never stays in
// the picture (which may be shared with the cache).
class OverlayBand {
public:
    // `band` is in image pixels, rows counted from the top.
    OverlayBand(PixelBuffer& dib, unsigned width, unsigned height, const QRect& band);
    ~OverlayBand();
    OverlayBand(const OverlayBand&) = delete;
    OverlayBand& operator=(const OverlayBand&) = delete;

    // The mean colour of the brightened band, which the text is written on; invalid when the band
    // lies outside the picture.
    QColor averageColour() const { return average_; }

private:
    PixelBuffer& dib_;
    QColor average_;
    std::size_t firstByte_ = 0;
    std::vector<std::uint8_t> saved_;
};

// A colour component raised by 100, at most 255.
constexpr int brightened(int component)
{
    return component + 100 > 255 ? 255 : component + 100;
}

} // namespace orvan::picture
