#pragma once

#include "exif/tiff_block.h"

#include <cstdint>
#include <vector>

namespace orvan::exif {

// Copies the JPEG thumbnail that IFD1 describes into out. When IFD1's offset does not point at a
// JPEG start, the bytes after IFD1 are searched for the one JPEG stream there. False, with out
// untouched, when there is no single whole stream inside the block.
bool ExtractThumbnail(const TiffBlock& block, std::vector<std::uint8_t>& out);

} // namespace orvan::exif
