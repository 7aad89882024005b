#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace orvan::picture {

// One marker segment of a JPEG header: its marker byte and where its payload lies.
struct JpegSegment {
    std::uint8_t marker;
    std::size_t start; // offset of the 0xFF that opens the segment
    std::size_t end; // offset just past the payload
    std::size_t payload; // offset of the payload (after the length field)
};

// The segments between SOI and the first SOS, bounds-checked; stops at the first malformed one.
std::vector<JpegSegment> headerSegments(std::span<const std::uint8_t> file);

// Whether the segment is an APPn whose payload begins with `prefix` (its bytes, zeros included).
bool segmentStartsWith(
    std::span<const std::uint8_t> file, const JpegSegment& segment, std::span<const std::uint8_t> prefix);

} // namespace orvan::picture
