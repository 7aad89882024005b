/*
 * Shrinks or enlarges 3-byte-per-pixel buffers by exact area averaging. weightTable splits each
 * axis into units so that every destination pixel covers whole units of whole or partial source
 * pixels, and Axis flattens one such table per axis into parallel arrays. run builds each
 * destination row by passing the source rows it touches through scaleRow (the horizontal pass),
 * summing those with the vertical weights and dividing once more. scale is the entry point: it
 * turns away trivial or oversized requests before a scaler is made.
 */
#include "picture/area_scaler.h"

#include <algorithm>
#include <cstring>

namespace orvan::picture {

namespace {

// Keeps 255 × length below the divider's numerator range.
constexpr unsigned kMaxLength = 1u << 23;

} // namespace

std::vector<AreaScaler::AxisEntry> AreaScaler::weightTable(unsigned sourceLength, unsigned destinationLength)
{
    // Source pixel i covers units [i·m, (i+1)·m), destination pixel j covers [j·n, (j+1)·n).
    const std::uint64_t n = sourceLength;
    // 64-bit arithmetic because j·n can reach 2^46 when both lengths are near kMaxLength. Example:
    // source 3, destination 2 gives entry 0 = pixels 0..1 with weights {2,1} and entry 1 = pixels
    // 1..2 with weights {1,2}, each adding up to 3.
    const std::uint64_t m = destinationLength;
    std::vector<AxisEntry> table;
    table.reserve(destinationLength);
    for (std::uint64_t j = 0; j < m; ++j) {
        const std::uint64_t begin = j * n;
        const std::uint64_t end = begin + n;
        // last uses end − 1 because end is exclusive, so a pixel whose range only starts at end is
        // not included.
        AxisEntry entry { static_cast<unsigned>(begin / m), static_cast<unsigned>((end - 1) / m), {} };
        for (std::uint64_t i = entry.first; i <= entry.last; ++i) {
            // The overlap is the length of the intersection of the two unit ranges, and it is
            // never zero for an i between first and last.
            const std::uint64_t overlap = std::min(end, (i + 1) * m) - std::max(begin, i * m);
            entry.weights.push_back(static_cast<std::uint32_t>(overlap));
        }
        table.push_back(std::move(entry));
    }
    return table;
}

AreaScaler::Axis::Axis(unsigned sourceLength, unsigned destinationLength)
    : divider(sourceLength)
{
    for (const AxisEntry& entry : weightTable(sourceLength, destinationLength)) {
        first.push_back(entry.first);
        count.push_back(static_cast<unsigned>(entry.weights.size()));
        // offset is read before the insert, so it is the index of this entry's first weight in the
        // flat array.
        offset.push_back(static_cast<unsigned>(weights.size()));
        weights.insert(weights.end(), entry.weights.begin(), entry.weights.end());
    }
}

AreaScaler::AreaScaler(Variant variant, unsigned sourceWidth, unsigned sourceHeight,
    unsigned destinationWidth, unsigned destinationHeight)
    : sourceLayout_(variant == Variant::DibToDib ? Layout::Dib : Layout::Packed)
    , destinationLayout_(variant == Variant::PackedToPacked ? Layout::Packed : Layout::Dib)
    , sourceWidth_(sourceWidth)
    , sourceHeight_(sourceHeight)
    , destinationWidth_(destinationWidth)
    , destinationHeight_(destinationHeight)
    , horizontal_(sourceWidth, destinationWidth)
    , vertical_(sourceHeight, destinationHeight)
{
}

SharedPixels AreaScaler::scale(
    Variant variant, const SharedPixels& source, unsigned& width, unsigned& height, ScaleRatio ratio)
{
    // With nothing to scale, the same buffer comes back and width and height stay as they were.
    if (!source || ratio.denominator == 0 || ratio.isOne())
        return source;
    const unsigned newWidth = ratio.apply(width);
    const unsigned newHeight = ratio.apply(height);
    if (newWidth == width && newHeight == height)
        return source;
    // Past kMaxLength the weighted sums could overflow 32 bits, so the request fails instead.
    if (std::max({ width, height, newWidth, newHeight }) > kMaxLength)
        return nullptr;
    AreaScaler scaler(variant, width, height, newWidth, newHeight);
    SharedPixels result = scaler.run(*source);
    // The sizes change only when there is a result, so on failure the caller still holds the
    // source sizes.
    if (result) {
        width = newWidth;
        height = newHeight;
    }
    return result;
}

void AreaScaler::scaleRow(const std::uint8_t* sourceRow, std::uint8_t* result) const
{
    const Axis& axis = horizontal_;
    for (unsigned j = 0; j < destinationWidth_; ++j) {
        const std::uint8_t* pixel = sourceRow + std::size_t { axis.first[j] } * 3;
        const std::uint32_t* weight = axis.weights.data() + axis.offset[j];
        std::uint32_t sum0 = 0;
        std::uint32_t sum1 = 0;
        std::uint32_t sum2 = 0;
        // Each sum is at most 255 times the source width, since an entry's weights add up to that
        // width; kMaxLength keeps this inside 32 bits.
        for (unsigned k = axis.count[j]; k > 0; --k, pixel += 3, ++weight) {
            sum0 += *weight * pixel[0];
            sum1 += *weight * pixel[1];
            sum2 += *weight * pixel[2];
        }
        result[0] = static_cast<std::uint8_t>(axis.divider(sum0));
        result[1] = static_cast<std::uint8_t>(axis.divider(sum1));
        result[2] = static_cast<std::uint8_t>(axis.divider(sum2));
        result += 3;
    }
}

SharedPixels AreaScaler::run(const PixelBuffer& source)
{
    const auto size = destinationLayout_ == Layout::Packed
        ? packedBytes(destinationWidth_, destinationHeight_)
        : dibBytes(destinationWidth_, destinationHeight_);
    if (!size)
        return nullptr;
    SharedPixels result = PixelBuffer::allocate(*size);
    if (!result)
        return nullptr;

    const PixelRows<const std::uint8_t> in { source.data(), sourceWidth_, sourceHeight_, sourceLayout_ };
    const PixelRows<std::uint8_t> out { result->data(), destinationWidth_, destinationHeight_,
        destinationLayout_ };
    const std::size_t values = std::size_t { destinationWidth_ } * 3;
    const bool swap = swapsRedBlue(sourceLayout_, destinationLayout_);

    // Neighbouring destination rows share their boundary source row: its horizontal pass is
    // kept so it is computed once.
    std::vector<std::uint8_t> rowCache(values);
    // SIZE_MAX means no row is cached yet. Destination rows are visited in order and their source
    // ranges never move backwards, so one cached row is enough. It is reused for a boundary row
    // that two destination rows share, or, when enlarging, for the single row that several
    // destination rows draw from.
    std::size_t cachedRow = SIZE_MAX;
    std::vector<std::uint32_t> accumulator(values);

    for (unsigned j = 0; j < destinationHeight_; ++j) {
        std::fill(accumulator.begin(), accumulator.end(), 0);
        const std::uint32_t* weight = vertical_.weights.data() + vertical_.offset[j];
        for (unsigned k = 0; k < vertical_.count[j]; ++k, ++weight) {
            const std::size_t sourceRow = vertical_.first[j] + k;
            if (sourceRow != cachedRow) {
                scaleRow(in.row(sourceRow), rowCache.data());
                cachedRow = sourceRow;
            }
            for (std::size_t v = 0; v < values; ++v)
                accumulator[v] += *weight * rowCache[v];
        }
        std::uint8_t* target = out.row(j);
        // When swapsRedBlue holds for the two layouts, the first and third byte of each pixel
        // trade places; the middle byte always stays.
        for (std::size_t v = 0; v < values; v += 3) {
            const std::uint8_t first = static_cast<std::uint8_t>(vertical_.divider(accumulator[v]));
            const std::uint8_t third = static_cast<std::uint8_t>(vertical_.divider(accumulator[v + 2]));
            target[v] = swap ? third : first;
            target[v + 1] = static_cast<std::uint8_t>(vertical_.divider(accumulator[v + 1]));
            target[v + 2] = swap ? first : third;
        }
        // The bytes between the last pixel and the stride are zeroed, so row padding always reads
        // as zero.
        std::memset(target + values, 0, out.stride() - values);
    }
    return result;
}

} // namespace orvan::picture
