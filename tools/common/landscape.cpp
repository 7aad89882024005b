/*
 * Paints a seeded, reproducible landscape into an RGB32 image. One Random seeded from look.seed
 * feeds sky, clouds, ridges and meadow in that fixed order, so reordering or adding draws changes
 * every later shape. Painting goes through a QPainter that is closed before paintWater, which
 * reads and writes scanlines directly and mirrors the rows already painted above the horizon.
 * Vignette and grain run last; the grain has its own generator with a derived seed.
 */
#include "common/landscape.h"

#include "common/random.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// Linear interpolation per RGB channel: t = 0 gives a and t = 1 gives b. Alpha is not blended, so
// the result is opaque.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t);
}

// Heights around 0 (mostly within +-1) by midpoint displacement. The displacement of each level
// grows with its horizontal reach in pixels relative to `reference`, so a wide panorama gets
// more peaks instead of one stretched outline.
std::vector<double> ridgeProfile(int points, double spacing, double reference, Random& random)
{
    // Midpoint subdivision needs a power of two at least as large as points, for example 242
    // points become 256.
    int size = 1;
    while (size < points)
        size *= 2;
    // step * spacing is the pixel reach of one interval. For step 256, spacing 4 and reference 576
    // the ratio exceeds 1, so the spread is capped at 1. For step 2 it is (8/576)^0.8, about 0.03,
    // which keeps fine detail small.
    const auto spreadFor = [&](int step) { return std::min(1.0, std::pow(step * spacing / reference, 0.8)); };
    // size + 1 entries, so both end points h[0] and h[size] exist before the first midpoint is
    // set.
    std::vector<double> h(size + 1, 0.0);
    h[0] = random.between(-0.5, 0.5) * spreadFor(size);
    h[size] = random.between(-0.5, 0.5) * spreadFor(size);
    // Each pass sets the midpoints of intervals of length step from neighbours set in the previous
    // pass. The last pass (step 2) fills the odd indices.
    for (int step = size; step > 1; step /= 2) {
        const double spread = spreadFor(step);
        for (int i = step / 2; i < size; i += step)
            h[i] = (h[i - step / 2] + h[i + step / 2]) / 2 + random.between(-spread, spread);
    }
    // Drops the padding past points, so the mean and clamp use only the kept heights.
    h.resize(points);
    double mean = 0;
    for (const double v : h)
        mean += v / points;
    for (auto& v : h)
        v = std::clamp(v - mean, -1.6, 1.6);
    return h;
}

void paintSky(QPainter& p, QSize size, const LandscapeLook& look)
{
    // The gradient ends at the horizon, and the fill pads skyHorizon below it; water or meadow
    // later covers that area.
    QLinearGradient sky(0, 0, 0, size.height() * look.horizon);
    sky.setColorAt(0, look.skyTop);
    sky.setColorAt(1, look.skyHorizon);
    p.fillRect(QRect(QPoint(0, 0), size), sky);

    const QPointF sun(look.sunAt.x() * size.width(), look.sunAt.y() * size.height());
    // The radius is a fraction of the height only, so the sun stays round on a wide panorama.
    const double r = look.sunRadius * size.height();
    // The glow spans seven radii and fades from 55% opacity to transparent over the whole frame.
    // It is drawn before the disc.
    QRadialGradient glow(sun, r * 7);
    QColor haze = look.sun;
    haze.setAlphaF(0.55);
    glow.setColorAt(0, haze);
    haze.setAlphaF(0.0);
    glow.setColorAt(1, haze);
    p.fillRect(QRect(QPoint(0, 0), size), glow);
    QRadialGradient disc(sun, r);
    disc.setColorAt(0, QColor(255, 255, 245));
    disc.setColorAt(0.8, look.sun.lighter(130));
    disc.setColorAt(1, look.sun);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(sun, r, r);
}

void paintClouds(QPainter& p, QSize size, const LandscapeLook& look, Random& random)
{
    p.setPen(Qt::NoPen);
    for (int c = 0; c < look.clouds; ++c) {
        const double cx = random.between(0, size.width());
        // Scaling by horizon / 0.62 keeps clouds at the same place relative to the horizon as with
        // the default 0.62.
        const double cy = random.between(0.08, 0.38) * size.height() * look.horizon / 0.62;
        const double w = random.between(0.12, 0.3) * size.width();
        // Nine flattened, mostly transparent puffs per cloud; their overlap builds the dense core.
        for (int puff = 0; puff < 9; ++puff) {
            const QPointF at(cx + random.between(-0.5, 0.5) * w, cy + random.between(-0.08, 0.08) * w);
            const double r = random.between(0.12, 0.28) * w;
            QRadialGradient soft(at, r);
            soft.setColorAt(0, QColor(255, 255, 255, 70));
            soft.setColorAt(1, QColor(255, 255, 255, 0));
            p.setBrush(soft);
            p.drawEllipse(at, r, r * 0.55);
        }
    }
}

