/*
 * Checks the rectangle dragging of the red-eye panel on a 100 x 80 picture, where a selection is
 * given as left, top, right, bottom with right and bottom exclusive. A drag is driven in one order
 * throughout: setPictureSize, then press, any number of moveTo calls, then release. Press decides
 * from hitTest what it takes hold of, moveTo reshapes the selection while keeping it inside the
 * picture, and release reports whether something usable was marked. The free functions for the
 * cursor shape and for auto-scrolling near the canvas border are checked on their own.
 */
#include "ui/panels/redeye/selection_drag.h"

#include <gtest/gtest.h>

#include <ostream>

namespace orvan::operations {
// Lets googletest print a selection as (left,top,right,bottom) in failure messages; it must sit in
// the selection's own namespace so argument-dependent lookup finds it.
inline void PrintTo(const RedEyeSelection& s, std::ostream* out)
{
    *out << '(' << s.left << ',' << s.top << ',' << s.right << ',' << s.bottom << ')';
}
} // namespace orvan::operations

namespace {

using orvan::operations::RedEyeSelection;
using orvan::ui::DragMode;
using orvan::ui::SelectionDrag;

// A picture of 100 x 80 pixels with the rectangle `marked` drawn as a new one.
SelectionDrag markedOn100x80(const RedEyeSelection& marked)
{
    SelectionDrag drag;
    drag.setPictureSize(100, 80);
    // Nothing is marked yet, so the press starts a new rectangle at the top-left, and moving to
    // the bottom-right corner leaves exactly `marked` as the selection.
    drag.press({ marked.left, marked.top });
    drag.moveTo({ marked.right, marked.bottom });
    drag.release();
    return drag;
}

// 40 pixels wide and 30 high; all hit and drag cases below are measured from these edges.
constexpr RedEyeSelection kMarked { 20, 10, 60, 40 };

// Each edge grabs 4 pixels on either side of its boundary line: the left edge at 20 covers x from
// 16 to 23, the exclusive right edge at 60 covers 56 to 63, top covers rows 6 to 13 and bottom 36
// to 43. A point in both a horizontal and a vertical band is a corner, and one in neither but
// inside is Move.
TEST(SelectionDrag, PressTakesHoldOfWhatItHitsWithinFourPixels)
{
    struct Case {
        int x, y;
        DragMode mode;
    };
    const Case cases[] = {
        { 100, 70, DragMode::NewRectangle },
        { 15, 25, DragMode::NewRectangle }, // 5 left of the left edge
        { 64, 25, DragMode::NewRectangle }, // right is exclusive: 4 beyond it is outside
        { 40, 5, DragMode::NewRectangle },
        { 40, 44, DragMode::NewRectangle },
        { 40, 25, DragMode::Move },
        { 24, 14, DragMode::Move }, // exactly 4 inside the top-left corner
        { 55, 35, DragMode::Move },
        { 20, 10, DragMode::TopLeft },
        { 16, 6, DragMode::TopLeft },
        { 23, 13, DragMode::TopLeft },
        { 60, 10, DragMode::TopRight },
        { 20, 40, DragMode::BottomLeft },
        { 60, 40, DragMode::BottomRight },
        { 63, 43, DragMode::BottomRight },
        { 56, 36, DragMode::BottomRight },
        { 16, 25, DragMode::Left },
        { 23, 25, DragMode::Left },
        { 56, 25, DragMode::Right },
        { 63, 25, DragMode::Right },
        { 40, 6, DragMode::Top },
        { 40, 13, DragMode::Top },
        { 40, 36, DragMode::Bottom },
        { 40, 43, DragMode::Bottom },
    };
    // Every case asks the same finished drag, so hitTest must not change it.
    const SelectionDrag drag = markedOn100x80(kMarked);
    ASSERT_EQ(drag.selection(), kMarked);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << ',' << c.y);
        EXPECT_EQ(drag.hitTest({ c.x, c.y }), c.mode);
    }
}

