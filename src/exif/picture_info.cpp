/*
 * Builds one PictureInfo from an ExifReader's summary values and the file path, choosing the date
 * taken over the file date and the frame header's size over the EXIF pixel size.
 */
#include "exif/picture_info.h"

#include "exif/exif_reader.h"

#include <utility>

namespace orvan::exif {

PictureInfo MakePictureInfo(const ExifReader& reader, std::string filePath)
{
    PictureInfo info;
    info.filePath = std::move(filePath);
    info.shutterDenominator = reader.ShutterDenominator();
    info.exposureTime = reader.ExposureTime();
    info.aperture = reader.Aperture();
    info.fNumber = reader.FNumber();
    info.subjectDistance = reader.SubjectDistance();
    // A picture with no date taken shows the file date, so dateText is empty only when both are
    // empty.
    info.dateText = reader.DateTaken().empty() ? reader.FileDate() : reader.DateTaken();
    // The picture's own header wins over what the camera wrote into the EXIF block.
    const bool framed = reader.FrameWidth() != 0 && reader.FrameHeight() != 0;
    // Both frame dimensions must be nonzero; a frame header with only one of them set falls back
    // to the EXIF pair for width and height alike.
    info.pixelWidth = framed ? reader.FrameWidth() : reader.PixelWidth();
    info.pixelHeight = framed ? reader.FrameHeight() : reader.PixelHeight();
    info.fileSize = reader.FileSize();
    return info;
}

} // namespace orvan::exif
