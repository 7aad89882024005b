#pragma once

#include <QColor>

namespace orvan::picture {

// Relative luminance of an sRGB colour: 0 for black, 1 for white.
double relativeLuminance(const QColor& colour);
// How far two colours stand apart for reading: 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& first, const QColor& second);
// Black or white, whichever stands out more on `background`; on any plain colour one of them
// reaches a contrast of at least 4.5.
QColor readableInk(const QColor& background);

} // namespace orvan::picture
