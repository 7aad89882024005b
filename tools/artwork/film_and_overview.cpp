#include "artwork/glyphs.h"
#include "artwork/pictures.h"

namespace {

const QRgb kMidGrey = qRgb(0x80, 0x80, 0x80);

// A hole of the perforation: white, its four corner pixels mid-grey so it looks rounded.
void hole(QImage& tile, int left, int top)
{
    for (int y = top; y < top + 8; ++y) {
        for (int x = left; x < left + 6; ++x) {
            const bool corner = (x == left || x == left + 5) && (y == top || y == top + 7);
            tile.setPixel(x, y, corner ? kMidGrey : qRgb(255, 255, 255));
        }
    }
}

// Picture with a light frame, a grey landscape sign in the middle and room for an extra mark.
QImage overviewTile()
{
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 200, 200), 1));
    p.setBrush(QColor(246, 246, 246));
    p.drawRoundedRect(QRectF(4.5, 4.5, 71, 71), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 205, 205));
    p.drawEllipse(QPointF(50, 30), 6, 6);
    QPainterPath hills(QPointF(16, 58));
    hills.lineTo(32, 36);
    hills.lineTo(42, 48);
    hills.lineTo(50, 41);
    hills.lineTo(64, 58);
    hills.closeSubpath();
    p.drawPath(hills);
    return image;
}

} // namespace

QImage filmBand(bool top)
{
    QImage tile(32, 14, QImage::Format_RGB32);
    tile.fill(Qt::black);
    // The holes lie nearer the pictures: low in the top band, high in the bottom band.
    const int firstRow = top ? 4 : 2;
    hole(tile, 5, firstRow);
    hole(tile, 21, firstRow);
    return tile;
}

QImage transferBadge()
{
    // g: light grey border, o: olive tick, .: white.
    static const char* const kRows[12] = {
        "gggggggggggg",
        "g..........g",
        "g..........g",
        "g........o.g",
        "g.......oo.g",
        "g..o...ooo.g",
        "g..oo.ooo..g",
        "g..ooooo...g",
        "g...ooo....g",
        "g....o.....g",
        "g..........g",
        "gggggggggggg",
    };
    QImage badge(12, 12, QImage::Format_RGB32);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const char c = kRows[y][x];
            badge.setPixel(x, y,
                c == 'g'       ? qRgb(192, 192, 192)
                    : c == 'o' ? qRgb(128, 128, 0)
                               : qRgb(255, 255, 255));
        }
    }
    return badge;
}

QImage overviewPlaceholder()
{
    return overviewTile();
}

QImage overviewUnreadable()
{
    QImage image = overviewTile();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(glyphs::kRed, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(26, 26), QPointF(54, 54));
    p.drawLine(QPointF(54, 26), QPointF(26, 54));
    return image;
}
