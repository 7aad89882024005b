#pragma once

#include "exif/date_formatter.h"
#include "exif/tiff_block.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvan::exif {

class ByteSource;
struct IfdEntry;
class IfdWalk;

// What the caller knows about a file whose bytes it hands over in memory. The times are local;
// the file date shown is the earlier of the two that are known.
struct FileFacts {
    std::uint64_t size = 0;
    std::optional<DateTime> created;
    std::optional<DateTime> modified;
};

// Reads the EXIF block of one JPEG file: the exposure summary, the EXIF report and the embedded
// thumbnail. Made for one file and one question, then thrown away; owns its copy of the block.
// Only the JPEG markers up to the start of scan are looked at, never the picture data.
class ExifReader {
public:
    // Reads the file's size and date and its EXIF segment. A file that cannot be read leaves the
    // reader invalid with every field empty.
    ExifReader(const std::filesystem::path& path, DateFormatter formatter);
    // The same over a whole file image already in memory (the span need not outlive the reader).
    ExifReader(std::span<const std::uint8_t> fileImage, const FileFacts& facts, DateFormatter formatter);

    // Fills the summary fields from IFD0 and the Exif IFD. False when the reader is invalid or an
    // IFD is malformed.
    bool ReadSummary();

    // Builds the EXIF report. rawMode adds tag numbers and raw values (the user holds Ctrl).
    // False when the reader is invalid or the walk fails; the report must then be discarded.
    bool BuildReport(bool rawMode = false);
    std::string GetReport() const { return m_report; }

    // Copies the embedded thumbnail JPEG stream into out. False (out untouched) when there is none.
    bool ExtractThumbnail(std::vector<std::uint8_t>& out) const;

    // Language of the report labels: "de" gives the German column, anything else the English one.
    // Starts as the program's language.
    void SetLanguage(std::string code) { m_language = std::move(code); }

    bool Valid() const { return m_block.HasByteOrder(); }
    std::uint32_t PixelWidth() const { return m_pixelWidth; }
    std::uint32_t PixelHeight() const { return m_pixelHeight; }
    // How the stored pixels are to be turned or mirrored for showing, as IFD0 states it (1 to 8
    // when valid); 0 when the block states none.
    std::uint16_t Orientation() const { return m_orientation; }
    // The size in the JPEG frame header, 0 × 0 when the header has none.
    std::uint32_t FrameWidth() const { return m_frameWidth; }
    std::uint32_t FrameHeight() const { return m_frameHeight; }
    // Shutter speed as 1/n seconds; 0 when not stored.
    std::int32_t ShutterDenominator() const { return m_shutterDenominator; }
    double ExposureTime() const { return m_exposureTime; }
    double Aperture() const { return m_aperture; }
    double FNumber() const { return m_fNumber; }
    double SubjectDistance() const { return m_subjectDistance; }
    const std::string& DateTakenRaw() const { return m_dateTakenRaw; }
    const std::string& DateTaken() const { return m_dateTaken; }
    std::uint64_t FileSize() const { return m_fileSize; }
    const std::string& FileDate() const { return m_fileDate; }
    const std::string& Make() const { return m_make; }
    const std::string& Model() const { return m_model; }

    // The bounded reading primitive over the TIFF block, in its byte order.
    std::int32_t ReadNumber(std::uint64_t pos, int size, bool isSigned) const
    {
        return m_block.ReadNumber(pos, size, isSigned);
    }

private:
    void LoadBlock(ByteSource& source);
    void SetFileDate(const FileFacts& facts);
    bool WalkSummaryIfd(std::uint64_t pos, IfdWalk& walk);
    void ReadSummaryEntry(const IfdEntry& entry);
    void ReadOrientation(const IfdEntry& entry);
    void ReadDateTaken(const IfdEntry& entry);

    DateFormatter m_formatter;
    std::uint32_t m_pixelWidth = 0;
    std::uint32_t m_pixelHeight = 0;
    std::uint16_t m_orientation = 0;
    std::uint32_t m_frameWidth = 0;
    std::uint32_t m_frameHeight = 0;
    std::int32_t m_shutterDenominator = 0;
    double m_exposureTime = 0.0;
    double m_aperture = 0.0;
    double m_fNumber = 0.0;
    double m_subjectDistance = 0.0;
    std::string m_dateTakenRaw;
    std::string m_dateTaken;
    std::uint64_t m_fileSize = 0;
    std::string m_fileDate;
    std::string m_report;
    std::string m_make;
    std::string m_model;
    std::string m_language;
    TiffBlock m_block;
};

} // namespace orvan::exif
