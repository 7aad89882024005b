#pragma once

#include "picture/detached_picture.h"

namespace orvan::picture {

// A picture resized to a percentage or into a target size, kept as packed RGB for further
// processing (index sheets put these on their pages). It never enlarges by a fit, paints no
// borders and has no panorama rule.
class PercentPicture : public DetachedPicture {
public:
    virtual void setPercentage(int percentage) { percentage_ = percentage; }
    int percentage() const { return percentage_; }

    // Scales the packed buffer towards the reduction target (or the percentage when the target
    // has a side 0) with area averaging, by the smaller of the two side ratios.
    bool makeDisplayDib() override;
    Layout displayLayout() const override { return Layout::Packed; }
    void paintBorders() override { }
    void computeFit() override { }
    bool isPanorama() const override { return false; }

private:
    int percentage_ = 100;
};

} // namespace orvan::picture
