/*
 * Names the tag numbers the reader compares against, so the code uses names instead of bare
 * numbers.
 */
#pragma once

#include <cstdint>

namespace orvan::exif {

// The EXIF tags the reader itself acts on.
enum ExifTag : std::uint16_t {
    // The enumerators are not in numeric order (259 follows 272), so nothing may rely on their
    // sequence.
    kTagMake = 271,
    kTagModel = 272,
    kTagCompression = 259,
    kTagOrientation = 274,
    kTagThumbnailOffset = 513,
    kTagThumbnailLength = 514,
    kTagExposureTime = 33434,
    kTagFNumber = 33437,
    kTagExifIfd = 34665,
    kTagGpsIfd = 34853,
    kTagDateTimeOriginal = 36867,
    kTagShutterSpeed = 37377,
    kTagAperture = 37378,
    kTagSubjectDistance = 37382,
    kTagMakerNote = 37500,
    kTagUserComment = 37510,
    kTagPixelWidth = 40962,
    kTagPixelHeight = 40963,
};

} // namespace orvan::exif
