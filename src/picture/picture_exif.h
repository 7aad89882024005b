#pragma once

#include "picture/file_bytes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvan::picture {

// The one place where the picture pipeline asks the EXIF reader something: the embedded
// thumbnail and the information texts. Everything else in this folder stays unaware of EXIF.

// Formats a date as the user's long date (the application passes its locale's formatter).
using LongDateFormatter = std::function<std::string(const FileTime&)>;

// The two forms of the information text over a large picture; a thumbnail's tooltip is `first`.
struct InformationTexts {
    std::string first;
    std::string second;
};

// The camera's embedded thumbnail of the file, a small JPEG stream; empty when there is none.
std::optional<std::vector<std::uint8_t>> embeddedThumbnail(const std::string& path);

InformationTexts overlayTexts(const std::string& path, const std::string& fileDate);
std::string tooltipText(const std::string& path, const std::string& fileDate);

} // namespace orvan::picture
