#pragma once

#include "exif/byte_source.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvan::exif {

// Finds the EXIF segment among the JPEG markers before the start of scan and returns its TIFF
// block (from the byte order mark on). The last EXIF segment wins; empty when there is none.
std::optional<std::vector<std::uint8_t>> LoadExifBlock(ByteSource& source);

// The picture's own size as its frame header (SOFn) states it, which an EXIF block may contradict.
struct FrameSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};
std::optional<FrameSize> ReadFrameSize(ByteSource& source);

} // namespace orvan::exif
