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

} // namespace

std::optional<std::vector<std::uint8_t>> LoadExifBlock(ByteSource& source)
{
    const std::uint64_t fileSize = source.Size();
    std::optional<std::uint64_t> segmentPos;
    std::uint64_t segmentLength = 0;
    // Every step advances by at least 2, so the walk ends at the end of the file at the latest.
    for (std::uint64_t pos = 2; pos < fileSize;) {
        std::array<std::uint8_t, 4> header {};
        if (!source.Read(pos, header) || header[1] == kStartOfScan)
            break;
        const std::uint64_t length = static_cast<std::uint64_t>(header[2]) << 8 | header[3];
        if (header[1] == kApp1 && length >= kMinimumLength && pos + length <= fileSize
            && IsExifSegment(source, pos)) {
            segmentPos = pos;
            segmentLength = length;
        }
        pos += length + 2;
    }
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

} // namespace orvan::exif
