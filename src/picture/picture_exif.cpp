#include "picture/picture_exif.h"

namespace orvan::picture {

// The EXIF reader is not part of the build yet: no thumbnail, and the file date as the text.

std::optional<std::vector<std::uint8_t>> embeddedThumbnail(const std::string&)
{
    return std::nullopt;
}

InformationTexts overlayTexts(const std::string&, const std::string& fileDate)
{
    return { fileDate, fileDate };
}

std::string tooltipText(const std::string&, const std::string& fileDate)
{
    return fileDate;
}

} // namespace orvan::picture
