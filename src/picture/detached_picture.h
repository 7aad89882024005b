#pragma once

#include "picture/picture.h"

namespace orvan::picture {

// Base of the pictures that are edited or resized rather than shown by themselves (percent and
// red-eye pictures): no caches, no drawing of its own, and the reduction target stands in for
// the screen. A failure only sets the flags; the owner decides what to show.
class DetachedPicture : public Picture {
public:
    void storeInCache() override { }
    bool lookUpCache() override { return false; }
    void storeSmoothed(SharedPixels) override { }
    SharedPixels lookUpSmoothed() override { return nullptr; }
    bool draw() override { return true; }
    void drawFailureMark() override;
    int screenWidth() const override { return static_cast<int>(targetWidth_); }
    int screenHeight() const override { return static_cast<int>(targetHeight_); }
};

} // namespace orvan::picture
