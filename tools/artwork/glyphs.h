#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

// Drawing primitives shared by the toolbar, the overlay buttons and the cursors, so every
// pictogram has the same light-from-above shading and the same outline.
namespace glyphs {

// The colour families of the pictograms.
inline const QColor kBlue(47, 111, 208);
inline const QColor kGreen(46, 158, 69);
inline const QColor kRed(210, 48, 40);
inline const QColor kOrange(232, 140, 30);
inline const QColor kGrey(120, 128, 140);
inline const QColor kYellow(240, 196, 60);

// Fills a shape with a top-lit gradient of the colour and outlines it a good deal darker.
void shade(QPainter& p, const QPainterPath& shape, const QColor& colour, double outline = 1.2);

// A block arrow pointing right inside the box; rotate the painter for other directions.
QPainterPath rightArrow(const QRectF& box);

// A thick arc of `span` degrees from `start` (Qt's angles: counter-clockwise from three o'clock)
// with an arrow head at its end; a negative span runs clockwise.
QPainterPath arcArrow(const QPointF& centre, double radius, double thickness, double start, double span);

// A magnifying glass: ring at `centre`, handle towards the lower right.
void magnifier(QPainter& p, const QPointF& centre, double radius);

// A small photograph: white border, sky, sun and a hill.
void photo(QPainter& p, const QRectF& frame);

// A round badge with a white plus or minus.
void signBadge(QPainter& p, const QPointF& centre, double radius, const QColor& colour, bool plus);

// The union of the shapes added to a path (overlaps filled, inner outlines gone).
QPainterPath merged(QPainterPath shapes);

// A sheet of paper with a folded upper right corner.
QPainterPath sheet(const QRectF& box, double fold);

} // namespace glyphs
