/*
 * ExifReader gathers a picture's EXIF facts, either from a file path or from a file image in
 * memory. Both constructors set the file date from the earlier of the creation and modification
 * times. LoadBlock then copies the EXIF block into a TiffBlock and reads the frame size through
 * the same ByteSource. ReadSummary walks IFD0 and, through the EXIF pointer, the EXIF directory,
 * storing pixel size, date taken, orientation and exposure values. BuildReport walks again with
 * ReportWalk to build the full report text along with make and model. Reading the summary,
 * building the report and extracting the thumbnail all fail when Valid() is false.
 */
#include "exif/exif_reader.h"

#include "exif/byte_source.h"
#include "exif/exif_date.h"
#include "exif/exif_segment.h"
#include "exif/exif_tags.h"
#include "exif/ifd_entry.h"
#include "exif/ifd_walk.h"
#include "exif/report_walk.h"
#include "exif/text_format.h"
#include "exif/thumbnail.h"
#include "exif/value_format.h"
#include "resources/strings.h"

#include <cmath>
#include <fstream>
#include <new>
#include <optional>
#include <system_error>

namespace orvan::exif {

namespace {

// A camera date is "YYYY:MM:DD hh:mm:ss" and its terminating zero.
constexpr std::uint32_t kDateCount = 20;

// A rational as a quotient; none when the denominator is 0.
std::optional<double> ReadRational(const TiffBlock& block, const IfdEntry& entry)
{
    const bool isSigned = entry.Signed();
    // The denominator is read first, so a zero stops before the numerator is read.
    const std::int32_t d = block.ReadNumber(entry.valuePosition + 4, 4, isSigned);
    if (d == 0)
        return std::nullopt;
    const std::int32_t n = block.ReadNumber(entry.valuePosition, 4, isSigned);
    // Unsigned values above 2^31 keep their size.
    const auto wide = [isSigned](std::int32_t v) {
        // An unsigned 3000000000 read back as a negative int32 turns into 3e9 again, not a
        // negative quotient.
        return isSigned ? static_cast<double>(v) : static_cast<double>(static_cast<std::uint32_t>(v));
    };
    return wide(n) / wide(d);
}

} // namespace

ExifReader::ExifReader(const std::filesystem::path& path, DateFormatter formatter)
    : m_formatter(std::move(formatter))
    , m_language(resources::text(33026))
{
    // The report starts as the resource heading and stays that way when the file cannot be opened.
    m_report = resources::text(33038);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    // On failure, the size, the file date and the block are all left unset.
    if (error || !file)
        return;
    m_fileSize = size;
    SetFileDate(FileFacts { size, FileCreationTime(path), FileModificationTime(path) });
    // The source refers to the local stream, so it is used only inside this constructor.
    FileSource source(file, size);
    LoadBlock(source);
}

ExifReader::ExifReader(
    std::span<const std::uint8_t> fileImage, const FileFacts& facts, DateFormatter formatter)
    : m_formatter(std::move(formatter))
    , m_fileSize(facts.size)
    , m_language(resources::text(33026))
{
    m_report = resources::text(33038);
    SetFileDate(facts);
    MemorySource source(fileImage);
    LoadBlock(source);
}

void ExifReader::LoadBlock(ByteSource& source)
{
    if (std::optional<std::vector<std::uint8_t>> block = LoadExifBlock(source))
        m_block = TiffBlock(std::move(*block));
    // The frame size is read whether or not an EXIF block was found.
    if (const std::optional<FrameSize> frame = ReadFrameSize(source)) {
        m_frameWidth = frame->width;
        m_frameHeight = frame->height;
    }
}

void ExifReader::SetFileDate(const FileFacts& facts)
{
    // With neither time known, no file date text is set.
    if (const std::optional<DateTime> earlier = EarlierTime(facts.created, facts.modified))
        m_fileDate = FormatDisplayDate(*earlier, m_formatter);
}

bool ExifReader::ReadSummary()
{
    if (!Valid())
        return false;
    IfdWalk walk;
    // One IfdWalk serves IFD0 and the nested EXIF directory.
    return WalkSummaryIfd(m_block.Ifd0Offset(), walk);
}

bool ExifReader::WalkSummaryIfd(std::uint64_t pos, IfdWalk& walk)
{
    return walk.Walk(m_block, pos, [&](const IfdEntry& entry) {
        if (!entry.Readable())
            return true;
        if (entry.tag == kTagExifIfd)
            return WalkSummaryIfd(PointedOffset(m_block, entry), walk);
        // Only the main picture's directory speaks for the stored pixels.
        if (entry.tag == kTagOrientation && pos == m_block.Ifd0Offset())
            ReadOrientation(entry);
        // Every readable entry reaches here, the orientation entry included.
        ReadSummaryEntry(entry);
        return true;
    });
}

void ExifReader::ReadSummaryEntry(const IfdEntry& entry)
{
    switch (entry.tag) {
    case kTagPixelWidth:
        // Width and height are read unsigned from the entry's inline value, using the entry's own
        // type size.
        m_pixelWidth
            = static_cast<std::uint32_t>(m_block.ReadNumber(entry.position + 8, entry.TypeSize(), false));
        return;
    case kTagPixelHeight:
        m_pixelHeight
            = static_cast<std::uint32_t>(m_block.ReadNumber(entry.position + 8, entry.TypeSize(), false));
        return;
    case kTagDateTimeOriginal:
        ReadDateTaken(entry);
        return;
    default:
        break;
    }
    // Any other tag is tried as a rational; a zero denominator skips it.
    const std::optional<double> value = ReadRational(m_block, entry);
    if (!value)
        return;
    switch (entry.tag) {
    case kTagShutterSpeed:
        // An APEX shutter value v gives the denominator 2^v: v = 7 stores 128.
        m_shutterDenominator = WholePart(std::pow(2.0, *value));
        break;
    case kTagExposureTime:
        m_exposureTime = *value;
        break;
    case kTagAperture:
        m_aperture = ApexAperture(*value);
        break;
    case kTagFNumber:
        // F-numbers outside 0 to 50 are stored as 0.
        m_fNumber = *value > 0 && *value < 50 ? *value : 0.0;
        break;
    case kTagSubjectDistance:
        m_subjectDistance = *value;
        break;
    default:
        break;
    }
}

void ExifReader::ReadOrientation(const IfdEntry& entry)
{
    const int size = entry.TypeSize();
    // Only a single SHORT or LONG is accepted.
    if (entry.count != 1 || (entry.type != kShort && entry.type != kLong))
        return;
    const std::int32_t value = m_block.ReadNumber(entry.valuePosition, size, false);
    // A value of 0 or one above 0xFFFF becomes 0.
    m_orientation = value >= 1 && value <= 0xFFFF ? static_cast<std::uint16_t>(value) : 0;
}

void ExifReader::ReadDateTaken(const IfdEntry& entry)
{
    // Cleared first, so that a bad entry leaves no earlier date behind.
    m_dateTakenRaw.clear();
    m_dateTaken.clear();
    if (entry.count != kDateCount)
        return;
    std::string raw;
    // The 19 date characters, terminator excluded; control bytes, space and bytes of 0x80 and
    // above become spaces, which ReadInt skips.
    for (const std::uint8_t byte : m_block.Bytes(entry.valuePosition, kDateCount - 1))
        raw += byte <= 0x20 || byte >= 0x80 ? ' ' : static_cast<char>(byte);
    const std::optional<DateTime> date = ParseExifDate(raw);
    if (!date)
        return;
    m_dateTakenRaw = std::move(raw);
    m_dateTaken = FormatDisplayDate(*date, m_formatter);
}

bool ExifReader::BuildReport(bool rawMode)
{
    // Reset on each build, so the report never holds text from an earlier call.
    m_report = resources::text(33038);
    if (!Valid())
        return false;
    try {
        ReportText text;
        ReportWalk walk(m_block, rawMode, m_language, text);
        const bool ok = walk.WalkIfd(m_block.Ifd0Offset());
        // Lines are appended even when the walk returned false.
        m_report += text.lines;
        m_make = std::move(text.make);
        m_model = std::move(text.model);
        return ok;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool ExifReader::ExtractThumbnail(std::vector<std::uint8_t>& out) const
{
    return Valid() && exif::ExtractThumbnail(m_block, out);
}

} // namespace orvan::exif
