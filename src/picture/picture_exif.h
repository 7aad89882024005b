#pragma once

#include "exif/date_formatter.h"
#include "picture/file_bytes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvan::picture {

// The one place where the picture pipeline asks the EXIF reader something: the embedded
// thumbnail, the orientation, the information texts and the display form of a date.

// Formats a date as the user's long date (the application passes its locale's formatter).
using LongDateFormatter = exif::DateFormatter;

// The two forms of the information text over a large picture; a thumbnail's tooltip is `first`.
struct InformationTexts {
    std::string first;
    std::string second;
};

// The camera's embedded thumbnail of a file, a small JPEG stream, with the EXIF orientation of the
// picture, which the camera stores the thumbnail in as well.
struct EmbeddedThumbnail {
    std::vector<std::uint8_t> jpeg;
    int orientation = 0;
};
// Empty when the file has no thumbnail.
std::optional<EmbeddedThumbnail> embeddedThumbnail(const std::string& path);

// The EXIF orientation value of a whole file image in memory; 0 when it states none.
int storedOrientation(std::span<const std::uint8_t> file);

// The texts state the picture's size as it is shown: turned by its orientation.
InformationTexts overlayTexts(const std::string& path, const LongDateFormatter& formatter);
// The tooltip states the size in the file's JPEG header (never an embedded thumbnail's or the
// camera's EXIF statement, which may disagree), or `width` × `height` (the decoded size, in the
// stored order) when neither is readable.
std::string tooltipText(
    const std::string& path, unsigned width, unsigned height, const LongDateFormatter& formatter);

} // namespace orvan::picture
