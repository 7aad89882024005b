/*
 * Answers the picture pipeline's EXIF questions, each call opening its own exif::ExifReader on a
 * path or on bytes in memory. Both texts come from summaryOf. It reads the summary, puts in the
 * caller's size when the file states a zero side, and exchanges the sides when the orientation's
 * transform swaps them. The thumbnail and orientation answers read the summary only for its
 * orientation.
 */
#include "picture/picture_exif.h"

#include "exif/exif_reader.h"
#include "exif/info_texts.h"
#include "exif/picture_info.h"
#include "picture/orientation.h"

#include <utility>

namespace orvan::picture {

namespace {

// `width` × `height` stands in when the file states no size of its own.
exif::PictureInfo summaryOf(
    const std::string& path, const LongDateFormatter& formatter, unsigned width = 0, unsigned height = 0)
{
    exif::ExifReader reader(path, formatter);
    reader.ReadSummary();
    exif::PictureInfo info = exif::MakePictureInfo(reader, path);
    // One zero side replaces both, so a half-stated size never mixes with the caller's; left at
    // the default 0 × 0 the size stays unknown.
    if (info.pixelWidth == 0 || info.pixelHeight == 0) {
        info.pixelWidth = width;
        info.pixelHeight = height;
    }
    if (swapsSides(transformForOrientation(reader.Orientation())))
        std::swap(info.pixelWidth, info.pixelHeight);
    return info;
}

} // namespace

std::optional<EmbeddedThumbnail> embeddedThumbnail(const std::string& path)
{
    exif::ExifReader reader(path, {});
    EmbeddedThumbnail thumbnail;
    // An extraction that succeeds with no bytes counts as no thumbnail.
    if (!reader.ExtractThumbnail(thumbnail.jpeg) || thumbnail.jpeg.empty())
        return std::nullopt;
    reader.ReadSummary();
    thumbnail.orientation = reader.Orientation();
    return thumbnail;
}

int storedOrientation(std::span<const std::uint8_t> file)
{
    exif::ExifReader reader(file, exif::FileFacts {}, {});
    reader.ReadSummary();
    return reader.Orientation();
}

InformationTexts overlayTexts(const std::string& path, const LongDateFormatter& formatter)
{
    const exif::OverlayTexts texts = exif::BuildOverlayText(summaryOf(path, formatter));
    return { texts.first, texts.second };
}

std::string tooltipText(
    const std::string& path, unsigned width, unsigned height, const LongDateFormatter& formatter)
{
    return exif::BuildTooltipText(summaryOf(path, formatter, width, height));
}

} // namespace orvan::picture
