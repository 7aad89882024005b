/*
 * Checks that readableInk() picks black or white ink for a background so that contrastRatio()
 * between them is at least 4.5. The cases cover the brightened bands laid over pictures and
 * saturated colours, where a plain grey threshold would choose poorly.
 */
#include "picture/overlay_band.h"
#include "picture/readable_ink.h"

#include <gtest/gtest.h>

namespace orvan::picture {
namespace {

TEST(ReadableInk, StandsOutByAtLeastFourAndAHalfOnEveryPlainColour)
{
    // Colour of the overlay band over a picture of the given colour, with each channel passed
    // through brightened().
    const auto band = [](int r, int g, int b) { return QColor(brightened(r), brightened(g), brightened(b)); };
    const struct {
        const char* what;
        QColor background;
        QColor ink;
    } cases[] = {
        { "band over a white picture", band(255, 255, 255), Qt::black },
        { "band over a black picture", band(0, 0, 0), Qt::white },
        { "band over a nearly black picture", band(10, 10, 10), Qt::white },
        { "band over a dark grey picture", band(30, 30, 30), Qt::black },
        { "band over a mid grey picture", band(128, 128, 128), Qt::black },
        { "band over a deep blue picture", band(0, 0, 128), Qt::white },
        { "white background", Qt::white, Qt::black },
        { "black background", Qt::black, Qt::white },
        // Where a plain grey threshold would write white and hardly be read.
        { "pure green background", QColor(0, 255, 0), Qt::black },
        { "pure red background", QColor(255, 0, 0), Qt::black },
        { "pure blue background", QColor(0, 0, 255), Qt::white },
        { "the grey around pictures", QColor(128, 128, 128), Qt::black },
        { "the darkest grey black still wins on", QColor(118, 118, 118), Qt::black },
        { "the lightest grey white wins on", QColor(116, 116, 116), Qt::white },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QColor ink = readableInk(c.background);
        EXPECT_EQ(ink, c.ink);
        EXPECT_GE(contrastRatio(ink, c.background), 4.5);
    }
    // The contrast ratio runs from 1 for equal colours to 21 for black on white.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
}

} // namespace
} // namespace orvan::picture
