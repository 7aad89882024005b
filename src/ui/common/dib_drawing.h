#pragma once

#include "picture/pixel_buffer.h"

#include <QRect>

class QPainter;

namespace orvan::ui {

// Draws the part `source` (in picture coordinates, top-down) of a display DIB into `target`,
// enlarged or reduced without smoothing. The magnifier and the panorama scrolling draw with it;
// the pixels are read in place.
void paintDibPart(QPainter& painter, const picture::PixelBuffer& dib, int width, int height,
    const QRect& source, const QRect& target);

} // namespace orvan::ui
