/*
 * Implements the shared pictogram primitives. The path builders rightArrow, arcArrow, sheet and
 * merged return shapes without painting; callers hand them to shade, which applies the common
 * top-lit gradient and darker outline. magnifier, photo and signBadge paint directly and call
 * shade or merged themselves. Helpers that change the pen, brush or clip save and restore the
 * painter, so the caller's settings survive.
 */
#include "artwork/glyphs.h"

#include <QLinearGradient>
#include <QPainterPathStroker>

#include <cmath>
#include <numbers>

namespace glyphs {

void shade(QPainter& p, const QPainterPath& shape, const QColor& colour, double outline)
{
    // The gradient spans the shape's own bounding box from top to bottom, so every shape gets the
    // full light-to-dark range whatever its size or position.
    const QRectF box = shape.boundingRect();
    QLinearGradient light(box.topLeft(), box.bottomLeft());
    light.setColorAt(0, colour.lighter(150));
    light.setColorAt(0.5, colour);
    light.setColorAt(1, colour.darker(125));
    p.save();
    p.setBrush(light);
    // An outline of 0 or less drops the pen entirely.
    p.setPen(outline > 0 ? QPen(colour.darker(220), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                         : Qt::NoPen);
    p.drawPath(shape);
    p.restore();
}

QPainterPath rightArrow(const QRectF& box)
{
    // The shaft's half-thickness is 22% of the box height and the head starts 45% across; a box 22
    // high gives a shaft 9.68 thick.
    const double shaft = box.height() * 0.22;
    const double headStart = box.left() + box.width() * 0.45;
    const double cy = box.center().y();
    QPainterPath arrow;
    arrow.moveTo(box.left(), cy - shaft);
    arrow.lineTo(headStart, cy - shaft);
    arrow.lineTo(headStart, box.top());
    arrow.lineTo(box.right(), cy);
    arrow.lineTo(headStart, box.bottom());
    arrow.lineTo(headStart, cy + shaft);
    arrow.lineTo(box.left(), cy + shaft);
    arrow.closeSubpath();
    return arrow;
}

QPainterPath arcArrow(const QPointF& centre, double radius, double thickness, double start, double span)
{
    QPainterPath arc;
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // arcMoveTo first, so the path begins at the arc's start instead of drawing a line from the
    // origin.
    arc.arcMoveTo(circle, start);
    arc.arcTo(circle, start, span);
    QPainterPathStroker stroker;
    stroker.setWidth(thickness);
    // Flat caps end the band exactly at the arc's end, where the head attaches.
    stroker.setCapStyle(Qt::FlatCap);
    QPainterPath band = stroker.createStroke(arc);

    // The head sits on the arc's end and points along its direction of travel.
    const double end = (start + span) * std::numbers::pi / 180;
    // The sine is subtracted because y grows downward while Qt's arc angles run counter-clockwise.
    const QPointF tip(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
    const double direction = span > 0 ? 1 : -1;
    // along is the tangent in the direction of travel, the derivative of (cos, −sin), flipped for
    // negative spans. across is the outward radial direction.
    const QPointF along(-std::sin(end) * direction, -std::cos(end) * direction);
    const QPointF across(std::cos(end), -std::sin(end));
    // The head's half-width is 1.25 times the thickness, more than the band's half-width of 0.5,
    // so it overhangs both sides. Its tip lies 1.3 head lengths beyond the arc's end; thickness 5
    // gives 6.25 and 8.125.
    const double head = thickness * 1.25;
    QPainterPath arrowHead;
    arrowHead.moveTo(tip + across * head);
    arrowHead.lineTo(tip + along * head * 1.3);
    arrowHead.lineTo(tip - across * head);
    arrowHead.closeSubpath();
    return band.united(arrowHead);
}

void magnifier(QPainter& p, const QPointF& centre, double radius)
{
    // The handle starts 0.72r along both axes, about 1.02r from the centre and just beyond the
    // ring. It is drawn first, so the ring covers its rounded start.
    const double d = radius * 0.72;
    QPainterPath handle;
    handle.moveTo(centre + QPointF(d, d));
    handle.lineTo(centre + QPointF(d * 2.2, d * 2.2));
    QPainterPathStroker stroker;
    stroker.setWidth(radius * 0.5);
    stroker.setCapStyle(Qt::RoundCap);
    shade(p, stroker.createStroke(handle), QColor(110, 70, 40));

    QPainterPath ring;
    ring.addEllipse(centre, radius, radius);
    QPainterPath glass;
    glass.addEllipse(centre, radius * 0.74, radius * 0.74);
    // Ring minus glass leaves a band 0.26 of the radius wide.
    shade(p, ring.subtracted(glass), kGrey);
    p.save();
    QLinearGradient lens(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
    // Both stops have alpha 230, so whatever was painted beneath shows faintly through the lens.
    lens.setColorAt(0, QColor(235, 245, 255, 230));
    lens.setColorAt(1, QColor(150, 190, 235, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(lens);
    p.drawPath(glass);
    p.restore();
}

void photo(QPainter& p, const QRectF& frame)
{
    p.save();
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawRect(frame);
    const QRectF inner = frame.adjusted(2, 2, -2, -2);
    QLinearGradient sky(inner.topLeft(), inner.bottomLeft());
    sky.setColorAt(0, QColor(90, 150, 230));
    sky.setColorAt(1, QColor(200, 225, 250));
    p.setPen(Qt::NoPen);
    p.fillRect(inner, sky);
    // The clip keeps the sun and hill inside the inner area; the final restore removes it.
    p.setClipRect(inner);
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(inner.right() - inner.width() * 0.25, inner.top() + inner.height() * 0.3),
        inner.height() * 0.16, inner.height() * 0.16);
    QPainterPath hill(QPointF(inner.left(), inner.bottom()));
    hill.lineTo(inner.left(), inner.bottom() - inner.height() * 0.35);
    hill.quadTo(inner.left() + inner.width() * 0.35, inner.top() + inner.height() * 0.2,
        inner.left() + inner.width() * 0.7, inner.bottom() - inner.height() * 0.3);
    hill.lineTo(inner.right(), inner.bottom() - inner.height() * 0.4);
    hill.lineTo(inner.right(), inner.bottom());
    hill.closeSubpath();
    p.fillPath(hill, QColor(60, 150, 60));
    p.restore();
}

void signBadge(QPainter& p, const QPointF& centre, double radius, const QColor& colour, bool plus)
{
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    shade(p, disc, colour);
    // Radius 7.5 gives an arm of 4.5, a bar 9 long and 2.55 thick.
    const double arm = radius * 0.6;
    const double half = radius * 0.17;
    QPainterPath sign;
    sign.addRect(QRectF(centre.x() - arm, centre.y() - half, 2 * arm, 2 * half));
    if (plus)
        sign.addRect(QRectF(centre.x() - half, centre.y() - arm, 2 * half, 2 * arm));
    // Merged because the path's default odd-even rule would leave the plus's crossing square as a
    // hole.
    p.fillPath(merged(sign), Qt::white);
}

QPainterPath merged(QPainterPath shapes)
{
    // Winding fill counts overlaps as inside, and simplified turns the result into one outline.
    // The path is taken by value, so the caller's path is untouched.
    shapes.setFillRule(Qt::WindingFill);
    return shapes.simplified();
}

QPainterPath sheet(const QRectF& box, double fold)
{
    QPainterPath page(box.topLeft());
    // The fold cuts a right triangle with legs `fold` long off the top right corner.
    page.lineTo(box.right() - fold, box.top());
    page.lineTo(box.right(), box.top() + fold);
    page.lineTo(box.bottomRight());
    page.lineTo(box.bottomLeft());
    page.closeSubpath();
    return page;
}

} // namespace glyphs