void paintTrees(
    QPainter& p, const std::vector<QPointF>& crest, const QColor& colour, double scale, Random& random)
{
    p.setPen(Qt::NoPen);
    // Crest points are 4 px apart, so a step of 1 to 5 points spaces trees 4 to 20 px apart.
    for (size_t i = 0; i < crest.size(); i += 1 + random.next() % 5) {
        const double h = scale * random.between(0.6, 1.3);
        // Lowers the base by 15% of the tree height so the tree sits into the ridge instead of on
        // its outline.
        const QPointF base = crest[i] + QPointF(0, h * 0.15);
        QPainterPath tree;
        // Tier 0 spans 1.0h to 0.35h above the base with half-width 0.16h, tier 1 spans 0.72h to
        // 0.18h with 0.23h, and tier 2 spans 0.44h to 0.01h with 0.30h.
        for (int tier = 0; tier < 3; ++tier) {
            const double top = base.y() - h * (1.0 - tier * 0.28);
            const double bottom = base.y() - h * (0.35 - tier * 0.17);
            const double half = h * (0.16 + tier * 0.07);
            tree.addPolygon(QPolygonF({ QPointF(base.x(), top), QPointF(base.x() + half, bottom),
                QPointF(base.x() - half, bottom), QPointF(base.x(), top) }));
        }
        p.fillPath(tree, colour.darker(100 + random.next() % 40));
    }
}

void paintRidges(QPainter& p, QSize size, const LandscapeLook& look, Random& random)
{
    const int w = size.width();
    const double horizonY = look.horizon * size.height();
    const int n = static_cast<int>(look.ridges.size());
    for (int k = 0; k < n; ++k) {
        // 0 for the first, farthest ridge and 1 for the last. A single ridge counts as nearest.
        const double nearness = n > 1 ? double(k) / (n - 1) : 1.0;
        const double peak = horizonY - size.height() * (0.30 - 0.16 * nearness);
        const double amplitude = size.height() * (0.10 - 0.04 * nearness);
        // One height every 4 px; w/4 + 2 points reach past the right edge (960 px gives 242). A
        // smaller reference for near ridges gives them more spread at short reach, so they look
        // rougher.
        const auto profile = ridgeProfile(w / 4 + 2, 4.0, size.height() * (0.9 - 0.3 * nearness), random);
        // Far ridges are pulled 45% towards the horizon colour as haze, and the nearest is not
        // pulled at all.
        const QColor colour = mix(look.ridges[k], look.skyHorizon, 0.45 * (1 - nearness));

        std::vector<QPointF> crest;
        // Starting and ending 1 px below the horizon makes the fill overlap the line where water
        // or meadow begins.
        QPainterPath ridge(QPointF(0, horizonY + 1));
        for (int i = 0; i < static_cast<int>(profile.size()); ++i) {
            crest.emplace_back(i * 4.0, peak + amplitude * profile[i] + amplitude * 0.6 * nearness);
            ridge.lineTo(crest.back());
        }
        ridge.lineTo(w, horizonY + 1);
        ridge.closeSubpath();
        QLinearGradient shade(0, peak - amplitude, 0, horizonY);
        shade.setColorAt(0, colour.lighter(125));
        shade.setColorAt(1, colour.darker(125));
        p.fillPath(ridge, shade);
        // Trees grow only on the nearest ridge and are 7% of the image height tall.
        if (look.trees && k == n - 1)
            paintTrees(p, crest, colour.darker(130), size.height() * 0.07, random);
    }
}

