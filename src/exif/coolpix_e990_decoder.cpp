/*
 * Turns Nikon Coolpix E990 maker-note entries into text. Text entries go through NikonText,
 * rational entries go through JoinRationals with Number deciding how each pair reads, and the ISO
 * and focus-area entries have their own functions. DecodeCoolpixE990 walks the table from the
 * note's position with values taken as stored.
 */
#include "exif/maker_note.h"
#include "exif/maker_note_fields.h"
#include "exif/text_format.h"

namespace orvan::exif {

namespace {

// Shared by the table row and Number so that a 1:1 zoom reads "none".
constexpr std::uint16_t kDigitalZoom = 134;

constexpr ValueText kFocusPosition[] = {
    { 0, "Center" },
    { 1, "Top" },
    { 2, "Bottom" },
    { 3, "Left" },
    { 4, "Right" },
};

std::optional<std::string> IsoSetting(const MakerNote& note, const IfdEntry& entry)
{
    return Format("ISO %d", FirstShort(note, entry));
}

// A zero on either side gives "0", even for a 0/0 zoom. An equal pair on the zoom tag gives
// "none", and anything else gives the quotient: 3/2 reads "1.50".
std::string Number(std::uint16_t tag, std::uint32_t n, std::uint32_t d)
{
    if (n == 0 || d == 0)
        return "0";
    if (n == d && tag == kDigitalZoom)
        return "none";
    return Format("%.2f", static_cast<double>(n) / static_cast<double>(d));
}

std::optional<std::string> Numbers(const MakerNote& note, const IfdEntry& entry)
{
    return JoinRationals(note, entry, Number);
}

// The second byte of the value names the focus area. An inline value must lie inside the maker
// note, an offset value inside the block.
std::optional<std::string> FocusPosition(const MakerNote& note, const IfdEntry& entry)
{
    const std::uint64_t pos = entry.valuePosition + 1;
    // A value at the entry's position + 8 is held inside the entry itself. Failing the containment
    // check yields an empty string rather than no value.
    const bool inline_ = entry.valuePosition == entry.position + 8;
    const bool inside = inline_ ? pos < note.position + note.length : note.block.Contains(pos, 1);
    return inside ? LookupValueText(kFocusPosition, note.block.ByteAt(pos)) : std::string();
}

constexpr MakerNoteField kCoolpixE990Fields[] = {
    { 2, kShort, "ISO Setting", {}, IsoSetting },
    { 3, kAscii, "ColorMode", {}, NikonText },
    { 4, kAscii, "Quality", {}, NikonText },
    { 5, kAscii, "Whitebalance", {}, NikonText },
    { 6, kAscii, "Image Sharpening", {}, NikonText },
    { 7, kAscii, "Focus Mode", {}, NikonText },
    { 8, kAscii, "Flash Setting", {}, NikonText },
    { 15, kAscii, "ISO Selection", {}, NikonText },
    { 128, kAscii, "Image Adjustment", {}, NikonText },
    { 130, kAscii, "Adapter", {}, NikonText },
    { 133, kRational, "Manual Focus Distance", {}, Numbers },
    { kDigitalZoom, kRational, "Digital Zoom", {}, Numbers },
    { 136, kUndefined, "AF Focus Position", {}, FocusPosition },
};

} // namespace

// The E990 note has no header of its own, so the IFD starts at the note position.
bool DecodeCoolpixE990(const MakerNote& note, std::string& report)
{
    return DecodeMakerNoteFields(note, note.position, kCoolpixE990Fields, ValuePlace::AsStored, report);
}

} // namespace orvan::exif
