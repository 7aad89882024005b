#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

#include <cstdint>
#include <vector>

// What a generated landscape looks like. Positions are fractions of the picture's size, so one
// look serves a splash screen and a camera-sized sample alike.
struct LandscapeLook {
    QColor skyTop;
    QColor skyHorizon;
    QColor sun;
    QPointF sunAt; // centre of the sun
    double sunRadius = 0.05; // fraction of the height
    std::vector<QColor> ridges; // far to near
    double horizon = 0.62; // where the last ridge meets water or meadow
    bool water = true; // reflecting lake below the horizon, else meadow
    QColor ground; // lake or meadow colour
    int clouds = 4;
    bool trees = false; // conifers along the nearest ridge
    double grain = 6.0; // noise amplitude in levels of 255
    std::uint32_t seed = 1;
};

// Paints a photograph-like landscape: graded sky with sun glow and soft clouds, fractal mountain
// ridges fading with distance, a lake with a rippled reflection (or a meadow), grain and vignette.
QImage paintLandscape(QSize size, const LandscapeLook& look);

// Darkens the corners a little, as a real lens does.
void addVignette(QImage& image);

// Adds sensor-like grain to every colour channel.
void addGrain(QImage& image, double amplitude, std::uint32_t seed);