// Mirror of the scene above the horizon, darkened towards the water colour, each row shifted by a
// small wave so the reflection ripples.
void paintWater(QImage& image, const LandscapeLook& look)
{
    const int horizonY = static_cast<int>(look.horizon * image.height());
    for (int y = horizonY; y < image.height(); ++y) {
        const int depth = y - horizonY;
        // Depth 0 reads row horizonY - 1, and depth d reads d rows higher. The result is clamped
        // to row 0 when the water is taller than the sky.
        const int source = std::clamp(horizonY - 1 - depth, 0, horizonY - 1);
        // Blend weight towards the ground colour, from 0.35 at the horizon to just under 0.85 at
        // the bottom.
        const double fade = 0.35 + 0.5 * depth / std::max(1, image.height() - horizonY);
        // A ±3 px sine ripple that grows with depth: at depth 100 the factor is 1.6, so up to ±5
        // px.
        const int shift = static_cast<int>(std::lround(3.0 * std::sin(depth * 0.45) * (1 + depth * 0.006)));
        // Only rows at or below horizonY are written, so every source row still holds the painted
        // scene. Treating rows as QRgb arrays relies on the RGB32 format.
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(source));
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb s = from[std::clamp(x + shift, 0, image.width() - 1)];
            to[x] = qRgb(static_cast<int>(qRed(s) * (1 - fade) + look.ground.red() * fade),
                static_cast<int>(qGreen(s) * (1 - fade) + look.ground.green() * fade),
                static_cast<int>(qBlue(s) * (1 - fade) + look.ground.blue() * fade));
        }
    }
}

void paintMeadow(QPainter& p, QSize size, const LandscapeLook& look, Random& random)
{
    const double horizonY = look.horizon * size.height();
    QLinearGradient meadow(0, horizonY, 0, size.height());
    meadow.setColorAt(0, look.ground.darker(115));
    meadow.setColorAt(1, look.ground.lighter(115));
    p.fillRect(QRectF(0, horizonY, size.width(), size.height() - horizonY), meadow);
    p.setPen(Qt::NoPen);
    // width / 3 flowers. The radius grows from 0.8 px at the horizon to 0.8 + 0.006 × height at
    // the bottom (about 4.6 px for 640 px).
    for (int i = 0; i < size.width() / 3; ++i) {
        const double y = random.between(horizonY, size.height());
        const double depth = (y - horizonY) / (size.height() - horizonY);
        const double r = 0.8 + depth * size.height() * 0.006;
        const QColor flower = random.uniform() < 0.5 ? QColor(250, 240, 120) : QColor(245, 245, 250);
        // Far flowers are mixed 60% into the ground colour and the nearest only 10%.
        p.setBrush(mix(flower, look.ground, 0.6 - 0.5 * depth));
        p.drawEllipse(QPointF(random.between(0, size.width()), y), r, r * 0.7);
    }
}

} // namespace

void addVignette(QImage& image)
{
    const double cx = image.width() / 2.0;
    const double cy = image.height() / 2.0;
    const double reach = std::hypot(cx, cy);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // d is normalised so the corners are 1. keep then leaves the centre unchanged and
            // corners at 72%. qRgb writes opaque pixels.
            const double d = std::hypot(x - cx, y - cy) / reach;
            const double keep = 1.0 - 0.28 * d * d;
            row[x] = qRgb(static_cast<int>(qRed(row[x]) * keep), static_cast<int>(qGreen(row[x]) * keep),
                static_cast<int>(qBlue(row[x]) * keep));
        }
    }
}

void addGrain(QImage& image, double amplitude, std::uint32_t seed)
{
    // A separate generator, so the grain pattern does not depend on how many draws the painting
    // used.
    Random random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // luma is shared by all three channels, and each channel adds its own 0.4-scaled term.
            // The offset stays within ±1.4 × amplitude before clamping to 0–255, and alpha is
            // kept.
            const double luma = random.bell() * amplitude;
            auto channel = [&](int v) {
                return std::clamp(static_cast<int>(v + luma + random.bell() * amplitude * 0.4), 0, 255);
            };
            row[x] = qRgba(
                channel(qRed(row[x])), channel(qGreen(row[x])), channel(qBlue(row[x])), qAlpha(row[x]));
        }
    }
}

QImage paintLandscape(QSize size, const LandscapeLook& look)
{
    // RGB32 is needed by the direct QRgb access in paintWater and addVignette. The sky fill covers
    // the uninitialised pixels.
    QImage image(size, QImage::Format_RGB32);
    Random random(look.seed);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paintSky(p, size, look);
        paintClouds(p, size, look, random);
        paintRidges(p, size, look, random);
        if (!look.water)
            paintMeadow(p, size, look, random);
    }
    if (look.water)
        paintWater(image, look);
    addVignette(image);
    // Multiplying by 7919 (wrapping in 32 bits) gives the grain a seed different from the painting
    // seed.
    addGrain(image, look.grain, look.seed * 7919u);
    return image;
}
