#pragma once

#include "picture/pixel_buffer.h"

#include <QRect>

class QPainter;

namespace orvan::picture {

// Draws a display DIB (bottom-up rows) stretched into `target` without smoothing, the way every
// unsmoothed picture is drawn. The pixels are read in place; nothing is copied.
void paintDib(
    QPainter& painter, const PixelBuffer& dib, unsigned width, unsigned height, const QRect& target);

} // namespace orvan::picture
