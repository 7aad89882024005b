/*
 * Paints the 38×32 overlay buttons. Each one gets the shared face and then one glyph chosen by
 * number in overlayButton; an unknown number gives a null image. The glyphs sit around (19,16) on
 * the face and are built from glyphs primitives, so they share the toolbar's shading.
 */
#include "artwork/glyphs.h"
#include "artwork/pictures.h"

#include <QLinearGradient>

using namespace glyphs;

namespace {

// The picture buttons lie on top of the photograph, so they carry their own opaque face; only the
// rounded-off corners let the picture show through.
void face(QPainter& p)
{
    QPainterPath body;
    // The half-pixel offset and 37×31 size keep the 1 px border inside the 38×32 image. The area
    // outside the rounded corners stays transparent from the fill.
    body.addRoundedRect(QRectF(0.5, 0.5, 37, 31), 5, 5);
    QLinearGradient light(0, 0, 0, 32);
    light.setColorAt(0, QColor(252, 252, 252));
    light.setColorAt(1, QColor(200, 204, 210));
    p.setBrush(light);
    p.setPen(QPen(QColor(110, 116, 126), 1));
    p.drawPath(body);
}

// Arrow glyph in the middle of the face, pointing `degrees` clockwise from right.
void arrow(QPainter& p, double degrees)
{
    p.translate(19, 16);
    // Because y grows downward, the rotation is clockwise: 90 turns the right arrow to point down,
    // -90 up and 180 left.
    p.rotate(degrees);
    // The box is centred on the origin, so any rotation keeps the arrow centred on the face.
    shade(p, rightArrow(QRectF(-10, -9, 20, 18)), kBlue);
}

void rotateGlyph(QPainter& p, bool clockwise)
{
    // Clockwise runs from 200° with a span of -250, ending at -50°; counter-clockwise mirrors this
    // from -20° to 230°.
    shade(p, arcArrow(QPointF(19, 16.5), 9, 4.5, clockwise ? 200 : -20, clockwise ? -250 : 250), kBlue);
}

void zoomGlyph(QPainter& p, bool in)
{
    magnifier(p, QPointF(16, 13.5), 8.5);
    // An arm of 4.2 stays inside the glass, whose radius is 8.5 × 0.74 ≈ 6.3.
    const double arm = 4.2;
    p.setPen(QPen(QColor(30, 60, 120), 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(16 - arm, 13.5), QPointF(16 + arm, 13.5));
    if (in)
        p.drawLine(QPointF(16, 13.5 - arm), QPointF(16, 13.5 + arm));
}

void normalView(QPainter& p)
{
    QPainterPath screen;
    screen.addRoundedRect(QRectF(6.5, 4.5, 25, 19), 2, 2);
    shade(p, screen, QColor(60, 66, 78));
    // The photo fills the screen, and the two grey bars below form its stand.
    photo(p, QRectF(12, 9, 14, 10));
    p.fillRect(QRectF(15, 24, 8, 3), kGrey);
    p.fillRect(QRectF(11, 27, 16, 2), kGrey.darker(120));
}

void stopSlideShow(QPainter& p)
{
    QPainterPath stop;
    stop.addRoundedRect(QRectF(11.5, 7.5, 15, 15), 2, 2);
    shade(p, stop, kRed);
    p.fillRect(QRectF(11.5, 25, 15, 2.5), QColor(120, 120, 120));
}

void saveLossless(QPainter& p)
{
    QPainterPath disk;
    disk.moveTo(9.5, 4.5);
    disk.lineTo(26.5, 4.5);
    disk.lineTo(29.5, 7.5);
    disk.lineTo(29.5, 27.5);
    disk.lineTo(9.5, 27.5);
    disk.closeSubpath();
    shade(p, disk, kBlue);
    p.fillRect(QRectF(13, 5, 12, 7), QColor(235, 238, 242));
    p.fillRect(QRectF(21, 6, 2.5, 5), QColor(60, 70, 90));
    // The white label on the lower part of the disk gets two ruled lines.
    p.fillRect(QRectF(12.5, 16, 14, 11), Qt::white);
    p.setPen(QPen(QColor(150, 160, 175), 1));
    for (const double y : { 19.5, 22.5 })
        p.drawLine(QPointF(14.5, y), QPointF(24.5, y));
}

} // namespace

QImage overlayButton(int id)
{
    QImage image(38, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The face is painted for every id, before the switch chooses the glyph.
    face(p);
    switch (id) {
    case 182:
        rotateGlyph(p, true);
        break;
    case 185:
        rotateGlyph(p, false);
        break;
    case 219:
        magnifier(p, QPointF(16, 13.5), 8.5);
        break;
    case 222:
        zoomGlyph(p, true);
        break;
    case 223:
        zoomGlyph(p, false);
        break;
    case 224:
        arrow(p, 90);
        break;
    case 225:
        arrow(p, -90);
        break;
    case 226:
        arrow(p, 180);
        break;
    case 227:
        arrow(p, 0);
        break;
    case 277:
        normalView(p);
        break;
    case 278:
        stopSlideShow(p);
        break;
    case 281:
        saveLossless(p);
        break;
    default:
        return {};
    }
    return image;
}
