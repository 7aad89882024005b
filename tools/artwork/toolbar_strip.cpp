/*
 * Builds the main toolbar strip: kToolbarImages pictograms of 32×32 side by side in one ARGB
 * image, in the order of kPictograms. toolbarStrip gives each slot its own origin and clip and
 * calls its pictogram function. For the Hot and Disabled looks it then rewrites every pixel
 * through restyle, so all three strips share the same shapes. The pictograms build their shapes
 * with glyphs primitives and fill them through shade.
 */
#include "artwork/glyphs.h"
#include "artwork/pictures.h"

#include <QPainterPathStroker>

#include <array>
#include <cmath>

using namespace glyphs;

namespace {

void previousPicture(QPainter& p)
{
    // Mirrors x to 32 − x, so the same right-arrow box yields an arrow pointing left in the same
    // place.
    p.translate(32, 0);
    p.scale(-1, 1);
    shade(p, rightArrow(QRectF(4, 5, 24, 22)), kBlue);
}

void nextPicture(QPainter& p)
{
    shade(p, rightArrow(QRectF(4, 5, 24, 22)), kBlue);
}

void refresh(QPainter& p)
{
    // Starts at 120° and runs clockwise by 290° to -170°, leaving a 70° gap for the head.
    shade(p, arcArrow(QPointF(16, 16), 10, 5, 120, -290), kGreen);
}

void fullScreen(QPainter& p)
{
    QPainterPath stand;
    stand.addPolygon(QPolygonF({ QPointF(12, 25), QPointF(20, 25), QPointF(23, 29), QPointF(9, 29) }));
    shade(p, stand, kGrey);
    QPainterPath monitor;
    monitor.addRoundedRect(QRectF(2.5, 4.5, 27, 20), 2, 2);
    shade(p, monitor, QColor(60, 66, 78));
    // The photo sits inside the screen with a 2.5 px border around it.
    photo(p, QRectF(5, 7, 22, 15));
    // Corner ticks pointing outwards: the picture grows to the whole screen.
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::SquareCap));
    // Each entry is a corner plus signs that turn its two strokes inward, 4 px across and 3 px up
    // or down, forming an L bracket.
    for (const auto& [x, y, dx, dy] : std::array<std::array<double, 4>, 4> {
             { { 6, 8, 1, 1 }, { 26, 8, -1, 1 }, { 6, 21, 1, -1 }, { 26, 21, -1, -1 } } }) {
        p.drawLine(QPointF(x, y), QPointF(x + 4 * dx, y));
        p.drawLine(QPointF(x, y), QPointF(x, y + 3 * dy));
    }
}

// A window with the folder column at its left; the arrow says whether the button shows or hides it.
void folderColumn(QPainter& p, bool shown)
{
    QPainterPath window;
    window.addRoundedRect(QRectF(2.5, 4.5, 27, 23), 2, 2);
    shade(p, window, kGrey);
    p.fillRect(QRectF(4, 9, 24, 17), Qt::white);
    // The 10 px column is tinted when shown and grey when hidden; its divider is solid or dotted
    // to match.
    p.fillRect(QRectF(4, 9, 10, 17), shown ? QColor(255, 244, 200) : QColor(232, 232, 232));
    p.setPen(QPen(QColor(150, 150, 150), 1, shown ? Qt::SolidLine : Qt::DotLine));
    p.drawLine(QPointF(14.5, 9), QPointF(14.5, 26));
    if (shown) {
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.drawLine(QPointF(6.5, 12), QPointF(6.5, 22.5));
        // Three entries hang off a vertical line at x 6.5, each with a short stub and a small
        // yellow folder.
        for (const double y : { 12.0, 17.0, 22.0 }) {
            p.drawLine(QPointF(6.5, y + 0.5), QPointF(8, y + 0.5));
            p.fillRect(QRectF(8.5, y - 1.5, 4, 3), kYellow.darker(110));
        }
    }
    p.save();
    if (shown) {
        p.translate(41, 0); // mirrored about the middle of the picture pane
        p.scale(-1, 1);
    }
    // An outline of 1 is lighter than the default 1.2, to suit the small arrow.
    shade(p, rightArrow(QRectF(15, 11.5, 11, 12)), kBlue, 1);
    p.restore();
}

void overview(QPainter& p)
{
    QPainterPath board;
    board.addRoundedRect(QRectF(2.5, 2.5, 27, 27), 2, 2);
    shade(p, board, QColor(215, 220, 228));
    for (int row = 0; row < 3; ++row) {
        // A 3×3 grid of 7 px photos at an 8.5 pitch, with 1.5 px gaps.
        for (int col = 0; col < 3; ++col)
            photo(p, QRectF(4.5 + col * 8.5, 4.5 + row * 8.5, 7, 7));
    }
}

