#pragma once

#include <QByteArray>
#include <QSize>

#include <cstdint>
#include <string>

// Exposure data of a sample picture, as a camera would record it.
struct Exposure {
    std::string make;
    std::string model;
    std::string taken; // "YYYY:MM:DD HH:MM:SS"
    std::uint32_t exposureNumerator = 1, exposureDenominator = 125; // seconds
    std::uint32_t fNumberTimes10 = 56;
    std::uint16_t iso = 200;
    std::uint16_t flash = 0;
    std::uint32_t focalLengthTimes10 = 85;
    std::uint32_t subjectDistanceCm = 350;
    QSize pixels;
};

// The body of an APP1 segment ("Exif\0\0" and a little-endian TIFF structure): IFD0 with the
// camera and resolution, the EXIF IFD with the exposure, and IFD1 describing the embedded JPEG
// thumbnail, which follows the IFDs.
QByteArray exifSegment(const Exposure& exposure, const QByteArray& thumbnailJpeg);
