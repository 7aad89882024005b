#pragma once

#include "picture/exact_divider.h"
#include "picture/pixel_buffer.h"
#include "picture/pixel_rows.h"
#include "picture/scale_ratio.h"

#include <cstdint>
#include <vector>

namespace orvan::picture {

// The smoothing filter: exact area averaging, a box filter over the footprint of every
// destination pixel, in integers with two truncating divisions (per row, then per column).
// One object per scaling operation; Picture uses it to reduce a decoded picture to screen size,
// to make the smoothed display copy, and the percent picture to resize its packed buffer.
class AreaScaler {
public:
    enum class Variant { PackedToDib, DibToDib, PackedToPacked };

    // One destination pixel of one axis: the source pixels it touches and the units it shares
    // with each (a source pixel is `destination length` units long, a destination pixel
    // `source length` units, so the weights of an entry add up to the source length).
    struct AxisEntry {
        unsigned first;
        unsigned last;
        std::vector<std::uint32_t> weights;
    };
    static std::vector<AxisEntry> weightTable(unsigned sourceLength, unsigned destinationLength);

    // Scales `source` (width × height in the variant's source layout) by the ratio, each side at
    // least 1. Gives `source` itself, sizes unchanged, when there is nothing to scale (ratio 1 or
    // denominator 0, or both sides keep their length); otherwise a new buffer and the new sizes.
    // Null when memory is exhausted or a side is too long for the integer sums.
    static SharedPixels scale(
        Variant variant, const SharedPixels& source, unsigned& width, unsigned& height, ScaleRatio ratio);

private:
    // One axis as flat arrays: the weights of entry i start at offset[i].
    struct Axis {
        std::vector<unsigned> first;
        std::vector<unsigned> count;
        std::vector<unsigned> offset;
        std::vector<std::uint32_t> weights;
        ExactDivider divider;

        Axis(unsigned sourceLength, unsigned destinationLength);
    };

    AreaScaler(Variant variant, unsigned sourceWidth, unsigned sourceHeight, unsigned destinationWidth,
        unsigned destinationHeight);
    SharedPixels run(const PixelBuffer& source);
    void scaleRow(const std::uint8_t* sourceRow, std::uint8_t* result) const;

    Layout sourceLayout_;
    Layout destinationLayout_;
    unsigned sourceWidth_;
    unsigned sourceHeight_;
    unsigned destinationWidth_;
    unsigned destinationHeight_;
    Axis horizontal_;
    Axis vertical_;
};

} // namespace orvan::picture
