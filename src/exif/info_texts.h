#pragma once

#include "exif/picture_info.h"

#include <string>

namespace orvan::exif {

// The two forms of the text drawn over the large picture: the date alone, and the date with the
// file name and the exposure lines. Lines are separated by "\n".
struct OverlayTexts {
    std::string first;
    std::string second;
};

OverlayTexts BuildOverlayText(const PictureInfo& info);

// The tooltip of a thumbnail in the heading strip: name, exposure settings, size and date.
std::string BuildTooltipText(const PictureInfo& info);

} // namespace orvan::exif
