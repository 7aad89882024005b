/*
 * Checks the pure geometry of the heading strip: how many frames fit a width, which slot lies
 * under a pointer x, which picture a slot shows around the folder, and how a current slot is
 * clamped.
 */
#include "ui/strip/strip_layout.h"

#include <gtest/gtest.h>

namespace {

using orvan::ui::clampedSlot;
using orvan::ui::pictureInSlot;
using orvan::ui::StripLayout;

// A strip of the given width with the same fixed sizes the film-strip page uses.
StripLayout standard(int width)
{
    return { width, 94, 99, 66 };
}

TEST(StripLayout, FramePositionsAndPageSizeFollowTheWidth)
{
    struct Case {
        int width;
        int positions;
        int page;
    };
    // The counts of full frames and of a page step grow at different widths: 121 pixels already
    // hold one frame position but only 139 give a page step of one.
    const Case cases[] = {
        { 800, 7, 7 }, // 7 full frames, the 8th cut off
        { 120, 0, 0 },
        { 121, 1, 0 }, // one position, but no full page step
        { 139, 1, 1 },
        { 1280, 11, 11 },
        { 0, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(standard(c.width).framePositions(), c.positions);
        EXPECT_EQ(standard(c.width).pageSize(), c.page);
    }
}

TEST(StripLayout, SlotUnderThePointerCountsTheGapForTheFrameLeftOfIt)
{
    const StripLayout layout = standard(800);
    struct Case {
        int x;
        int slot;
    };
    // Frames start at x = 20 and repeat every 107 pixels; a point in the gap after a frame (119 to
    // 126) still belongs to it, and anything left of 20 is -1.
    const Case cases[] = { { 0, -1 }, { 19, -1 }, { 20, 0 }, { 118, 0 }, { 119, 0 }, { 126, 0 }, { 127, 1 },
        { 20 + 107 * 6, 6 }, { 799, 7 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(layout.slotAt(c.x), c.slot);
    }
}

TEST(StripLayout, PictureOfASlotWrapsAroundTheFolder)
{
    struct Case {
        int current;
        int currentSlot;
        int count;
        int slot;
        int picture;
    };
    // The picture in a slot is the current picture shifted by the slot's distance from the current
    // slot, wrapped around the count: 0 + 0 - 3 = -3, which wraps to 17 in a folder of 20.
    const Case cases[] = {
        { 0, 0, 3, 2, 2 },
        { 0, 3, 20, 0, 17 }, // slots left of the current picture show the end of the folder
        { 19, 3, 20, 4, 0 }, { 5, 3, 20, 3, 5 }, { 0, 0, 0, 0, 0 }, // an empty folder names no picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.current << "/" << c.currentSlot << "/" << c.count << "/" << c.slot);
        EXPECT_EQ(pictureInSlot(c.current, c.currentSlot, c.count, c.slot), c.picture);
    }
}

TEST(StripLayout, CurrentSlotIsClampedToWhatTheStripShows)
{
    // The slot is limited to 0 up to the smaller of picture count and frame positions minus one,
    // so 5 with 3 pictures becomes 2 and 9 with 7 positions becomes 6.
    EXPECT_EQ(clampedSlot(5, 3, 3), 2);
    EXPECT_EQ(clampedSlot(5, 20, 7), 5);
    EXPECT_EQ(clampedSlot(9, 20, 7), 6);
    EXPECT_EQ(clampedSlot(-1, 20, 7), 0);
    EXPECT_EQ(clampedSlot(3, 0, 0), 0);
    // The centre is half the positions, rounded down: 3 of 7, 0 of 1.
    EXPECT_EQ(StripLayout::centreSlot(7), 3);
    EXPECT_EQ(StripLayout::centreSlot(1), 0);
}

} // namespace
