/*
 * Walks a JPEG header marker by marker from the start-of-image marker. For each segment it records
 * the marker byte and offsets, stopping when the scan starts, the data ends or the bytes stop
 * forming a segment. Callers then use those offsets with segmentStartsWith to test a segment's
 * payload against a fixed prefix.
 */
#include "picture/jpeg_segments.h"

#include <algorithm>

namespace orvan::picture {

namespace {

constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kEndOfImage = 0xD9;

} // namespace

std::vector<JpegSegment> headerSegments(std::span<const std::uint8_t> file)
{
    std::vector<JpegSegment> segments;
    if (file.size() < 2 || file[0] != 0xFF || file[1] != kStartOfImage)
        return segments;
    std::size_t at = 2;
    while (at + 4 <= file.size()) {
        if (file[at] != 0xFF)
            break;
        const std::uint8_t marker = file[at + 1];
        if (marker == 0xFF) { // fill byte before a marker
            ++at;
            continue;
        }
        if (marker == kEndOfImage)
            break;
        // The big-endian length counts its own two bytes: 0x00 0x10 gives 16, so the segment ends
        // 18 bytes past its 0xFF.
        const std::size_t length = (std::size_t { file[at + 2] } << 8) | file[at + 3];
        if (length < 2 || at + 2 + length > file.size())
            break;
        segments.push_back({ marker, at, at + 2 + length, at + 4 });
        if (marker == kStartOfScan)
            break;
        at += 2 + length;
    }
    return segments;
}

bool segmentStartsWith(
    std::span<const std::uint8_t> file, const JpegSegment& segment, std::span<const std::uint8_t> prefix)
{
    return segment.end - segment.payload >= prefix.size()
        && std::equal(
            prefix.begin(), prefix.end(), file.begin() + static_cast<std::ptrdiff_t>(segment.payload));
}

} // namespace orvan::picture
