/*
 * Checks the magnifier's arithmetic and the panorama scroller without any widgets. Magnifier takes
 * a picture size and a view size and zooms in whole levels from 1 to 16, keeping the middle of the
 * view fixed. It clamps offsets so the picture covers the view and reports which source span is
 * drawn where. PanoramaScroll scrolls only pictures that are wide enough for a panorama, or
 * upright, and larger than the view.
 */
#include "ui/view/magnifier.h"
#include "ui/view/panorama_scroll.h"

#include <Qt>

#include <gtest/gtest.h>

namespace {

using orvan::ui::Magnifier;
using orvan::ui::PanoramaScroll;

TEST(Magnifier, NavigatorDivisorFollowsTheLargerSide)
{
    struct Case {
        int width;
        int height;
        int divisor;
    };
    // The larger side decides, whatever the orientation: sides up to 1500 give 10, 3000 gives 20,
    // 6000 gives 40.
    const Case cases[] = {
        { 3000, 2000, 20 }, // navigator 150 x 100
        { 1200, 800, 10 }, // navigator 120 x 80
        { 1500, 1000, 10 },
        { 1000, 3000, 20 },
        { 6000, 4000, 40 },
        { 1, 1, 10 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(Magnifier::navigatorDivisor(c.width, c.height), c.divisor);
    }
    Magnifier magnifier;
    magnifier.setPicture(3000, 2000);
    // 3000 / 20 = 150 and 2000 / 20 = 100.
    EXPECT_EQ(magnifier.navigatorArea(), QRect(0, 0, 150, 100));
}

TEST(Magnifier, LevelStaysBetweenOneAndSixteen)
{
    Magnifier magnifier;
    magnifier.setPicture(800, 600);
    magnifier.setView(400, 300);
    // Zooming out at level 1 fails and changes nothing; twenty zoom-ins stop at 16.
    EXPECT_FALSE(magnifier.zoomOut());
    EXPECT_EQ(magnifier.level(), 1);
    for (int i = 0; i < 20; ++i)
        magnifier.zoomIn();
    EXPECT_EQ(magnifier.level(), 16);
    EXPECT_FALSE(magnifier.zoomIn());
    EXPECT_TRUE(magnifier.zoomOut());
    EXPECT_EQ(magnifier.level(), 15);
}

TEST(Magnifier, ZoomKeepsTheMiddleOfTheView)
{
    Magnifier magnifier;
    magnifier.setPicture(1000, 1000);
    magnifier.setView(400, 400);
    magnifier.setOffset(-300, -300); // picture point 500 sits in the middle at level 1
    magnifier.zoomIn();
    EXPECT_EQ(magnifier.x(), -800); // 2 x 500 - 200
    magnifier.zoomOut();
    EXPECT_EQ(magnifier.x(), -300);

    // A picture smaller than the view moves by half its size per level.
    Magnifier small;
    small.setPicture(100, 100);
    small.setView(400, 400);
    small.setOffset(150, 150);
    small.zoomIn();
    // The view's middle is 200; at level 1 the 100 picture spans 150..250, at level 2 it is 200
    // wide and 100..300 keeps the same middle.
    EXPECT_EQ(small.x(), 100);
    small.zoomOut();
    EXPECT_EQ(small.x(), 150);
}

TEST(Magnifier, OffsetsAreClampedSoThePictureCoversTheView)
{
    struct Case {
        int picture;
        int view;
        int level;
        int offset;
        int clamped;
        Magnifier::Span span;
    };
    // At level 1 a 1000 picture in a 400 view moves to -600 at most, showing source 600..1000. At
    // level 2 it is 2000 wide, -900 is allowed, and source 450, length 200 fills all 400 target
    // pixels. A 100 picture at level 2 is 200 wide and placed between 0 and 400 - 200 = 200.
    const Case cases[] = {
        { 1000, 400, 1, 50, 0, { 0, 400, 0, 400 } },
        { 1000, 400, 1, -900, -600, { 600, 400, 0, 400 } },
        { 1000, 400, 2, -900, -900, { 450, 200, 0, 400 } },
        { 100, 400, 2, -50, 0, { 0, 100, 0, 200 } }, // smaller than the view: drawn whole
        { 100, 400, 2, 500, 200, { 0, 100, 200, 200 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture << "/" << c.level << "/" << c.offset);
        Magnifier magnifier;
        magnifier.setPicture(c.picture, c.picture);
        magnifier.setView(c.view, c.view);
        // Reaches the case's level by zooming in from 1.
        for (int level = 1; level < c.level; ++level)
            magnifier.zoomIn();
        magnifier.setOffset(c.offset, c.offset);
        magnifier.clamp();
        EXPECT_EQ(magnifier.x(), c.clamped);
        const Magnifier::Span span = magnifier.horizontal();
        EXPECT_EQ(span.sourceStart, c.span.sourceStart);
        EXPECT_EQ(span.sourceLength, c.span.sourceLength);
        EXPECT_EQ(span.targetStart, c.span.targetStart);
        EXPECT_EQ(span.targetLength, c.span.targetLength);
    }
}

TEST(PanoramaScroll, ArrowsMoveInPanoramaDirectionsAndStopAtTheEdges)
{
    PanoramaScroll scroll;
    // A 3000 x 900 picture in a 1280 x 1024 view.
    scroll.setSizes(3000, 900, 1280, 1024);
    ASSERT_TRUE(scroll.canScroll());
    EXPECT_TRUE(scroll.key(Qt::Key_Left));
    EXPECT_EQ(scroll.x(), 0) << "stops at the left edge";
    EXPECT_TRUE(scroll.key(Qt::Key_Right));
    // One right arrow moves 70 pixels.
    EXPECT_EQ(scroll.x(), 70);
    EXPECT_TRUE(scroll.key(Qt::Key_Down));
    EXPECT_EQ(scroll.y(), 0) << "not a panorama upright";
    for (int i = 0; i < 30; ++i)
        scroll.key(Qt::Key_Right);
    // The right edge is the picture width less the view width, 1720.
    EXPECT_EQ(scroll.x(), 3000 - 1280) << "stops at the right edge";
    // Space is not handled.
    EXPECT_FALSE(scroll.key(Qt::Key_Space));

    struct Case {
        int width;
        int height;
        bool scrolls;
    };
    const Case cases[] = {
        { 3000, 1000, true }, // ratio 3
        { 2999, 1000, false }, // ratio 2 is no panorama
        { 1200, 300, false }, // a panorama that fits the view
        { 400, 3000, true }, // upright
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        PanoramaScroll other;
        other.setSizes(c.width, c.height, 1280, 1024);
        EXPECT_EQ(other.canScroll(), c.scrolls);
    }
}

} // namespace
