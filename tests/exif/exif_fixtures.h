#pragma once

#include "exif/exif_reader.h"
#include "exif/text_format.h"
#include "exif/tiff_builder.h"

#include <cstdint>
#include <vector>

namespace orvan::exif::test {

// A date text that does not depend on the machine's locale.
inline DateFormatter FixedFormatter()
{
    return [](const DateTime& d) { return Format("%04d-%02d-%02d", d.year, d.month, d.day); };
}

// A reader over a JPEG file image holding the block as its EXIF segment.
inline ExifReader ReaderFor(const std::vector<std::uint8_t>& block, std::uint64_t fileSize = 1000)
{
    const std::vector<std::uint8_t> file = JpegFile({ ExifSegment(block) });
    return ExifReader(file, FileFacts { fileSize, std::nullopt, std::nullopt }, FixedFormatter());
}

// The report after the heading, or "<failed>" when the walk failed.
inline std::string ReportLines(ExifReader& reader, bool rawMode = false)
{
    if (!reader.BuildReport(rawMode))
        return "<failed>";
    const std::string report = reader.GetReport();
    const std::string heading = "------------------------------------------\r\n";
    return report.substr(report.find(heading) + heading.size());
}

} // namespace orvan::exif::test
