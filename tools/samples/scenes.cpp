/*
 * Builds the sample scenes. Five of them are variations of the clearDay look, each with its own
 * seed, painted by paintLandscape. The lighthouse and flower are painted directly with private
 * helpers and their own Random, then get vignette and grain through finish. Each scene uses fixed
 * seeds and a fixed order of random draws, so its output is reproducible; changing the order of
 * the helper calls changes the shapes.
 */
#include "samples/scenes.h"

#include "common/landscape.h"
#include "common/random.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Base look that the other landscape scenes copy and override. The seed is the only required
// argument.
LandscapeLook clearDay(std::uint32_t seed)
{
    LandscapeLook look;
    look.skyTop = QColor(40, 100, 190);
    look.skyHorizon = QColor(205, 225, 240);
    look.sun = QColor(255, 248, 220);
    look.sunAt = QPointF(0.22, 0.18);
    look.sunRadius = 0.035;
    // Four ridges, far to near; the paler far ones are hazed further by paintRidges.
    look.ridges = { QColor(140, 155, 185), QColor(95, 120, 120), QColor(60, 95, 60), QColor(40, 70, 40) };
    look.horizon = 0.6;
    look.ground = QColor(50, 90, 110);
    look.clouds = 6;
    look.grain = 6;
    look.seed = seed;
    return look;
}