void exifData(QPainter& p)
{
    QPainterPath page = sheet(QRectF(10.5, 1.5, 19, 24), 5);
    shade(p, page, QColor(245, 245, 245));
    p.setPen(QPen(QColor(100, 110, 130), 1.2));
    for (int line = 0; line < 5; ++line)
        p.drawLine(QPointF(13.5, 8.5 + line * 3.2), QPointF(line % 2 ? 24 : 27, 8.5 + line * 3.2));
    QPainterPath body;
    body.addRoundedRect(QRectF(1.5, 15.5, 20, 14), 2, 2);
    body.addRect(QRectF(5.5, 12.5, 6, 4));
    // The body and the viewfinder bump are merged so shade outlines them once; the lens is drawn
    // over them afterwards.
    shade(p, merged(body), QColor(70, 74, 84));
    QPainterPath lens;
    lens.addEllipse(QPointF(11.5, 22.5), 4.6, 4.6);
    shade(p, lens, kBlue, 1);
    p.fillRect(QRectF(17, 17.5, 2.5, 1.5), kYellow);
}

void rename(QPainter& p)
{
    QPainterPath field;
    field.addRect(QRectF(1.5, 9.5, 26, 13));
    shade(p, field, QColor(250, 250, 250));
    // The point size of 1 is replaced by the pixel size set on the next line.
    QFont font("DejaVu Sans", 1, QFont::Bold);
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(QColor(40, 40, 40));
    p.drawText(QRectF(3, 9, 14, 13), Qt::AlignCenter, "ab");
    // A text caret just after the letters.
    p.fillRect(QRectF(17.5, 11.5, 1.2, 9), QColor(20, 20, 20));
    // A pencil lying across the field's right end.
    p.save();
    // The pencil is turned -45° about (23,15); its body runs from -2 to 12 along its own x axis,
    // and the tip reaches -7.
    p.translate(23, 15);
    p.rotate(-45);
    QPainterPath pencil;
    pencil.addRect(QRectF(-2, -3, 14, 6));
    shade(p, pencil, kOrange, 1);
    QPainterPath tip;
    tip.addPolygon(QPolygonF({ QPointF(-2, -3), QPointF(-7, 0), QPointF(-2, 3), QPointF(-2, -3) }));
    shade(p, tip, QColor(235, 205, 160), 1);
    p.restore();
}

void transferAdd(QPainter& p)
{
    photo(p, QRectF(1.5, 3.5, 22, 17));
    // The badge centre (23,23) with radius 7.5 overlaps the photo's lower right corner.
    signBadge(p, QPointF(23, 23), 7.5, kGreen, true);
}

void transferRemove(QPainter& p)
{
    photo(p, QRectF(1.5, 3.5, 22, 17));
    signBadge(p, QPointF(23, 23), 7.5, kRed, false);
}

void transfer(QPainter& p)
{
    QPainterPath cloud;
    cloud.addEllipse(QPointF(10, 12), 7, 6);
    cloud.addEllipse(QPointF(18, 9), 8, 7.5);
    cloud.addEllipse(QPointF(25, 13), 6, 5);
    // The rounded rect fills in the bottom between the three ellipses, and merged gives one
    // outline.
    cloud.addRoundedRect(QRectF(4, 11, 27, 7), 3.5, 3.5);
    shade(p, merged(cloud), QColor(170, 205, 245));
    p.save();
    p.translate(16, 31);
    // -90 turns the right arrow upward; its 0–20 box runs from y 31 up to y 11, into the cloud.
    p.rotate(-90);
    shade(p, rightArrow(QRectF(0, -7, 20, 14)), kOrange);
    p.restore();
}

void deletePicture(QPainter& p)
{
    QPainterPath can;
    can.addPolygon(QPolygonF({ QPointF(6.5, 9.5), QPointF(25.5, 9.5), QPointF(23.5, 29.5), QPointF(8.5, 29.5),
        QPointF(6.5, 9.5) }));
    shade(p, can, kGrey);
    p.setPen(QPen(QColor(70, 75, 85), 1.3));
    for (const double x : { 11.5, 16.0, 20.5 })
        p.drawLine(QPointF(x, 13), QPointF(x + (x - 16) * 0.1, 26.5));
    QPainterPath lid;
    lid.addRoundedRect(QRectF(4.5, 5.5, 23, 4), 1.5, 1.5);
    lid.addRoundedRect(QRectF(12.5, 2.5, 7, 4), 1.5, 1.5);
    // The lid and its handle are merged into one shaded shape.
    shade(p, merged(lid), kGrey.darker(110));
}

void roundButton(QPainter& p, const QColor& colour, const QPainterPath& sign)
{
    QPainterPath disc;
    disc.addEllipse(QPointF(16, 16), 13.5, 13.5);
    shade(p, disc, colour);
    // The sign is filled white with no outline, on top of the shaded disc.
    p.fillPath(sign, Qt::white);
}

void slideShowStart(QPainter& p)
{
    QPainterPath play;
    play.addPolygon(QPolygonF({ QPointF(12.5, 9), QPointF(23.5, 16), QPointF(12.5, 23), QPointF(12.5, 9) }));
    roundButton(p, kGreen, play);
}

