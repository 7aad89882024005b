#pragma once

#include "operations/red_eye_selection.h"
#include "picture/pixel_rows.h"

#include <cstdint>

namespace orvan::operations {

// The intensity of a removal, as the slider offers it; values outside are brought to the edge.
constexpr int kMinRedEyeIntensity = 1;
constexpr int kMaxRedEyeIntensity = 50;
constexpr int kDefaultRedEyeIntensity = 25;

enum class RedEyeOutcome {
    Changed,
    // At most one pixel in a hundred of the rectangle counted as red: nothing was touched.
    TooFewRed,
    // The selection is not marked or reaches outside the pixels: nothing was touched.
    Invalid,
};

// Removes the red of an eye inside the ellipse inscribed in `selection`, in place. A pixel counts
// as red when its red times (intensity + 20) exceeds a hundred times its green or its blue; such a
// pixel's red becomes the mean of its green and blue. Channel order follows the layout (B G R in
// the display DIB, R G B when packed).
RedEyeOutcome correctRedEye(
    const picture::PixelRows<std::uint8_t>& pixels, const RedEyeSelection& selection, int intensity);

} // namespace orvan::operations
