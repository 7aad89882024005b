/*
 * Turns the older Coolpix maker-note entries into text. The note begins with a kHeaderLength
 * header, so DecodeCoolpixType1 starts the field walk that far past the note position. Table rows
 * map codes through value tables, and rational rows go through Numbers, where Number treats the
 * focus and zoom tags specially.
 */
#include "exif/maker_note.h"
#include "exif/maker_note_fields.h"
#include "exif/text_format.h"

namespace orvan::exif {

namespace {

// Tags that Number tests to choose its special texts.
constexpr std::uint16_t kFocus = 8;
constexpr std::uint16_t kDigitalZoom = 10;
// The maker note starts with a header of its own before the IFD.
constexpr std::uint64_t kHeaderLength = 8;

constexpr ValueText kColorMode[] = { { 1, "Color" }, { 2, "Monochrome" } };
constexpr ValueText kImageAdjustment[] = {
    { 0, "Normal" },
    { 1, "Bright+" },
    { 2, "Bright-" },
    { 3, "Contrast+" },
    { 4, "Contrast-" },
};
constexpr ValueText kCcdSensitivity[]
    = { { 0, "ISO 80" }, { 2, "ISO 160" }, { 4, "ISO 320" }, { 5, "ISO 100" } };
constexpr ValueText kWhiteBalance[] = {
    { 0, "Auto" },
    { 1, "Preset" },
    { 2, "Daylight" },
    { 3, "Incandescense" },
    { 4, "Fluorescence" },
    { 5, "Cloudy" },
    { 6, "SpeedLight" },
};
constexpr ValueText kConverter[] = { { 1, "Fisheye used" } };

// A zero numerator gives "none" for zoom, "infinte" for a 0/0 focus and "0" otherwise. A zero
// denominator gives "infinte" for focus and "0" otherwise, and a normal pair gives the quotient:
// 35/10 reads "3.50".
std::string Number(std::uint16_t tag, std::uint32_t n, std::uint32_t d)
{
    if (n == 0) {
        if (tag == kDigitalZoom)
            return "none";
        return tag == kFocus && d == 0 ? "infinte" : "0";
    }
    if (d == 0)
        return tag == kFocus ? "infinte" : "0";
    return Format("%.2f", static_cast<double>(n) / static_cast<double>(d));
}

std::optional<std::string> Numbers(const MakerNote& note, const IfdEntry& entry)
{
    return JoinRationals(note, entry, Number);
}

constexpr MakerNoteField kCoolpixType1Fields[] = {
    { 4, kShort, "Color Mode", kColorMode },
    { 5, kShort, "Image Adjustment", kImageAdjustment },
    { 6, kShort, "CCD Sensitivity", kCcdSensitivity },
    { 7, kShort, "White balance", kWhiteBalance },
    { kFocus, kRational, "Focus", {}, Numbers },
    { 9, kRational, nullptr, {}, Numbers },
    { kDigitalZoom, kRational, "Digital Zoom", {}, Numbers },
    { 11, kShort, "Converter", kConverter },
};

} // namespace

bool DecodeCoolpixType1(const MakerNote& note, std::string& report)
{
    return DecodeMakerNoteFields(
        note, note.position + kHeaderLength, kCoolpixType1Fields, ValuePlace::AsStored, report);
}

} // namespace orvan::exif
