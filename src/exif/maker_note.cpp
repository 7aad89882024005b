/*
 * Picks a decoder for a maker note by the exact make and model strings, after it has written a
 * heading line built from them. Each decoder is matched on make and model together; a make alone
 * selects none. Without a match the function returns false once the heading has been written.
 */
#include "exif/maker_note.h"

#include <array>
#include <string_view>

namespace orvan::exif {

namespace {

constexpr std::string_view kNikonCorporation = "NIKON CORPORATION";
// The D1 writes its model with a trailing blank.
constexpr std::string_view kNikonD1 = "NIKON D1 ";
constexpr std::array<std::string_view, 6> kCoolpixType1Models
    = { "E700", "E800", "E900", "E900S", "E910", "E950" };

std::string Heading(std::string_view make, std::string_view model)
{
    // The heading is the model alone for the long make string or the listed model. For the two
    // short make strings it is the make, a blank and the model. For any other make it is the model
    // alone.
    if (make == kNikonCorporation || model == kNikonD1)
        return std::string(model);
    if (make == "NIKON" || make == "CASIO")
        return std::string(make) + " " + std::string(model);
    return std::string(model);
}

bool IsCoolpixType1(std::string_view model)
{
    for (const std::string_view candidate : kCoolpixType1Models) {
        if (model == candidate)
            return true;
    }
    return false;
}

} // namespace

bool DecodeMakerNote(const MakerNote& note, std::string& report)
{
    report += Heading(note.make, note.model);
    report += "\r\n";
    // All comparisons are exact and case-sensitive, so a model string with extra characters
    // matches no decoder, except the one matched by its prefix.
    if (note.make == "NIKON" && note.model == "E990")
        return DecodeCoolpixE990(note, report);
    if (note.make == "NIKON" && IsCoolpixType1(note.model))
        return DecodeCoolpixType1(note, report);
    if (note.make == "CASIO" && note.model.starts_with("QV-"))
        return DecodeCasioQV(note, report);
    if (note.make == kNikonCorporation && note.model == kNikonD1)
        return DecodeNikonD1(note, report);
    // Lines up the raw text that follows under the heading.
    report += "       ";
    return false;
}

} // namespace orvan::exif
