#pragma once

#include "exif/date_formatter.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvan::picture {

// The whole file in one read. `extraCapacity` bytes are reserved behind the content so that a
// caller can append without a second allocation. Empty when the file cannot be opened or read,
// or is empty.
std::optional<std::vector<std::uint8_t>> readFileBytes(
    const std::string& path, std::size_t extraCapacity = 0);

// The earlier of the file's creation (birth) and modification times, where the file system
// records a creation time; otherwise the modification time.
std::optional<exif::DateTime> earliestFileTime(const std::string& path);

} // namespace orvan::picture