// In a rectangle only 6 pixels wide the left band (16 to 23) and right band (22 to 29) overlap, so
// x = 23 falls in both and the earlier test, left, wins.
TEST(SelectionDrag, NarrowRectangleAndNothingMarkedDecideByTheOrderOfTests)
{
    const SelectionDrag narrow = markedOn100x80({ 20, 10, 26, 40 });
    EXPECT_EQ(narrow.hitTest({ 23, 25 }), DragMode::Left) << "the left edge is tested before the right";
    EXPECT_EQ(narrow.hitTest({ 23, 10 }), DragMode::TopLeft);
    EXPECT_EQ(narrow.hitTest({ 24, 40 }), DragMode::BottomLeft) << "bottom-left before bottom-right";

    // With no selection every point, even the corner of the picture, starts a new rectangle.
    SelectionDrag empty;
    empty.setPictureSize(100, 80);
    for (const QPoint at : { QPoint(0, 0), QPoint(2, 2), QPoint(50, 40) })
        EXPECT_EQ(empty.hitTest(at), DragMode::NewRectangle);
    // A drag that never got a picture size refuses to start and returns None.
    EXPECT_EQ(SelectionDrag().press({ 5, 5 }), DragMode::None) << "without a picture nothing starts";
}

TEST(SelectionDrag, DraggedPartsFollowThePointerAndStayInsideThePicture)
{
    struct Case {
        const char* what;
        QPoint press;
        QPoint to;
        RedEyeSelection expected;
    };
    // Moves shift the whole rectangle and, when they would cross a border, are pushed back so the
    // size stays: a move by (-50, 0) would put left at -30, so the rectangle lands at 0..40. A
    // dragged edge stops one pixel short of the opposite edge, and a new rectangle starts from the
    // press point clamped into the picture, so (150, -5) begins at (99, 0).
    const Case cases[] = {
        { "move", { 40, 25 }, { 45, 28 }, { 25, 13, 65, 43 } },
        { "move against the left border keeps the size", { 40, 25 }, { -10, 25 }, { 0, 10, 40, 40 } },
        { "move past the bottom-right corner", { 40, 25 }, { 140, 125 }, { 60, 50, 100, 80 } },
        { "top-left corner", { 20, 10 }, { 25, 15 }, { 25, 15, 60, 40 } },
        { "top-right corner", { 60, 10 }, { 50, 15 }, { 20, 15, 50, 40 } },
        { "bottom-left corner beyond the picture", { 20, 40 }, { -10, 90 }, { 0, 10, 60, 80 } },
        { "bottom-right corner", { 60, 40 }, { 70, 50 }, { 20, 10, 70, 50 } },
        { "left edge stops one pixel before the right", { 20, 25 }, { 80, 25 }, { 59, 10, 60, 40 } },
        { "right edge stops one pixel after the left", { 60, 25 }, { 0, 25 }, { 20, 10, 21, 40 } },
        { "right edge at the picture's border", { 60, 25 }, { 160, 25 }, { 20, 10, 100, 40 } },
        { "top edge", { 40, 10 }, { 40, -40 }, { 20, 0, 60, 40 } },
        { "bottom edge past the top", { 40, 40 }, { 40, 0 }, { 20, 10, 60, 11 } },
        { "a new rectangle from the press point", { 70, 50 }, { 90, 75 }, { 70, 50, 90, 75 } },
        { "a new one dragged up and left stays 1 pixel", { 70, 50 }, { 65, 45 }, { 70, 50, 71, 51 } },
        { "a new one pressed beside the picture", { 150, -5 }, { 200, 200 }, { 99, 0, 100, 80 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh drag for each case, so one case's move cannot shift the next case's starting
        // rectangle.
        SelectionDrag drag = markedOn100x80(kMarked);
        drag.press(c.press);
        drag.moveTo(c.to);
        EXPECT_EQ(drag.selection(), c.expected);
    }
}

// The edge follows the pointer's position, not an accumulated offset: stopped at 59 while the
// pointer is at 90, it goes straight to 30 when the pointer does.
TEST(SelectionDrag, PulledEdgeComesBackUnderThePointerAfterBeingStopped)
{
    SelectionDrag drag = markedOn100x80(kMarked);
    ASSERT_EQ(drag.press({ 20, 25 }), DragMode::Left);
    drag.moveTo({ 90, 25 });
    EXPECT_EQ(drag.selection().left, 59);
    drag.moveTo({ 30, 25 });
    EXPECT_EQ(drag.selection(), (RedEyeSelection { 30, 10, 60, 40 }));
    EXPECT_TRUE(drag.release());
    EXPECT_FALSE(drag.dragging());
}

// Release reports a marked rectangle only when both width and height exceed one pixel, so 1 x 20,
// 20 x 1 and a press without any move all count as nothing marked.
TEST(SelectionDrag, ReleaseReportsMarkedOnlyAboveOnePixelEachWay)
{
    struct Case {
        QPoint to;
        bool marked;
    };
    // From a press at (30, 30): 1 x 1, 1 x 20, 20 x 1, 2 x 2, and no move at all.
    const Case cases[] = { { { 31, 31 }, false }, { { 31, 50 }, false }, { { 50, 31 }, false },
        { { 32, 32 }, true }, { { 30, 30 }, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.to.x() << ',' << c.to.y());
        SelectionDrag drag;
        drag.setPictureSize(100, 80);
        ASSERT_EQ(drag.press({ 30, 30 }), DragMode::NewRectangle);
        // A new rectangle is empty at the press point until the pointer moves.
        EXPECT_EQ(drag.selection(), (RedEyeSelection { 30, 30, 30, 30 })) << "empty at the press";
        if (c.to != QPoint(30, 30))
            drag.moveTo(c.to);
        EXPECT_EQ(drag.release(), c.marked);
    }
}

// Opposite corners share a diagonal cursor: top-left and bottom-right the one from top-left to
// bottom-right, top-right and bottom-left the other diagonal.
TEST(SelectionDrag, CursorTellsWhatAPressWouldTakeHoldOf)
{
    const std::pair<DragMode, Qt::CursorShape> cases[] = {
        { DragMode::NewRectangle, Qt::ArrowCursor },
        { DragMode::Move, Qt::SizeAllCursor },
        { DragMode::TopLeft, Qt::SizeFDiagCursor },
        { DragMode::BottomRight, Qt::SizeFDiagCursor },
        { DragMode::TopRight, Qt::SizeBDiagCursor },
        { DragMode::BottomLeft, Qt::SizeBDiagCursor },
        { DragMode::Left, Qt::SizeHorCursor },
        { DragMode::Right, Qt::SizeHorCursor },
        { DragMode::Top, Qt::SizeVerCursor },
        { DragMode::Bottom, Qt::SizeVerCursor },
    };
    for (const auto& [mode, shape] : cases)
        EXPECT_EQ(orvan::ui::cursorShapeFor(mode), shape) << static_cast<int>(mode);
}

// On a 200 x 100 canvas auto-scroll is wanted when y < 15 or y >= 85, or x < 10 or x >= 190. Lines
// are scrolled only when the pointer is within 7 of a border, -1 towards the top or left and +1
// towards the bottom or right, so (6, 50) gives (-1, 0) while (7, 50) is wanted but scrolls
// nothing.
TEST(SelectionDrag, AutoScrollStartsNearTheBorderAndScrollsCloserIn)
{
    struct Case {
        QPoint pointer;
        bool wanted;
        QPoint lines;
    };
    const QSize canvas(200, 100);
    const Case cases[] = {
        { { 100, 50 }, false, { 0, 0 } },
        { { 100, 14 }, true, { 0, 0 } }, // within 15 of the top, not yet within 7
        { { 100, 15 }, false, { 0, 0 } },
        { { 100, 85 }, true, { 0, 0 } },
        { { 100, 84 }, false, { 0, 0 } },
        { { 9, 50 }, true, { 0, 0 } }, // within 10 of the left
        { { 10, 50 }, false, { 0, 0 } },
        { { 190, 50 }, true, { 0, 0 } },
        { { 6, 50 }, true, { -1, 0 } },
        { { 7, 50 }, true, { 0, 0 } },
        { { 3, 3 }, true, { -1, -1 } },
        { { 196, 95 }, true, { 1, 1 } },
        { { 100, 93 }, true, { 0, 1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.pointer.x() << ',' << c.pointer.y());
        EXPECT_EQ(orvan::ui::wantsAutoScroll(c.pointer, canvas), c.wanted);
        EXPECT_EQ(orvan::ui::autoScrollLines(c.pointer, canvas), c.lines);
    }
}

} // namespace
