/*
 * Checks which command buttons the overlay row offers for each combination of facts and where it
 * places them. The tests read the geometry for an 800 by 600 area, and the row's level text is
 * placed relative to the last button.
 */
#include "ui/view/overlay_row.h"

#include <gtest/gtest.h>

namespace {

using orvan::ui::OverlayButton;
using orvan::ui::OverlayFacts;
using orvan::ui::OverlayRow;

// Collects only the command numbers of the row built for an 800 by 600 area, in the order the row
// lists them.
std::vector<int> commands(const OverlayFacts& facts)
{
    std::vector<int> result;
    for (const OverlayButton& button : OverlayRow::buttons(facts, QRect(0, 0, 800, 600)))
        result.push_back(button.command);
    return result;
}

TEST(OverlayRow, ButtonsFollowTheModes)
{
    struct Case {
        const char* name;
        OverlayFacts facts;
        std::vector<int> expected;
    };
    // The unnamed facts are, as the case names label them, full screen, slide show, magnifier and
    // turn in degrees. Turns of 360 and -90 show that the turn is judged modulo a full circle. The
    // slide show keeps its single button even when the picture is turned.
    const Case cases[] = {
        { "window", {}, { 40020, 40021, 40081 } },
        { "turned", { false, false, false, 90 }, { 40020, 40021, 40081, 40195 } },
        { "turned back by a full circle", { false, false, false, 360 }, { 40020, 40021, 40081 } },
        { "turned left", { false, false, false, -90 }, { 40020, 40021, 40081, 40195 } },
        { "full screen", { true, false, false, 0 }, { 40182, 40020, 40021, 40081 } },
        { "slide show", { true, true, false, 90 }, { 40193 } },
        { "magnifier", { false, false, true, 0 }, { 40082, 40083, 40084, 40085, 40087, 40086, 40081 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(commands(c.facts), c.expected);
    }
}

TEST(OverlayRow, ButtonsStandInARowFromTheLowerRight)
{
    const auto row = OverlayRow::buttons({}, QRect(0, 0, 800, 600));
    ASSERT_EQ(row.size(), 3u);
    // The first button is the rightmost. Its frame is 800 - 50 = 750 by 600 - 56 = 544 and 42 by
    // 36 in size, and each later button stands 50 further left.
    EXPECT_EQ(row[0].frame, QRect(750, 544, 42, 36));
    EXPECT_EQ(row[1].frame.left(), 700);
    EXPECT_EQ(row[2].frame.left(), 650);
    EXPECT_EQ(row[0].bitmap, 182);
    // The level text sits 35 left of the last button and 8 below its top: (650 - 35, 544 + 8).
    EXPECT_EQ(OverlayRow::levelTextAt(row), QPoint(650 - 35, 544 + 8));
}

} // namespace
