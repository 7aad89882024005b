#pragma once

#include <QImage>

// Everything the artwork generator draws, one function per kind of picture.

enum class ToolbarLook { Normal, Hot, Disabled };

// Pictograms of the main toolbar, left to right in image-index order.
constexpr int kToolbarImages = 19;
QImage toolbarStrip(ToolbarLook look);

// The picture view's overlay buttons (38 x 32), by bitmap number; null for an unknown number.
QImage overlayButton(int id);

// The program's cursors (32 x 32), by cursor number; the hot spots are listed with the artwork
// lookup of the program.
QImage cursorImage(int id);

QImage filmBand(bool top);
QImage transferBadge();
QImage overviewPlaceholder();
QImage overviewUnreadable();

QImage programIcon();
QImage splash();
QImage indexLogo();
QImage infoPicture();
