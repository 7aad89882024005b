/*
 * Turns Casio QV maker-note entries into text. Each row of kCasioQvFields pairs a tag and stored
 * type with a label and either a value table or a formatting function. DecodeCasioQV hands the
 * rows to DecodeMakerNoteFields, starting at the note's own position with no header skipped.
 * ObjectDistance, DigitalZoomLong and CcdSensitivity cover the values that a plain table lookup
 * cannot.
 */
#include "exif/maker_note.h"
#include "exif/maker_note_fields.h"
#include "exif/text_format.h"

namespace orvan::exif {

namespace {

// Value-to-text tables searched by LookupValueText for the rows that name them.
constexpr ValueText kRecordingMode[] = {
    { 1, "single Shutter" },
    { 2, "Panorama" },
    { 3, "Night Scene" },
    { 4, "Portrait" },
    { 5, "Landscape" },
};
constexpr ValueText kQuality[] = { { 1, "Economy" }, { 2, "Normal" }, { 3, "Fine" } };
constexpr ValueText kFocusingMode[] = {
    { 2, "Macro" },
    { 3, "Auto Focus" },
    { 4, "Manual Focus" },
    { 5, "Infinity" },
};
constexpr ValueText kFlashMode[] = { { 1, "Auto" }, { 2, "On" }, { 3, "Off" }, { 4, "Red Eye Reduction" } };
constexpr ValueText kFlashIntensity[] = { { 11, "Weak" }, { 13, "Normal" }, { 15, "Strong" } };
constexpr ValueText kWhiteBalance[] = {
    { 1, "Auto" },
    { 2, "Tungsten" },
    { 3, "Daylight" },
    { 4, "Fluorescent" },
    { 5, "Shade" },
    { 129, "Manual" },
};
constexpr ValueText kDigitalZoom[] = { { 0x10000, "Off" }, { 0x10001, "2X Digital Zoom" } };
constexpr ValueText kNormalSoftHard[] = { { 0, "Normal" }, { 1, "Soft" }, { 2, "Hard" } };
constexpr ValueText kNormalLowHigh[] = { { 0, "Normal" }, { 1, "Low" }, { 2, "High" } };
// The CCD sensitivity table used for every model except the QV-3000.
constexpr ValueText kCcdSensitivity[] = { { 80, "Normal" }, { 100, "High" } };
// The QV-3000 states its sensitivity as an exposure step.
constexpr ValueText kCcdSensitivityQv3000[]
    = { { 64, "Normal" }, { 125, "+1.0" }, { 250, "+2.0" }, { 244, "+3.0" } };

std::optional<std::string> ObjectDistance(const MakerNote& note, const IfdEntry& entry)
{
    // Read as a signed 4-byte number times 0.001 with two decimals: a stored 1500 prints as "1.50
    // m".
    return Format("%.2f m", note.block.ReadNumber(entry.valuePosition, 4, true) * 0.001);
}

// The zoom states are 32-bit numbers: they are read whole when the camera stores them as a LONG.
std::optional<std::string> DigitalZoomLong(const MakerNote& note, const IfdEntry& entry)
{
    // Read unsigned, so the whole 32-bit value is compared with the table.
    return LookupValueText(kDigitalZoom, note.block.ReadNumber(entry.valuePosition, 4, false));
}

std::optional<std::string> CcdSensitivity(const MakerNote& note, const IfdEntry& entry)
{
    // The model prefix picks the table: on a QV-3000 the value 125 reads "+1.0", while on other
    // models 100 reads "High".
    const bool qv3000 = note.model.starts_with("QV-3000");
    const std::span<const ValueText> table = qv3000 ? std::span<const ValueText>(kCcdSensitivityQv3000)
                                                    : std::span<const ValueText>(kCcdSensitivity);
    return LookupValueText(table, FirstShort(note, entry));
}

// Rows with an empty table carry a function instead; tag 10 has one row for a SHORT and one for a
// LONG value.
constexpr MakerNoteField kCasioQvFields[] = {
    { 1, kShort, "Recording mode", kRecordingMode },
    { 2, kShort, "Quality", kQuality },
    { 3, kShort, "Focusing Mode", kFocusingMode },
    { 4, kShort, "Flash Mode", kFlashMode },
    { 5, kShort, "Flash Intensity", kFlashIntensity },
    { 6, kLong, "Object distance", {}, ObjectDistance },
    { 7, kShort, "White Balance", kWhiteBalance },
    { 10, kShort, "Digital Zoom", kDigitalZoom },
    { 10, kLong, "Digital Zoom", {}, DigitalZoomLong },
    { 11, kShort, "Sharpness", kNormalSoftHard },
    { 12, kShort, "Contrast", kNormalLowHigh },
    { 13, kShort, "Saturation", kNormalLowHigh },
    { 20, kShort, "CCD Sensitivity", {}, CcdSensitivity },
};

} // namespace

bool DecodeCasioQV(const MakerNote& note, std::string& report)
{
    return DecodeMakerNoteFields(note, note.position, kCasioQvFields, ValuePlace::InEntry, report);
}

} // namespace orvan::exif
