/*
 * Decodes one camera model's maker note, laid out as a plain IFD, through the shared field-table
 * machinery. The table maps eight text tags to the blank-trimming text reader. It maps two tags to
 * the renderers here: one for the ISO value and one for a lens description built from four
 * rationals. Values are read where the entries place them, which is at the stored offset when they
 * exceed 4 bytes.
 */
#include "exif/maker_note.h"
#include "exif/maker_note_fields.h"
#include "exif/text_format.h"

namespace orvan::exif {

namespace {

std::optional<std::string> IsoSetting(const MakerNote& note, const IfdEntry& entry)
{
    // The camera stores two SHORTs, the ISO value second; read as one big-endian LONG that is the value.
    return Format("ISO %d", note.block.ReadNumber(entry.position + 8, 4, false));
}

// Shortest and longest focal length, then the largest aperture at each of them.
std::optional<std::string> LensType(const MakerNote& note, const IfdEntry& entry)
{
    const auto component = [&](int index, bool numerator) {
        return static_cast<std::uint32_t>(
            note.block.ReadNumber(entry.valuePosition + 8 * index + (numerator ? 0 : 4), 4, false));
    };
    const auto focalLength = [&](int index) {
        const std::uint32_t d = component(index, false);
        // Focal lengths divide as integers, so 35/2 gives 17. A zero denominator gives 0 instead
        // of dividing.
        return d == 0 ? 0u : component(index, true) / d;
    };
    const auto aperture = [&](int index) {
        const std::uint32_t d = component(index, false);
        return d == 0 ? 0.0f : static_cast<float>(component(index, true)) / static_cast<float>(d);
    };
    const unsigned shortest = focalLength(0);
    const unsigned longest = focalLength(1);
    const float wide = aperture(2);
    const float tele = aperture(3);
    // Any missing part gives an empty string, which still prints the label with no value.
    if (shortest == 0 || longest == 0 || wide == 0.0f || tele == 0.0f)
        return std::string();
    // Example: 24/1, 120/1, 35/10 and 56/10 give "24-120mm F3.5-5.6". With 50/1 twice and 18/10 as
    // the wide aperture, the result is "50mm F1.8".
    if (shortest == longest)
        return Format("%umm F%.1f", shortest, wide);
    if (wide == tele)
        return Format("%u-%umm F%.1f", shortest, longest, wide);
    return Format("%u-%umm F%.1f-%.1f", shortest, longest, wide, tele);
}

// Rows match on type as well: an ISO entry not stored as SHORT, or a lens entry not stored as
// RATIONAL, is skipped.
constexpr MakerNoteField kNikonD1Fields[] = {
    { 2, kShort, "ISO Setting", {}, IsoSetting },
    { 3, kAscii, "Color", {}, NikonText },
    { 4, kAscii, "Type", {}, NikonText },
    { 5, kAscii, "Whitebalance", {}, NikonText },
    { 6, kAscii, "Image Sharpening", {}, NikonText },
    { 7, kAscii, "Focus Mode", {}, NikonText },
    { 8, kAscii, "Flash Setting", {}, NikonText },
    { 9, kAscii, "Flash Type", {}, NikonText },
    { 129, kAscii, "Tone comp", {}, NikonText },
    { 132, kRational, "Lens type", {}, LensType },
};

} // namespace

bool DecodeNikonD1(const MakerNote& note, std::string& report)
{
    // The maker note's IFD starts at the note's first byte, so note.position serves as the IFD
    // position itself.
    return DecodeMakerNoteFields(note, note.position, kNikonD1Fields, ValuePlace::AsStored, report);
}

} // namespace orvan::exif
