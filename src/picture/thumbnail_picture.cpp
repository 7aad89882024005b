/*
 * Loads a preview from the file's embedded JPEG when one is found and decodes, otherwise through
 * Picture::load on the whole file, with decoder and reduction tuned for speed.
 */
#include "picture/thumbnail_picture.h"

namespace orvan::picture {

SharedPixels ThumbnailPicture::load()
{
    if (!path_.empty()) {
        if (const auto thumbnail = embeddedThumbnail(path_)) {
            // These are set before the embedded block is known to decode, so they are already
            // changed when a damaged thumbnail falls through to Picture::load.
            fileSize_ = 0;
            formatFileDate();
            orientation_ = thumbnail->orientation;
            // A damaged embedded thumbnail falls back to the picture itself.
            if (SharedPixels decoded = decodeBlock(thumbnail->jpeg.data(), thumbnail->jpeg.size()))
                return decoded;
        }
    }
    return Picture::load();
}

void ThumbnailPicture::adjustDecoderParameters(DecoderSettings& settings)
{
    settings.fastIntegerTransform = true;
    settings.fancyUpsampling = false;
    settings.blockSmoothing = false;
}

SharedPixels ThumbnailPicture::reduce(unsigned numerator, unsigned denominator)
{
    return nearest(numerator, denominator);
}

void ThumbnailPicture::buildInformationTexts()
{
    texts_ = { tooltipText(path_, decodedWidth_, decodedHeight_, dateFormatter_), {} };
}

std::optional<DecodedForDisplay> ThumbnailPicture::decodeSeparately(const std::string& path) const
{
    ThumbnailPicture blank;
    // A fresh default picture keeps the decode off this one's state, while this one supplies the
    // settings and date formatter.
    return blank.decodeAsGiven(path, displayDecodeSettings(), dateFormatter_);
}

} // namespace orvan::picture
