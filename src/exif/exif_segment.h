#pragma once

#include "exif/byte_source.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvan::exif {

// Finds the EXIF segment among the JPEG markers before the start of scan and returns its TIFF
// block (from the byte order mark on). The last EXIF segment wins; empty when there is none.
std::optional<std::vector<std::uint8_t>> LoadExifBlock(ByteSource& source);

} // namespace orvan::exif
