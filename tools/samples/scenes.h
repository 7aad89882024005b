#pragma once

#include <QImage>

// Photograph-like scenes for the bundled sample folder; each is the same on every run.
QImage mountainLake(QSize size);
QImage eveningLake(QSize size);
QImage meadow(QSize size);
QImage alpinePanorama(QSize size);
QImage forestRidges(QSize size);
QImage lighthouse(QSize size);
QImage flower(QSize size);
