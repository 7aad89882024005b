#pragma once

#include "picture/detached_picture.h"

namespace orvan::picture {

// The picture that the red-eye panel edits: a full-size display DIB (no reduction target, no
// reduction while decoding) and the JPEG quality the edited copy is saved with.
class RedEyePicture : public DetachedPicture {
public:
    static constexpr int kDefaultQuality = 97;

    int quality() const { return quality_; }
    void setQuality(int quality) { quality_ = quality; }

private:
    int quality_ = kDefaultQuality;
};

} // namespace orvan::picture
