#pragma once

#include "exif/exif_segment.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvan::picture {

// Pictures up to this many pixels decode in a few milliseconds: the window may decode them itself.
constexpr std::uint64_t kThumbnailPixels = 640 * 480;

// The pixel size the file's JPEG frame header states, read without decoding; empty when the file
// cannot be read or has no frame header.
std::optional<exif::FrameSize> frameSizeOfFile(const std::string& path);

// Whether decoding `path` takes long enough to keep it off the window thread: a frame of more
// pixels than a thumbnail. A file whose size cannot be read fails fast and is not.
bool largerThanThumbnail(const std::string& path);

} // namespace orvan::picture
