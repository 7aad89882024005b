/*
 * Draws the branding pictures: a 64×64 icon, a splash painted over a generated evening landscape,
 * an index logo and an info picture with two tilted prints. The helpers in the anonymous namespace
 * share one ink colour and a bold font. aperture builds a six-blade disc through glyphs::shade,
 * wordmark sets the name above a grey tagline, haloText gives white text a dark rim, and print
 * puts an image from paintLandscape onto a rotated sheet of paper. Each public function creates
 * its own image and painter, so they can be called in any order.
 */
#include "artwork/glyphs.h"
#include "artwork/pictures.h"

#include "common/landscape.h"

#include <QFont>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Navy used for the wordmark's name and for the aperture's outer ring.
const QColor kInk(28, 52, 104);

// Used by the splash and by the first print in infoPicture, which copies it and changes sky, sun,
// ridges, ground, water and seed for its second print.
LandscapeLook eveningLake()
{
    LandscapeLook look;
    look.skyTop = QColor(40, 60, 130);
    look.skyHorizon = QColor(250, 170, 90);
    look.sun = QColor(255, 200, 90);
    look.sunAt = QPointF(0.7, 0.3);
    look.sunRadius = 0.06;
    look.ridges = { QColor(120, 90, 130), QColor(80, 60, 100), QColor(40, 35, 60) };
    look.horizon = 0.74;
    look.ground = QColor(40, 40, 80);
    look.clouds = 3;
    look.grain = 3;
    look.seed = 167;
    return look;
}

// Sets a pixel size rather than a point size, so the text is the same height in the image whatever
// the screen resolution. weight is an int so callers can pass QFont::Normal; it is cast back to
// QFont::Weight.
QFont brandFont(int pixels, int weight = QFont::Bold)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(pixels);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

// Text with a soft dark halo, so it stays readable over any part of a picture.
void haloText(QPainter& p, const QRectF& box, int flags, const QString& text)
{
    // Five copies at alpha 60 are shifted one pixel each way, plus one at (2,2) that reads as a
    // drop shadow. Where they overlap the rim gets darker, and the white text is drawn on top
    // last.
    p.setPen(QColor(0, 0, 0, 60));
    for (const QPointF& offset :
        { QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1), QPointF(2, 2) })
        p.drawText(box.translated(offset), flags, text);
    p.setPen(Qt::white);
    p.drawText(box, flags, text);
}

// The program's name in ink with a grey line of text below it.
void wordmark(QPainter& p, const QPointF& at, int namePixels, const QString& line, int linePixels)
{
    // The name box is 150 wide and 1.3 times the pixel size tall, so 40 px gives 52. The tagline
    // starts 2 px above that box's bottom and 3 px to the right, which tucks it under the name.
    const QRectF name(at, QSizeF(150, namePixels * 1.3));
    p.setPen(kInk);
    p.setFont(brandFont(namePixels));
    p.drawText(name, Qt::AlignLeft | Qt::AlignVCenter, "Orvan");
    p.setPen(QColor(110, 110, 110));
    p.setFont(brandFont(linePixels, QFont::Normal));
    p.drawText(
        QRectF(at.x() + 3, name.bottom() - 2, 150, linePixels * 1.6), Qt::AlignLeft | Qt::AlignVCenter, line);
}

// A camera aperture: six blades around a hexagonal opening.
void aperture(QPainter& p, const QPointF& centre, double radius)
{
    QPointF corner[6];
    for (int k = 0; k < 6; ++k) {
        // Corners of a hexagon with circumradius 0.36 of the disc radius, turned by 15°; radius 30
        // gives a 10.8 px opening.
        const double angle = (k * 60 + 15) * std::numbers::pi / 180;
        corner[k] = centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.36;
    }
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    const QColor blades[] = { QColor(47, 111, 208), QColor(46, 158, 69), QColor(240, 196, 60),
        QColor(232, 140, 30), QColor(210, 48, 40), QColor(130, 70, 170) };
    for (int k = 0; k < 6; ++k) {
        const QPointF a = corner[k];
        const QPointF b = corner[(k + 1) % 6];
        const QPointF before = corner[(k + 5) % 6];
        QPainterPath blade(a);
        blade.lineTo(b);
        // Each blade runs from edge a–b outward along that edge and the previous one, reaching six
        // edge lengths out. The next blade starts along the same ray, so after clipping to the
        // disc the blades tile it without gaps.
        blade.lineTo(b + (b - a) * 6);
        blade.lineTo(a + (a - before) * 6);
        blade.closeSubpath();
        // Outline 0 makes shade draw without a pen; the white seams below separate the blades
        // instead.
        glyphs::shade(p, blade.intersected(disc), blades[k], 0);
    }
    p.save();
    // The clip is needed because each seam is drawn six edge lengths long, far past the rim.
    p.setClipPath(disc);
    // Seam width grows with the disc but never drops under one pixel: radius 17 gives 1, radius 50
    // about 1.67.
    p.setPen(QPen(Qt::white, std::max(1.0, radius / 30)));
    for (int k = 0; k < 6; ++k) {
        const QPointF a = corner[k];
        const QPointF b = corner[(k + 1) % 6];
        p.drawLine(b, b + (b - a) * 6);
    }
    p.restore();
    // The ring is drawn last so it covers the blade ends at the rim; NoBrush keeps it from filling
    // over the blades.
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
}

