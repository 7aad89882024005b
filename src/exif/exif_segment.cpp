#include "exif/exif_segment.h"

#include <algorithm>
#include <array>

namespace orvan::exif {

namespace {

constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kApp1 = 0xE1;
// Marker (2), length (2) and the identifier "Exif\0\0" (6) come before the TIFF block.
constexpr std::uint64_t kBlockStart = 10;
constexpr std::uint64_t kMinimumLength = 8;

// Other APP1 segments (XMP packets of editing programs) often follow the EXIF one; they must not
// hide it.
bool IsExifSegment(ByteSource& source, std::uint64_t pos)
{
    std::array<std::uint8_t, 4> identifier {};
    return source.Read(pos + 4, identifier)
        && identifier == std::array<std::uint8_t, 4> { 'E', 'x', 'i', 'f' };
}

// Hands each segment before the start of scan to visit(position, marker, length) until it
// returns false. Every step advances by at least 2, so the walk ends at the end of the file at
// the latest.
template <typename Visit> void WalkSegments(ByteSource& source, Visit visit)
{
    for (std::uint64_t pos = 2; pos < source.Size();) {
        std::array<std::uint8_t, 4> header {};
        if (!source.Read(pos, header) || header[1] == kStartOfScan)
            break;
        const std::uint64_t length = static_cast<std::uint64_t>(header[2]) << 8 | header[3];
        if (!visit(pos, header[1], length))
            break;
        pos += length + 2;
    }
}

// SOF0 to SOF15; C4, C8 and CC are the Huffman tables, a reserved code and the arithmetic tables.
bool IsFrameHeader(std::uint8_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

} // namespace

std::optional<std::vector<std::uint8_t>> LoadExifBlock(ByteSource& source)
{
    const std::uint64_t fileSize = source.Size();
    std::optional<std::uint64_t> segmentPos;
    std::uint64_t segmentLength = 0;
    WalkSegments(source, [&](std::uint64_t pos, std::uint8_t marker, std::uint64_t length) {
        if (marker == kApp1 && length >= kMinimumLength && pos + length <= fileSize
            && IsExifSegment(source, pos)) {
            segmentPos = pos;
            segmentLength = length;
        }
        return true;
    });
    if (!segmentPos)
        return std::nullopt;
    // A segment cut short by the end of the file keeps what is there.
    const std::uint64_t start = *segmentPos + kBlockStart;
    const std::uint64_t available = fileSize > start ? fileSize - start : 0;
    std::vector<std::uint8_t> block(std::min(segmentLength - kMinimumLength, available));
    if (!source.Read(start, block))
        return std::nullopt;
    return block;
}

std::optional<FrameSize> ReadFrameSize(ByteSource& source)
{
    std::optional<FrameSize> size;
    WalkSegments(source, [&](std::uint64_t pos, std::uint8_t marker, std::uint64_t) {
        if (!IsFrameHeader(marker))
            return true;
        // Precision, then height and width, big-endian.
        std::array<std::uint8_t, 5> frame {};
        if (source.Read(pos + 4, frame))
            size = FrameSize { static_cast<std::uint32_t>(frame[3] << 8 | frame[4]),
                static_cast<std::uint32_t>(frame[1] << 8 | frame[2]) };
        return false;
    });
    return size;
}

} // namespace orvan::exif
