#pragma once

#include "exif/tiff_block.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orvan::exif {

// A camera maker note inside the TIFF block, with the make and model that the report walk read
// before it. The decoders write their lines into the report they are given.
struct MakerNote {
    const TiffBlock& block;
    std::string_view make;
    std::string_view model;
    std::uint64_t position = 0;
    std::uint64_t length = 0;
};

// Writes the maker note's heading and, when a decoder fits the camera, its lines. False when the
// maker note was not decoded; the caller then shows its raw characters.
bool DecodeMakerNote(const MakerNote& note, std::string& report);

bool DecodeNikonD1(const MakerNote& note, std::string& report);
bool DecodeCoolpixType1(const MakerNote& note, std::string& report);
bool DecodeCoolpixE990(const MakerNote& note, std::string& report);
bool DecodeCasioQV(const MakerNote& note, std::string& report);

} // namespace orvan::exif
