#pragma once

#include "exif/date_formatter.h"
#include "picture/file_bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvan::picture {

// The one place where the picture pipeline asks the EXIF reader something: the embedded
// thumbnail, the information texts and the display form of a date.

// Formats a date as the user's long date (the application passes its locale's formatter).
using LongDateFormatter = exif::DateFormatter;

// The two forms of the information text over a large picture; a thumbnail's tooltip is `first`.
struct InformationTexts {
    std::string first;
    std::string second;
};

// The camera's embedded thumbnail of the file, a small JPEG stream; empty when there is none.
std::optional<std::vector<std::uint8_t>> embeddedThumbnail(const std::string& path);

InformationTexts overlayTexts(const std::string& path, const LongDateFormatter& formatter);
// The tooltip states the size in the file's JPEG header (never an embedded thumbnail's or the
// camera's EXIF statement, which may disagree), or `width` × `height` when neither is readable.
std::string tooltipText(
    const std::string& path, unsigned width, unsigned height, const LongDateFormatter& formatter);

} // namespace orvan::picture
