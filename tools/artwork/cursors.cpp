/*
 * Paints 32×32 cursor images on a transparent background, chosen by number in cursorImage; an
 * unknown number yields a null image. Every shape goes through outlined, which gives a white or
 * coloured fill with a black round-jointed outline. Shapes built from several rounded rectangles
 * pass through glyphs::merged first, so the outlines between overlapping parts vanish. The
 * carried-picture cursors reuse pointer together with the glyphs photo and badge.
 */
#include "artwork/glyphs.h"
#include "artwork/pictures.h"

#include <QPainterPathStroker>

using namespace glyphs;

namespace {

// Cursors are white shapes with a black outline, readable on light and dark pictures alike.
void outlined(QPainter& p, const QPainterPath& shape, const QColor& fill = Qt::white)
{
    // Round caps and joins keep the sharp arrow tip and the finger ends from drawing spiky mitres.
    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(shape);
}

// The ordinary arrow pointer with its tip at (1, 1).
void pointer(QPainter& p)
{
    // The path starts at the tip and closeSubpath returns to it, closing the left edge.
    QPainterPath arrow(QPointF(1.5, 1.5));
    for (const QPointF& corner : { QPointF(1.5, 17), QPointF(5.5, 13.2), QPointF(8.4, 19.6),
             QPointF(11, 18.5), QPointF(8.2, 12.2), QPointF(13.5, 12.2) })
        arrow.lineTo(corner);
    arrow.closeSubpath();
    outlined(p, arrow);
}

// A picture carried by the pointer: moving drops it, copying adds a plus.
void carriedPicture(QPainter& p, bool copy)
{
    pointer(p);
    // The photo lies below and right of the arrow. The copy badge at (25,25) with radius 5.5
    // reaches 30.5, still inside the 32 px image.
    photo(p, QRectF(12.5, 15.5, 15, 11));
    if (copy)
        signBadge(p, QPointF(25, 25), 5.5, kGreen, true);
}

void noDrop(QPainter& p)
{
    QPainterPath ring;
    // Outer radius 12 and inner radius 8 leave a 4 px ring.
    ring.addEllipse(QPointF(16, 16), 12, 12);
    QPainterPath inside;
    inside.addEllipse(QPointF(16, 16), 8, 8);
    QPainterPath bar;
    // The bar is 18 by 4 and centred on the origin. Qt applies the later rotate to points first,
    // so it is turned 45° and then moved to (16,16). Intersecting it with the hole trims it to
    // meet the ring without poking out.
    bar.addRect(QRectF(-9, -2, 18, 4));
    QTransform turn;
    turn.translate(16, 16);
    turn.rotate(45);
    const QPainterPath sign = ring.subtracted(inside).united(turn.map(bar).intersected(inside));
    outlined(p, sign, kRed);
}

// A pointing hand with the fingertip at (11, 1).
void pointingHand(QPainter& p)
{
    QPainterPath hand;
    hand.addRoundedRect(QRectF(8.5, 1.5, 5, 17), 2.5, 2.5);
    for (int finger = 0; finger < 3; ++finger)
        hand.addRoundedRect(QRectF(13.5 + finger * 4.2, 10 + finger * 0.8, 4.2, 10), 2.1, 2.1);
    hand.addRoundedRect(QRectF(8.5, 13.5, 17.5, 14), 4, 4);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-2.2, -6, 4.4, 11), 2.2, 2.2);
    QTransform lean;
    lean.translate(7, 19);
    // The thumb is turned -40° about (7,19), so it leans out to the left of the palm.
    lean.rotate(-40);
    hand.addPath(lean.map(thumb));
    // Merged before outlining; otherwise each rectangle's own outline would show inside the hand.
    outlined(p, merged(hand));
    p.setPen(QPen(Qt::black, 0.8));
    // Creases sit on the shared edges between fingers, starting from finger 1, so three fingers
    // get two lines.
    for (int finger = 1; finger < 3; ++finger)
        p.drawLine(QPointF(13.5 + finger * 4.2, 12 + finger), QPointF(13.5 + finger * 4.2, 17));
}

// A closed hand holding the picture; its hot spot is the middle.
void grabbingHand(QPainter& p)
{
    QPainterPath hand;
    // Four fingers of 4.5 each span 18, the same width as the palm below them.
    for (int finger = 0; finger < 4; ++finger)
        hand.addRoundedRect(QRectF(7.5 + finger * 4.5, 8.5, 4.5, 8), 2.2, 2.2);
    hand.addRoundedRect(QRectF(7.5, 12.5, 18, 13), 4.5, 4.5);
    hand.addRoundedRect(QRectF(4.5, 14.5, 6, 5), 2.5, 2.5);
    outlined(p, merged(hand));
    p.setPen(QPen(Qt::black, 0.8));
    for (int finger = 1; finger < 4; ++finger)
        p.drawLine(QPointF(7.5 + finger * 4.5, 9.5), QPointF(7.5 + finger * 4.5, 13.5));
}

// The navigator's frame under the pointer, with a short arrow in each direction.
void movingFrame(QPainter& p)
{
    QPainterPath arrows;
    for (int quarter = 0; quarter < 4; ++quarter) {
        QTransform turn;
        turn.translate(16, 16);
        turn.rotate(quarter * 90);
        QPainterPath head;
        // Each triangle spans x 9 to 15 from the centre, so the four quarter turns put the tips at
        // 1 and 31 on both axes.
        head.addPolygon(QPolygonF({ QPointF(9, -4.5), QPointF(15, 0), QPointF(9, 4.5), QPointF(9, -4.5) }));
        arrows.addPath(turn.map(head));
    }
    outlined(p, merged(arrows));
    QPainterPath frame;
    frame.addRect(QRectF(8.5, 10.5, 15, 11));
    QPainterPath inner;
    inner.addRect(QRectF(11, 13, 10, 6));
    // Drawn after the arrows so it lies on top. Subtracting the inner rect from 8.5–23.5 by
    // 10.5–21.5 leaves a border about 2.5 px wide.
    outlined(p, frame.subtracted(inner), QColor(255, 230, 120));
}

} // namespace

QImage cursorImage(int id)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The painter is already set up when an unknown id returns the null image, which main's save
    // reports as a failure.
    switch (id) {
    case 106:
        noDrop(p);
        break;
    case 146:
        carriedPicture(p, false);
        break;
    case 153:
        carriedPicture(p, true);
        break;
    case 174:
        pointingHand(p);
        break;
    case 220:
        grabbingHand(p);
        break;
    case 229:
        movingFrame(p);
        break;
    default:
        return {};
    }
    return image;
}
