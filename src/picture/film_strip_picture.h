#pragma once

#include "picture/thumbnail_picture.h"

namespace orvan::picture {

// The heading strip's thumbnail: stretched to its shown size without smoothing or overlay.
class FilmStripPicture : public ThumbnailPicture {
public:
    bool draw() override;
};

} // namespace orvan::picture