// Depth of field: a soft copy of the picture, made by shrinking it and drawing it back smoothly.
QImage blurred(const QImage& image, int factor)
{
    // QSize division rounds, so 640×960 with factor 6 becomes 107×160 before being scaled back up.
    const QImage small = image.scaled(image.size() / factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return small.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void finish(QImage& image, std::uint32_t seed, double grain)
{
    addVignette(image);
    addGrain(image, grain, seed);
}

void paintSea(QPainter& p, QSize size, double horizonY, Random& random)
{
    QLinearGradient sea(0, horizonY, 0, size.height());
    sea.setColorAt(0, QColor(40, 90, 130));
    sea.setColorAt(1, QColor(15, 50, 80));
    p.fillRect(QRectF(0, horizonY, size.width(), size.height() - horizonY), sea);
    // Wave crests: short light strokes that grow towards the viewer.
    for (int i = 0; i < size.width() * 2; ++i) {
        const double y = random.between(horizonY + 2, size.height());
        // Depth runs from 0 at the horizon to 1 at the bottom. Opacity rises from 40 to 120, pen
        // width from 0.6 to 3.1 and length from 4 px to 4 px + 5% of the width.
        const double depth = (y - horizonY) / (size.height() - horizonY);
        const double length = 4 + depth * size.width() * 0.05;
        p.setPen(QPen(QColor(220, 235, 245, static_cast<int>(40 + 80 * depth)), 0.6 + depth * 2.5));
        const double x = random.between(-length, size.width());
        p.drawLine(QPointF(x, y), QPointF(x + length, y));
    }
}

// A headland rising steeply from the left to a grassy top that carries the tower.
void paintCliff(QPainter& p, QSize size, double topY, Random& random)
{
    const double w = size.width(), h = size.height();
    QPainterPath cliff(QPointF(w * 0.3, h));
    // The outline starts at 30% of the width on the bottom edge and steps 6 to 18 px to 10 px past
    // the right edge.
    for (double x = w * 0.3; x < w + 10; x += random.between(6, 18)) {
        // The rise goes from 0 to 1 over the first 20% of the width, and sqrt makes it steepest at
        // the foot. The jitter shrinks from ±4.8 px at the foot to ±0.8 px on top.
        const double rise = std::clamp((x - w * 0.3) / (w * 0.2), 0.0, 1.0);
        const double y
            = h * 0.86 - (h * 0.86 - topY) * std::sqrt(rise) + random.between(-4, 4) * (1.2 - rise);
        cliff.lineTo(x, y);
    }
    cliff.lineTo(w + 10, h);
    cliff.closeSubpath();
    QLinearGradient rock(0, topY, 0, h);
    rock.setColorAt(0, QColor(80, 115, 55));
    // The first 6% of the gradient is the grassy top; rock colour follows.
    rock.setColorAt(0.06, QColor(95, 88, 72));
    rock.setColorAt(1, QColor(40, 36, 32));
    p.fillPath(cliff, rock);
    // Strata: faint darker seams across the rock face.
    p.save();
    // The clip keeps the seams on the rock face, and restore removes it again for the tower.
    p.setClipPath(cliff);
    for (int seam = 0; seam < 40; ++seam) {
        const double y = random.between(topY + 8, h);
        const double x = random.between(w * 0.3, w);
        p.setPen(QPen(QColor(20, 18, 15, 70), random.between(1, 3)));
        p.drawLine(QPointF(x, y), QPointF(x + random.between(30, 160), y + random.between(-6, 6)));
    }
    p.restore();
}

void paintTower(QPainter& p, QSize size)
{
    const double w = size.width(), h = size.height();
    // The base lies 0.005 of the height below the 0.64 cliff top that lighthouse passes, so no gap
    // shows under the tower.
    const double base = h * 0.645, top = h * 0.3, cx = w * 0.68;
    const double bottomHalf = w * 0.065, topHalf = w * 0.045;
    QPainterPath tower;
    tower.addPolygon(QPolygonF({ QPointF(cx - bottomHalf, base), QPointF(cx - topHalf, top),
        QPointF(cx + topHalf, top), QPointF(cx + bottomHalf, base), QPointF(cx - bottomHalf, base) }));
    p.save();
    p.setClipPath(tower);
    const int bands = 5;
    for (int b = 0; b < bands; ++b) {
        const double y0 = top + (base - top) * b / bands;
        // Bands alternate red (even) and white. The extra 1 px overlaps neighbours to hide seams,
        // and the clip trims them to the taper.
        p.fillRect(QRectF(cx - bottomHalf, y0, 2 * bottomHalf, (base - top) / bands + 1),
            b % 2 ? QColor(235, 235, 230) : QColor(190, 40, 35));
    }
    // Light from the left: the right half of the round tower lies in shade.
    QLinearGradient roundness(cx - bottomHalf, 0, cx + bottomHalf, 0);
    roundness.setColorAt(0, QColor(255, 255, 255, 60));
    roundness.setColorAt(0.45, QColor(0, 0, 0, 0));
    roundness.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(tower.boundingRect(), roundness);
    p.restore();

    const QRectF gallery(cx - topHalf * 1.4, top - h * 0.012, topHalf * 2.8, h * 0.012);
    p.fillRect(gallery, QColor(40, 40, 40));
    const QRectF lantern(cx - topHalf * 0.8, top - h * 0.06, topHalf * 1.6, h * 0.048);
    // The glow is drawn before the lantern rectangle, so the lantern stays solid on top of it.
    QRadialGradient light(lantern.center(), w * 0.12);
    light.setColorAt(0, QColor(255, 250, 200, 200));
    light.setColorAt(1, QColor(255, 250, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(lantern.center(), w * 0.12, w * 0.12);
    p.fillRect(lantern, QColor(255, 235, 150));
    QPainterPath roof;
    // The roof apex sits 0.03 of the height above the lantern, with 4 px overhang on each side.
    roof.addPolygon(QPolygonF({ QPointF(lantern.left() - 4, lantern.top()),
        QPointF(cx, lantern.top() - h * 0.03), QPointF(lantern.right() + 4, lantern.top()) }));
    p.fillPath(roof, QColor(60, 30, 30));
}

void paintPetal(QPainter& p, double length, double width, const QColor& colour)
{
    // The petal is built in local coordinates from the origin towards negative y as two mirrored
    // cubic halves. The caller's rotation places it.
    QPainterPath petal(QPointF(0, 0));
    petal.cubicTo(QPointF(width, -length * 0.3), QPointF(width * 0.8, -length), QPointF(0, -length));
    petal.cubicTo(QPointF(-width * 0.8, -length), QPointF(-width, -length * 0.3), QPointF(0, 0));
    QLinearGradient shade(0, 0, 0, -length);
    shade.setColorAt(0, colour.darker(160));
    shade.setColorAt(0.5, colour);
    shade.setColorAt(1, colour.lighter(140));
    p.fillPath(petal, shade);
    p.setPen(QPen(colour.darker(180), 0.8));
    p.drawLine(QPointF(0, -length * 0.1), QPointF(0, -length * 0.8));
}

} // namespace

QImage mountainLake(QSize size)
{
    return paintLandscape(size, clearDay(11));
}

QImage eveningLake(QSize size)
{
    LandscapeLook look = clearDay(23);
    look.skyTop = QColor(30, 40, 100);
    look.skyHorizon = QColor(250, 150, 70);
    look.sun = QColor(255, 190, 80);
    look.sunAt = QPointF(0.62, 0.5);
    // Seeds 11, 23, 37, 41 and 53 keep the five landscapes from sharing shapes.
    look.sunRadius = 0.05;
    look.ridges = { QColor(140, 90, 120), QColor(90, 60, 90), QColor(45, 35, 55) };
    look.horizon = 0.66;
    look.ground = QColor(50, 35, 60);
    look.clouds = 5;
    return paintLandscape(size, look);
}

QImage meadow(QSize size)
{
    LandscapeLook look = clearDay(37);
    look.ridges = { QColor(130, 150, 175), QColor(80, 125, 80), QColor(70, 130, 55) };
    // Without water, paintLandscape paints a meadow below the horizon instead of a reflection.
    look.water = false;
    look.ground = QColor(85, 150, 60);
    look.horizon = 0.58;
    return paintLandscape(size, look);
}

QImage alpinePanorama(QSize size)
{
    LandscapeLook look = clearDay(41);
    look.ridges = { QColor(200, 205, 220), QColor(150, 160, 185), QColor(90, 115, 110), QColor(50, 80, 50) };
    look.sunAt = QPointF(0.85, 0.2);
    look.sunRadius = 0.06;
    look.clouds = 10;
    // main passes 2100×600 here; ridgeProfile scales roughness by pixel reach, so the extra width
    // gets extra peaks.
    look.horizon = 0.7;
    return paintLandscape(size, look);
}

QImage forestRidges(QSize size)
{
    LandscapeLook look = clearDay(53);
    look.skyTop = QColor(150, 160, 170);
    look.skyHorizon = QColor(230, 230, 225);
    look.ridges = { QColor(150, 160, 160), QColor(100, 115, 105), QColor(60, 80, 60), QColor(30, 50, 30) };
    look.trees = true;
    look.ground = QColor(40, 55, 45);
    look.horizon = 0.72;
    look.clouds = 8;
    look.grain = 5;
    return paintLandscape(size, look);
}

QImage lighthouse(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // Seed 67 drives the painting and seed 71 the grain.
    Random random(67);
    const double horizonY = size.height() * 0.55;
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, horizonY);
        sky.setColorAt(0, QColor(25, 70, 150));
        sky.setColorAt(1, QColor(190, 215, 235));
        p.fillRect(image.rect(), sky);
        paintSea(p, size, horizonY, random);
        // The cliff top at 0.64 of the height lies below the 0.55 horizon, so sea shows behind the
        // headland.
        paintCliff(p, size, size.height() * 0.64, random);
        paintTower(p, size);
    }
    finish(image, 71, 6);
    return image;
}

QImage flower(QSize size)
{
    QImage background(size, QImage::Format_RGB32);
    Random random(83);
    {
        QPainter p(&background);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient leaves(0, 0, size.width() * 0.3, size.height());
        leaves.setColorAt(0, QColor(150, 180, 70));
        leaves.setColorAt(0.5, QColor(40, 90, 40));
        leaves.setColorAt(1, QColor(20, 50, 30));
        p.fillRect(background.rect(), leaves);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 60; ++i) {
            const QPointF at(random.between(0, size.width()), random.between(0, size.height()));
            const double r = random.between(0.02, 0.09) * size.width();
            QRadialGradient bokeh(at, r);
            const QColor tone = random.uniform() < 0.7 ? QColor(210, 240, 150) : QColor(255, 230, 160);
            bokeh.setColorAt(0, QColor(tone.red(), tone.green(), tone.blue(), 90));
            bokeh.setColorAt(0.85, QColor(tone.red(), tone.green(), tone.blue(), 60));
            bokeh.setColorAt(1, QColor(tone.red(), tone.green(), tone.blue(), 0));
            p.setBrush(bokeh);
            p.drawEllipse(at, r, r);
        }
    }
    // Only the background is blurred; the flower drawn afterwards stays sharp, as with a shallow
    // depth of field.
    QImage image = blurred(background, 6);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(size.width() * 0.52, size.height() * 0.4);
        const double scale = size.width() * 0.34;
        QPainterPath stem(QPointF(centre.x(), centre.y()));
        stem.cubicTo(centre + QPointF(scale * 0.1, scale * 0.8), centre + QPointF(-scale * 0.2, scale * 1.4),
            QPointF(centre.x() - scale * 0.05, size.height()));
        p.setPen(QPen(QColor(50, 110, 40), scale * 0.06, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(stem);
        // Translating to the centre makes each petal rotation turn about the flower's heart.
        p.translate(centre);
        for (int ring = 0; ring < 2; ++ring) {
            const int petals = 12;
            for (int k = 0; k < petals; ++k) {
                p.save();
                // The inner ring is offset 15°, half the 30° spacing, so its petals fall between
                // the outer ones. It is shorter and lighter and drawn on top, with ±4° jitter per
                // petal.
                p.rotate(k * 360.0 / petals + ring * 15 + random.between(-4, 4));
                paintPetal(p, scale * (ring ? 0.78 : 1.0), scale * 0.22,
                    ring ? QColor(235, 120, 170) : QColor(210, 70, 140));
                p.restore();
            }
        }
        QRadialGradient heart(QPointF(-scale * 0.05, -scale * 0.05), scale * 0.25);
        heart.setColorAt(0, QColor(255, 220, 80));
        heart.setColorAt(1, QColor(180, 110, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(heart);
        p.drawEllipse(QPointF(0, 0), scale * 0.2, scale * 0.2);
        p.setBrush(QColor(120, 70, 10));
        // The golden angle (about 137.5°) with radius proportional to sqrt(seed / 120) spreads the
        // 120 seeds evenly over the disc.
        const double golden = std::numbers::pi * (3 - std::sqrt(5.0));
        for (int seed = 0; seed < 120; ++seed) {
            const double r = scale * 0.18 * std::sqrt(seed / 120.0);
            p.drawEllipse(QPointF(r * std::cos(seed * golden), r * std::sin(seed * golden)), scale * 0.008,
                scale * 0.008);
        }
    }
    // Vignette and grain with seed 89, separate from the painting seed 83.
    finish(image, 89, 6);
    return image;
}
