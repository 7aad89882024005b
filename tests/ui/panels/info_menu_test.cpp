#include "ui/panels/info/info_menu.h"

#include <gtest/gtest.h>

namespace orvan::ui {
namespace {

// Items of different heights, so each gap shows which height it was made from.
InfoMenu menuOfFive()
{
    InfoMenu menu;
    menu.layOut({ QSize(70, 20), QSize(50, 21), QSize(40, 22), QSize(100, 23), QSize(60, 24) });
    return menu;
}

TEST(InfoMenu, ItemsStandTwoOfTheirRowsApartAndBackThree)
{
    const InfoMenu menu = menuOfFive();
    EXPECT_EQ(menu.item(1), QRect(10, 30, 70, 20));
    EXPECT_EQ(menu.item(2), QRect(10, 70, 50, 21));
    EXPECT_EQ(menu.item(3), QRect(10, 112, 40, 22));
    EXPECT_EQ(menu.item(4), QRect(10, 156, 100, 23));
    EXPECT_EQ(menu.item(5), QRect(10, 225, 60, 24));
    EXPECT_EQ(menu.columnWidth(), 100);
    EXPECT_EQ(menu.contentX(), 140);
    EXPECT_EQ(menu.frame(2), QRect(QPoint(7, 68), QPoint(62, 92)));
}

TEST(InfoMenu, PointingCoversTheColumnAndTheCursorOnlyTheText)
{
    const InfoMenu menu = menuOfFive();
    struct Point {
        QPoint at;
        int pointed;
        bool onOwnText;
    };
    // Item 3 is 40 wide, the column 100: between 50 and 112 the row is pointed at, but not the text.
    const Point points[] = {
        { QPoint(20, 120), 3, true },
        { QPoint(80, 120), 3, false },
        { QPoint(112, 120), 3, false },
        { QPoint(113, 120), 0, false },
        { QPoint(6, 120), 0, false },
        { QPoint(7, 120), 3, true },
        { QPoint(20, 110), 3, true },
        { QPoint(20, 109), 0, false },
        { QPoint(20, 135), 3, true },
        { QPoint(20, 136), 0, false },
    };
    for (const Point& p : points) {
        SCOPED_TRACE(testing::Message() << p.at.x() << ',' << p.at.y());
        EXPECT_EQ(menu.pointedAt(p.at), p.pointed);
        EXPECT_EQ(menu.isOn(3, p.at), p.onOwnText);
    }
}

} // namespace
} // namespace orvan::ui
