#pragma once

#include "picture/picture.h"

namespace orvan::picture {

// A small preview of a picture file: the camera's embedded thumbnail when the file has one,
// otherwise the whole file, decoded for speed (fast integer transform, no fancy upsampling, no
// block smoothing) and reduced with nearest-neighbour sampling towards the reduction target,
// which stands in for the screen. Its information text is the tooltip text.
class ThumbnailPicture : public Picture {
public:
    SharedPixels load() override;
    void adjustDecoderParameters(DecoderSettings& settings) override;
    SharedPixels reduce(unsigned numerator, unsigned denominator) override;
    int screenWidth() const override { return static_cast<int>(targetWidth_); }
    int screenHeight() const override { return static_cast<int>(targetHeight_); }
    void buildInformationTexts() override;
    void drawReadError() override { }
    bool isPanorama() const override { return false; }

    // Decodes `path` as this picture would for its cache, in a thumbnail picture of its own, so
    // that several files can be decoded on several threads and then adopted.
    std::optional<DecodedForDisplay> decodeSeparately(const std::string& path) const;
};

} // namespace orvan::picture
