#pragma once

#include "picture/picture_exif.h"
#include "picture/pixel_buffer.h"

#include <cstdint>
#include <string>

namespace orvan::picture {

// One file decoded for display, as the decoded cache keeps it: the display DIB with its size,
// the size it was decoded at, its texts and the in-memory turn.
struct DecodedForDisplay {
    SharedPixels dib;
    unsigned width = 0;
    unsigned height = 0;
    unsigned decodedWidth = 0;
    unsigned decodedHeight = 0;
    InformationTexts texts;
    int rotation = 0;
    bool reduced = false;
    // Kept too, so that a cache hit describes the file it shows.
    std::uint32_t fileSize = 0;
    std::string fileDate;
};

// Everything that decides how a file turns into its display DIB. Two decodes with equal settings
// give the same DIB, so a decode made elsewhere can stand in for one made by the picture itself.
struct DisplayDecodeSettings {
    int gamma = 100;
    unsigned targetWidth = 0;
    unsigned targetHeight = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    bool reduceWhenDecoding = false;
    bool smoothReducing = false;
    bool upright = true;

    bool operator==(const DisplayDecodeSettings&) const = default;
};

} // namespace orvan::picture
