/*
 * Shared parts of the table-driven maker-note decoders. DecodeMakerNoteFields walks one maker-note
 * IFD, matches each entry to a field row by tag and type, and appends a padded label and the value
 * text to the report. The value text comes from the row's render function, or else from a lookup
 * of the entry's first 16-bit value in the row's table. The text, rational and short readers below
 * are what decoders plug into their rows.
 */
#include "exif/maker_note_fields.h"

#include "exif/text_format.h"

namespace orvan::exif {

namespace {

constexpr std::size_t kLabelWidth = 30;

const MakerNoteField* FindField(std::span<const MakerNoteField> fields, const IfdEntry& entry)
{
    for (const MakerNoteField& field : fields) {
        // Tag and type must both match, so an entry stored with a different type than the row
        // expects gives no line.
        if (field.tag == entry.tag && field.type == entry.type)
            return &field;
    }
    return nullptr;
}

} // namespace

std::string LookupValueText(std::span<const ValueText> table, std::int32_t value)
{
    for (const ValueText& row : table) {
        if (row.value == value)
            return row.text;
    }
    return {};
}

bool DecodeMakerNoteFields(const MakerNote& note, std::uint64_t ifdPos,
    std::span<const MakerNoteField> fields, ValuePlace place, std::string& report)
{
    const std::optional<int> count = ReadEntryCount(note.block, ifdPos);
    if (!count)
        return false;
    for (int i = 0; i < *count; ++i) {
        IfdEntry entry = ReadEntry(note.block, ifdPos, i);
        if (!entry.Readable())
            continue;
        const MakerNoteField* field = FindField(fields, entry);
        if (field == nullptr)
            continue;
        // InEntry makes even values over 4 bytes be read from the entry's own value field instead
        // of the stored offset.
        if (place == ValuePlace::InEntry)
            entry.valuePosition = entry.position + 8;
        const std::optional<std::string> value = field->render
            ? field->render(note, entry)
            : LookupValueText(field->values, FirstShort(note, entry));
        // A render that returns no value drops the whole line, label included. An empty string
        // still prints the label.
        if (!value)
            continue;
        if (field->label != nullptr)
            report += "  " + PadRight(field->label, kLabelWidth);
        report += *value;
        report += "\r\n";
    }
    return true;
}

std::optional<std::string> NikonText(const MakerNote& note, const IfdEntry& entry)
{
    std::string text;
    for (const std::uint8_t byte : note.block.Bytes(entry.valuePosition, entry.count))
        text += byte <= 0x20 || byte >= 0x80 ? ' ' : static_cast<char>(byte);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    return text.substr(first);
}

std::string JoinRationals(const MakerNote& note, const IfdEntry& entry,
    std::string (*text)(std::uint16_t tag, std::uint32_t n, std::uint32_t d))
{
    std::string joined;
    const std::uint64_t count = entry.VisitableCount(note.block);
    for (std::uint64_t i = 0; i < count; ++i) {
        // Each rational is two unsigned 4-byte values, numerator then denominator, so values lie 8
        // bytes apart.
        const std::uint64_t pos = entry.valuePosition + 8 * i;
        joined += text(entry.tag, static_cast<std::uint32_t>(note.block.ReadNumber(pos, 4, false)),
            static_cast<std::uint32_t>(note.block.ReadNumber(pos + 4, 4, false)));
    }
    return joined;
}

std::int32_t FirstShort(const MakerNote& note, const IfdEntry& entry)
{
    return note.block.ReadNumber(entry.valuePosition, 2, false);
}

} // namespace orvan::exif
