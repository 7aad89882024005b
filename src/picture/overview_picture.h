#pragma once

#include "picture/thumbnail_picture.h"

namespace orvan::picture {

// The overview's thumbnail: decoded only; the overview list draws it.
class OverviewPicture : public ThumbnailPicture {
public:
    bool draw() override { return true; }
    void paintBorders() override { }
};

} // namespace orvan::picture
