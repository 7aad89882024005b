#include "ui/panels/overview/hover_growth.h"
#include "ui/panels/overview/hover_preview.h"

#include "ui/support/view_test_support.h"
#include "ui/support/widget_test.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvan::ui {
namespace {

using namespace hover_growth;

TEST(HoverGrowth, GrowsFromTheIconSizeByTickMinusFifteenUpToTheTarget)
{
    const std::vector<int> expected
        = { 86, 93, 101, 110, 120, 131, 143, 156, 170, 185, 201, 218, 236, 255, 275, 296, 300 };
    std::vector<int> sizes;
    int size = 0;
    for (int tick = 21; tick <= 37; ++tick)
        sizes.push_back(size = nextSize(size, tick, 300));
    EXPECT_EQ(sizes, expected);
    // A small picture is reached at once and never passed.
    EXPECT_EQ(nextSize(0, 21, 64), 64);
    // Shown size follows the long side; integer divisions.
    EXPECT_EQ(shownSize({ 300, 225 }, 86, 300), QSize(86, 64));
    EXPECT_EQ(shownSize({ 169, 300 }, 201, 300), QSize(113, 201));
}

TEST(HoverGrowth, PlacementCentresOnTheIconAndPushesInwardAtTheEdges)
{
    const QSize area { 800, 600 };
    const QSize shown { 200, 150 };
    struct Case {
        const char* where;
        QPoint anchor;
        QRect placed;
    };
    const Case cases[] = {
        { "middle", { 400, 300 }, { 300, 225, 200, 150 } },
        { "right edge", { 760, 300 }, { 600, 225, 200, 150 } },
        { "left edge", { 40, 300 }, { 0, 225, 200, 150 } },
        { "top left corner", { 40, 40 }, { 0, 0, 200, 150 } },
        { "bottom edge", { 400, 560 }, { 300, 450, 200, 150 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(placement(c.anchor, shown, area), c.placed) << c.where;
    // Odd sizes lose their last pixel to the halves.
    EXPECT_EQ(placement({ 100, 100 }, { 87, 65 }, area), QRect(57, 68, 86, 64));
}

// The preview over a list area of its own, stepped tick by tick.
class HoverPreviewTest : public testing::WidgetTest {
protected:
    void SetUp() override
    {
        list.resize(800, 600);
        list.show();
        wide = folder.add(QStringLiteral("weit.jpg"), 400, 300, Qt::blue);
        tall = folder.add(QStringLiteral("hoch.jpg"), 300, 400, Qt::red);
    }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            preview->tick();
    }

    testing::PictureFolder folder;
    QWidget list;
    HoverPreview* preview = new HoverPreview(list);
    QString wide;
    QString tall;
};

TEST_F(HoverPreviewTest, RestingLessThan400MillisecondsShowsNothing)
{
    preview->begin(wide, { 100, 100 }, 100);
    ticks(19);
    EXPECT_FALSE(preview->isVisible());
    // On to the next icon before the 20th tick: the wait starts again.
    preview->begin(tall, { 232, 100 }, 100);
    // Ticks 0 to 19 wait, tick 20 decodes, tick 21 shows the first size.
    ticks(21);
    EXPECT_FALSE(preview->isVisible());
    EXPECT_EQ(preview->side(), 0);
    ticks(1);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->side(), 86);
    EXPECT_EQ(preview->size(), QSize(64, 86));
}

TEST_F(HoverPreviewTest, GrowsToThreeHundredAtTheRightEdgeWithoutLeavingTheArea)
{
    preview->begin(wide, { 760, 300 }, 100);
    ticks(21 + 17);
    EXPECT_FALSE(preview->waiting());
    EXPECT_EQ(preview->side(), 300);
    const QRect placed(list.mapFromGlobal(preview->geometry().topLeft()), preview->size());
    EXPECT_EQ(placed, QRect(500, 188, 300, 224));
}

TEST_F(HoverPreviewTest, StopsGrowingAtTheLastSizeThatFitsASmallArea)
{
    list.resize(200, 150);
    preview->begin(wide, { 100, 75 }, 100);
    ticks(21 + 17);
    EXPECT_FALSE(preview->waiting());
    // 185 x 138 fits, 201 x 150 is wider than the area.
    EXPECT_EQ(preview->side(), 185);
    EXPECT_LE(preview->width(), 200);
    EXPECT_LE(preview->height(), 150);
}

TEST_F(HoverPreviewTest, AnUnreadablePictureStaysHidden)
{
    preview->begin(folder.path() + QStringLiteral("/fehlt.jpg"), { 100, 100 }, 100);
    ticks(25);
    EXPECT_FALSE(preview->isVisible());
    EXPECT_FALSE(preview->waiting());
    EXPECT_TRUE(preview->path().isEmpty());
}

} // namespace
} // namespace orvan::ui
