/*
 * Renders the entries of a TIFF block as a text report of padded label and value lines, descending
 * into the Exif and GPS sub-IFDs where their pointer entries stand. WalkIfd hands each entry to
 * WalkEntry through an IfdWalk. WalkEntry writes the label and dispatches on the entry type to the
 * Append methods, which all write into the shared ReportText. Make and Model are kept as they are
 * rendered, so that a maker-note entry walked after them is decoded for that camera. Raw mode adds
 * tag numbers, lengths and stored numbers, and shows the maker note as hex.
 */
#include "exif/report_walk.h"

#include "exif/exif_tag_labels.h"
#include "exif/exif_tags.h"
#include "exif/maker_note.h"
#include "exif/text_format.h"
#include "exif/value_format.h"

#include <optional>

namespace orvan::exif {

namespace {

// Labels are padded to this many characters, so the " : " separators line up in one column.
constexpr std::size_t kLabelWidth = 26;
// Far beyond any camera's report; a block built to multiply its values fails instead of growing
// the text by gigabytes.
constexpr std::size_t kMaxReportBytes = 1 << 20;
// The character code in front of a user comment.
constexpr std::uint64_t kCommentCodeLength = 8;

// Control bytes, the blank and every byte from 0x80 up become a blank, so camera text never adds
// line breaks or invalid UTF-8 to the report.
char Printable(std::uint8_t byte)
{
    return byte <= 0x20 || byte >= 0x80 ? ' ' : static_cast<char>(byte);
}

// The count minus the terminating zero (or the maker note's last byte), never below 0.
std::uint64_t CountWithoutLast(const IfdEntry& entry)
{
    // A count of 5 gives 4 bytes. A count of 0 gives 0 instead of wrapping to a huge unsigned
    // length.
    return entry.count > 0 ? entry.count - 1 : 0;
}

} // namespace

ReportWalk::ReportWalk(const TiffBlock& block, bool rawMode, std::string_view language, ReportText& out)
    : m_block(block)
    , m_rawMode(rawMode)
    , m_language(language)
    , m_out(out)
{
}

bool ReportWalk::WalkIfd(std::uint64_t pos)
{
    return m_walk.Walk(m_block, pos, [this](const IfdEntry& entry) { return WalkEntry(entry); });
}

bool ReportWalk::WalkEntry(const IfdEntry& entry)
{
    std::string& lines = m_out.lines;
    // The size is checked before each entry, so the text can exceed the limit only by the last
    // entry written. The false is handed back to the walk as this entry's result.
    if (lines.size() > kMaxReportBytes)
        return false;
    // An entry that cannot be read adds nothing but, in raw mode, a blank line.
    if (!entry.Readable()) {
        if (m_rawMode)
            lines += "\r\n";
        return true;
    }
    if (m_rawMode)
        lines += Format("[0x%04x]   ", entry.tag);
    if (entry.tag == kTagExifIfd || entry.tag == kTagGpsIfd) {
        if (m_rawMode)
            lines += "\r\n";
        // The sub-IFD's result becomes this entry's result, so a malformed Exif or GPS IFD makes
        // the whole walk report false.
        return WalkIfd(PointedOffset(m_block, entry));
    }
    const std::optional<std::string_view> label = FindTagLabel(entry.tag, m_language);
    // Entries with no label in this language are left out of the report; raw mode still ends the
    // tag number it already wrote.
    if (!label) {
        if (m_rawMode)
            lines += "\r\n";
        return true;
    }
    lines += PadRight(*label, kLabelWidth);
    lines += " : ";
    AppendValue(entry);
    lines += "\r\n";
    return true;
}

void ReportWalk::AppendValue(const IfdEntry& entry)
{
    switch (entry.type) {
    case kAscii:
        AppendAscii(entry);
        break;
    case kUndefined:
        AppendUndefined(entry);
        break;
    default:
        AppendNumbers(entry);
        break;
    }
}

void ReportWalk::AppendAscii(const IfdEntry& entry)
{
    std::string text;
    for (const std::uint8_t byte : m_block.Bytes(entry.valuePosition, CountWithoutLast(entry)))
        text += Printable(byte);
    m_out.lines += text;
    // Make and model are stored in the same printable form as the report line. AppendMakerNote
    // reads them later, so they must be walked before the maker note.
    if (entry.tag == kTagMake)
        m_out.make = std::move(text);
    else if (entry.tag == kTagModel)
        m_out.model = std::move(text);
}

void ReportWalk::AppendUndefined(const IfdEntry& entry)
{
    std::string& lines = m_out.lines;
    if (m_rawMode)
        lines += Format("[len=%u] ", entry.count);
    if (entry.tag == kTagMakerNote) {
        AppendMakerNote(entry);
        return;
    }
    if (entry.tag == kTagUserComment) {
        lines += '"';
        // Example: count 20 skips the 8 code bytes and shows 11 bytes, leaving out the last one. A
        // count of 9 or less shows just the empty quotes.
        if (entry.count > kCommentCodeLength + 1) {
            for (const std::uint8_t byte :
                m_block.Bytes(entry.valuePosition + kCommentCodeLength, entry.count - kCommentCodeLength - 1))
                lines += Printable(byte);
        }
        lines += '"';
        return;
    }
    // Versions are stored as the digits' values: 0, 2, 1, 0 reads as "0" "2" "1" "0".
    for (const std::uint8_t byte : m_block.Bytes(entry.valuePosition, entry.count)) {
        // Bytes below 0x20 shift into the digits and letters. Bytes from 0x80 shift by 0x30 too,
        // and values that wrap past 0xFF fall below 0x20 and show as a blank: 0xE0 becomes 0x10,
        // then a blank. 0x90 becomes 0xC0, written as its two UTF-8 bytes.
        const bool control = byte < 0x20 || byte >= 0x80;
        const auto shown = static_cast<std::uint8_t>(control ? byte + 0x30 : byte);
        lines += '"';
        if (shown < 0x20)
            lines += ' ';
        else
            AppendLatin1(lines, shown);
        lines += "\" ";
    }
}

void ReportWalk::AppendMakerNote(const IfdEntry& entry)
{
    std::string& lines = m_out.lines;
    const std::uint64_t length = CountWithoutLast(entry);
    if (m_rawMode) {
        for (const std::uint8_t byte : m_block.Bytes(entry.valuePosition, length))
            lines += Format("%02x,", byte);
        return;
    }
    // The decoder gets the make and model rendered so far. When it cannot handle the note, the
    // printable text of the note is shown instead.
    const MakerNote note { m_block, m_out.make, m_out.model, entry.valuePosition, length };
    if (DecodeMakerNote(note, lines))
        return;
    lines += '"';
    bool inGap = false;
    for (const std::uint8_t byte : m_block.Bytes(entry.valuePosition, length)) {
        // Runs of unprintable bytes collapse to one blank: "AB\0\0\0C" is shown as "AB C".
        const bool printable = byte >= 0x20 && byte <= 0x7F;
        if (printable)
            lines += static_cast<char>(byte);
        else if (!inGap)
            lines += ' ';
        inGap = !printable;
    }
    lines += '"';
}

void ReportWalk::AppendNumbers(const IfdEntry& entry)
{
    // Only as many components as VisitableCount allows are formatted.
    const std::uint64_t count = entry.VisitableCount(m_block);
    const bool isRational = entry.type == kRational || entry.type == kSignedRational;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (isRational) {
            // A rational component is 8 bytes: numerator at pos, denominator at pos + 4, both
            // signed only for the signed type.
            const std::uint64_t pos = entry.valuePosition + 8 * i;
            const bool isSigned = entry.type == kSignedRational;
            m_out.lines += FormatRationalValue(entry.tag, m_block.ReadNumber(pos, 4, isSigned),
                m_block.ReadNumber(pos + 4, 4, isSigned), m_rawMode);
        } else {
            // Integer components are TypeSize() bytes apart and are read with the entry's own
            // signedness.
            const int size = entry.TypeSize();
            m_out.lines += FormatIntegerValue(entry.tag,
                m_block.ReadNumber(entry.valuePosition + size * i, size, entry.Signed()), m_rawMode);
        }
    }
}

} // namespace orvan::exif
