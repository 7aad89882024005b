#pragma once

#include "exif/ifd_entry.h"
#include "exif/maker_note.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace orvan::exif {

// One value of a maker-note field and the text shown for it.
struct ValueText {
    std::int32_t value;
    const char* text;
};

// The text of value in table; empty when it is not listed (the line then shows the label alone).
std::string LookupValueText(std::span<const ValueText> table, std::int32_t value);

// A row of a decoder's table: the entries with this tag and type give one line. The value text
// comes from render when it is set, else from values looked up with the field's first 16-bit
// value. render may return no text, and the entry then gives no line at all.
struct MakerNoteField {
    std::uint16_t tag;
    std::uint16_t type;
    // No label: the line holds the value text alone.
    const char* label;
    std::span<const ValueText> values;
    std::optional<std::string> (*render)(const MakerNote&, const IfdEntry&) = nullptr;
};

// Where a decoder's values are read: at the entry's value or offset, or always in the entry itself.
enum class ValuePlace { AsStored, InEntry };

// Walks the maker-note IFD at ifdPos and writes a line for each entry that fields describe. False,
// with nothing written, when the IFD's entry count is out of range.
bool DecodeMakerNoteFields(const MakerNote& note, std::uint64_t ifdPos,
    std::span<const MakerNoteField> fields, ValuePlace place, std::string& report);

// A Nikon text value: every byte of the count shown, leading blanks dropped; none when blank.
std::optional<std::string> NikonText(const MakerNote& note, const IfdEntry& entry);

// The texts of the entry's rationals (unsigned), joined without separator.
std::string JoinRationals(const MakerNote& note, const IfdEntry& entry,
    std::string (*text)(std::uint16_t tag, std::uint32_t n, std::uint32_t d));

// The first 16-bit value of the entry, unsigned.
std::int32_t FirstShort(const MakerNote& note, const IfdEntry& entry);

} // namespace orvan::exif
