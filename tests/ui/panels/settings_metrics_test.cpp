/*
 * Checks that the settings panel picks its font and row sizes from the screen height, switching to
 * the small layout below 600 pixels.
 */
#include "ui/panels/settings/settings_metrics.h"

#include <gtest/gtest.h>

namespace {

using orvan::ui::SettingsMetrics;

TEST(SettingsMetrics, ScreensBelowSixHundredPixelsGetTheSmallFontAndTighterRows)
{
    const struct {
        int screenHeight;
        bool small;
        int fontHeight;
        int rowExtra;
    } cases[] = { { 480, true, 12, 2 }, { 599, true, 12, 2 }, { 600, false, 16, 4 }, { 1080, false, 16, 4 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenHeight);
        // Everything follows from the one height: 599 gives a 12-pixel font and rows 2 pixels
        // above the line height, while 600 gives 16 pixels and 4 extra.
        const SettingsMetrics metrics = SettingsMetrics::forScreenHeight(c.screenHeight);
        EXPECT_EQ(metrics.smallScreen, c.small);
        EXPECT_EQ(metrics.font.pixelSize(), c.fontHeight);
        // Descenders and capitals together: at least the font's height.
        EXPECT_GE(metrics.lineHeight, c.fontHeight);
        // The row height is defined relative to the line height, not as a fixed number.
        EXPECT_EQ(metrics.rowHeight, metrics.lineHeight + c.rowExtra);
    }
}

} // namespace
