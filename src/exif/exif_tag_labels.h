#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvan::exif {

// The report labels of the EXIF tags, German and English. Tags without a row give no report line.
struct ExifTagLabel {
    std::uint16_t tag;
    std::string_view german;
    std::string_view english;
};

// The label of tag in the language: "de" gives the German column, any other code the English one.
std::optional<std::string_view> FindTagLabel(std::uint16_t tag, std::string_view language);

} // namespace orvan::exif
