#include "picture/picture_exif.h"

#include "exif/exif_reader.h"
#include "exif/info_texts.h"
#include "exif/picture_info.h"

namespace orvan::picture {

namespace {

exif::PictureInfo summaryOf(const std::string& path, const LongDateFormatter& formatter)
{
    exif::ExifReader reader(path, formatter);
    reader.ReadSummary();
    return exif::MakePictureInfo(reader, path);
}

} // namespace

std::optional<std::vector<std::uint8_t>> embeddedThumbnail(const std::string& path)
{
    std::vector<std::uint8_t> thumbnail;
    if (!exif::ExifReader(path, {}).ExtractThumbnail(thumbnail) || thumbnail.empty())
        return std::nullopt;
    return thumbnail;
}

InformationTexts overlayTexts(const std::string& path, const LongDateFormatter& formatter)
{
    const exif::OverlayTexts texts = exif::BuildOverlayText(summaryOf(path, formatter));
    return { texts.first, texts.second };
}

std::string tooltipText(
    const std::string& path, unsigned width, unsigned height, const LongDateFormatter& formatter)
{
    exif::PictureInfo info = summaryOf(path, formatter);
    if (info.pixelWidth == 0 || info.pixelHeight == 0) {
        info.pixelWidth = width;
        info.pixelHeight = height;
    }
    return exif::BuildTooltipText(info);
}

} // namespace orvan::picture
