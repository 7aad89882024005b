#pragma once

#include <cstdint>
#include <string>

namespace orvan::exif {

class ExifReader;

// What the short information texts of one picture are built from. The picture pipeline fills it
// when it loads a file (from the reader's summary and the file's own facts) and keeps the texts.
struct PictureInfo {
    std::string filePath;
    std::int32_t shutterDenominator = 0;
    double exposureTime = 0.0;
    double aperture = 0.0;
    double fNumber = 0.0;
    double subjectDistance = 0.0;
    // The date taken when the camera stored one, else the file date.
    std::string dateText;
    std::uint32_t pixelWidth = 0;
    std::uint32_t pixelHeight = 0;
    std::uint64_t fileSize = 0;
};

// Fills the info from a reader whose ReadSummary() has run; width and height are the size in the
// JPEG frame header, else the EXIF pixel dimensions, which the picture pipeline may replace by
// the decoded size.
PictureInfo MakePictureInfo(const ExifReader& reader, std::string filePath);

} // namespace orvan::exif