// A paper print of a landscape, turned by `degrees` about its centre.
void print(QPainter& p, const QPointF& centre, QSize size, double degrees, const LandscapeLook& look)
{
    p.save();
    // Translating before rotating turns the paper about its centre; save/restore hands the caller
    // back its own transform.
    p.translate(centre);
    p.rotate(degrees);
    const QRectF paper(-size.width() / 2.0, -size.height() / 2.0, size.width(), size.height());
    // A translucent shadow offset by (2,3) goes down first, then the white paper over it.
    p.fillRect(paper.translated(2, 3), QColor(0, 0, 0, 50));
    p.fillRect(paper, Qt::white);
    p.setPen(QPen(QColor(170, 170, 170), 0.8));
    p.drawRect(paper);
    // Leaves a 5 px white margin. The landscape is rendered at twice the picture size and scaled
    // down by drawImage: 110×80 paper gives a 100×70 area and a 200×140 landscape.
    const QRectF picture = paper.adjusted(5, 5, -5, -5);
    p.drawImage(picture, paintLandscape(picture.size().toSize() * 2, look));
    p.restore();
}

} // namespace

QImage programIcon()
{
    QImage image(64, 64, QImage::Format_ARGB32);
    // A transparent background means only the disc shows in the icon.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Radius 30 in a 64 px image leaves a 2 px margin for the 2 px ring pen.
    aperture(p, QPointF(32, 32), 30);
    return image;
}

QImage splash()
{
    // The landscape is the base image and everything else is painted over it. Its size matches the
    // border rectangle drawn below.
    QImage image = paintLandscape(QSize(310, 153), eveningLake());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(brandFont(50));
    haloText(p, QRectF(18, 8, 280, 70), Qt::AlignLeft | Qt::AlignVCenter, "Orvan");
    p.setFont(brandFont(13, QFont::Normal));
    haloText(p, QRectF(22, 62, 280, 20), Qt::AlignLeft | Qt::AlignVCenter, "Orvan-Up 1.1");
    aperture(p, QPointF(268, 30), 17);
    p.setPen(QPen(QColor(20, 20, 30), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the one-pixel pen exactly on the outermost rows and columns of
    // the 310×153 image.
    p.drawRect(QRectF(0.5, 0.5, 309, 152));
    return image;
}

QImage indexLogo()
{
    // Opaque white, unlike the transparent icon.
    QImage image(272, 141, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    aperture(p, QPointF(58, 70), 50);
    wordmark(p, QPointF(118, 30), 40, "Bilderindex", 17);
    return image;
}

QImage infoPicture()
{
    QImage image(340, 150, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    LandscapeLook look = eveningLake();
    // The first print leans -12°. The second, drawn later at +8° and slightly right and up,
    // overlaps it.
    print(p, QPointF(70, 78), QSize(110, 80), -12, look);
    look.skyTop = QColor(70, 130, 220);
    look.skyHorizon = QColor(200, 225, 245);
    look.sun = QColor(255, 245, 210);
    look.ridges = { QColor(120, 140, 170), QColor(70, 110, 90), QColor(40, 80, 50) };
    look.ground = QColor(70, 130, 60);
    look.water = false;
    look.seed = 268;
    print(p, QPointF(118, 72), QSize(110, 80), 8, look);
    aperture(p, QPointF(222, 38), 20);
    wordmark(p, QPointF(188, 58), 38, "Bilder ansehen und teilen", 11);
    return image;
}
