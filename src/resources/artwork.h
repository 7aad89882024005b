#pragma once

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QString>

// The program's own bitmaps and cursors, looked up by the resource numbers the rest of the program
// uses (program icon 128, toolbar strips 176/177/273, splash 167, overlay buttons, film bands,
// cursors, ...). The pictures are PNG files compiled into the program; bitmaps with transparent
// parts carry an alpha channel, so nothing needs colour keying.
namespace orvan::resources {

// Images in each toolbar strip, 32 x 32 pixels each, side by side.
inline constexpr int kToolbarImageCount = 19;
inline constexpr int kToolbarImageSize = 32;

// Resource path (":/artwork/...") of a bitmap; empty when the number names no bitmap.
QString bitmapPath(int id);

// A bitmap as an image; usable on any thread (the overview loader and the index sheets draw with
// it). For the toolbar strips an index 0 .. kToolbarImageCount - 1 picks one image; without an
// index the whole strip is returned. Null for an unknown number or an index out of range, or an
// index given for a bitmap that is no strip.
QImage image(int id, int index = -1);

// The same as a pixmap, for widgets (GUI thread only).
QPixmap bitmap(int id, int index = -1);

// A cursor's picture (32 x 32) and hot spot; null and (0, 0) for an unknown number.
QPixmap cursorPixmap(int id);
QPoint cursorHotSpot(int id);

// The cursor ready to set on a widget; the arrow cursor for an unknown number.
QCursor cursor(int id);

} // namespace orvan::resources