void slideShowStop(QPainter& p)
{
    QPainterPath stop;
    stop.addRoundedRect(QRectF(10.5, 10.5, 11, 11), 1.5, 1.5);
    roundButton(p, kRed, stop);
}

void settings(QPainter& p)
{
    QPainterPath gear;
    const int teeth = 8;
    for (int t = 0; t < teeth; ++t) {
        QPainterPath tooth;
        // The tooth spans -14 to -6 above the origin; the body's radius of 10 covers its inner
        // end. Eight teeth sit 45° apart.
        tooth.addRoundedRect(QRectF(-2.8, -14, 5.6, 8), 1, 1);
        QTransform turn;
        turn.translate(16, 16);
        turn.rotate(t * 360.0 / teeth);
        gear.addPath(turn.map(tooth));
    }
    gear.addEllipse(QPointF(16, 16), 10, 10);
    QPainterPath hole;
    hole.addEllipse(QPointF(16, 16), 4, 4);
    // Merging comes before subtracting, so the hole is cut from a single outline.
    shade(p, merged(gear).subtracted(hole), kGrey);
}

void information(QPainter& p)
{
    QPainterPath letter;
    letter.addEllipse(QPointF(16, 9.5), 2.5, 2.5);
    letter.addRoundedRect(QRectF(13.8, 13.5, 4.4, 11), 1.2, 1.2);
    roundButton(p, kBlue, letter);
}

void indexPrints(QPainter& p)
{
    shade(p, sheet(QRectF(4.5, 1.5, 23, 29), 6), QColor(250, 250, 250));
    const QColor colours[]
        = { QColor(90, 150, 230), QColor(60, 150, 60), QColor(230, 150, 60), QColor(180, 90, 160) };
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 0 && col == 2)
                continue; // the folded corner
            // Colours repeat along diagonals through (row + col) % 4.
            p.fillRect(QRectF(7 + col * 6.3, 5 + row * 6.3, 5, 4.5), colours[(row + col) % 4]);
        }
    }
}

void redEye(QPainter& p)
{
    QPainterPath eye;
    eye.moveTo(2, 16);
    // Two quadratic curves between (2,16) and (30,16), bulging up and down, form the almond shape.
    eye.quadTo(16, 2, 30, 16);
    eye.quadTo(16, 30, 2, 16);
    shade(p, eye, QColor(250, 250, 250));
    QPainterPath iris;
    iris.addEllipse(QPointF(16, 16), 6.5, 6.5);
    shade(p, iris, kRed, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 10, 10));
    p.drawEllipse(QPointF(16, 16), 3, 3);
    p.setBrush(Qt::white);
    // A highlight set up and left of the pupil.
    p.drawEllipse(QPointF(14, 14), 1.3, 1.3);
}

using Pictogram = void (*)(QPainter&);

// Image index -> pictogram; the main frame assigns the indices to its commands.
constexpr Pictogram kPictograms[kToolbarImages] = { previousPicture, nextPicture, refresh, fullScreen,
    [](QPainter& p) { folderColumn(p, false); }, [](QPainter& p) { folderColumn(p, true); }, overview,
    exifData, rename, transferAdd, transferRemove, transfer, deletePicture, slideShowStart, slideShowStop,
    settings, information, indexPrints, redEye };

// Hot: the same picture, lifted towards white. Disabled: grey, pale and half transparent.
QRgb restyle(QRgb pixel, ToolbarLook look)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel), a = qAlpha(pixel);
    if (look == ToolbarLook::Hot)
        return qRgba(r + (255 - r) / 4, g + (255 - g) / 4, b + (255 - b) / 4, a);
    // Weights 11, 16 and 5 sum to 32, so dividing by 32 gives a weighted average. Dividing by 3
    // squeezes it to 0–85, and adding 130 gives 130 for black and 215 for white. Alpha is scaled
    // by 11/20, so 255 becomes 140.
    const int grey = 130 + (r * 11 + g * 16 + b * 5) / 32 / 3;
    return qRgba(grey, grey, grey, a * 11 / 20);
}

} // namespace

QImage toolbarStrip(ToolbarLook look)
{
    // One 32 px slot per pictogram.
    QImage strip(32 * kToolbarImages, 32, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    {
        // The painter is scoped so it finishes before the pixels are rewritten through scanLine
        // below.
        QPainter p(&strip);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        for (int i = 0; i < kToolbarImages; ++i) {
            p.save();
            p.translate(32 * i, 0);
            // The clip keeps a pictogram that overshoots from spilling into its neighbour's slot.
            p.setClipRect(0, 0, 32, 32);
            kPictograms[i](p);
            p.restore();
        }
    }
    // The Normal look keeps the painted pixels as they are.
    if (look != ToolbarLook::Normal) {
        for (int y = 0; y < strip.height(); ++y) {
            // Rows of a Format_ARGB32 image are QRgb values, so each row can be read and rewritten
            // in place.
            auto* row = reinterpret_cast<QRgb*>(strip.scanLine(y));
            for (int x = 0; x < strip.width(); ++x)
                row[x] = restyle(row[x], look);
        }
    }
    return strip;
}
