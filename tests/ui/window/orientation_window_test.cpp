/*
 * Tests that a picture stored lying on its side with orientation 6 is shown upright in the
 * display, the film strip and the magnifier's navigator. It also tests that a right turn saved
 * losslessly gives a copy lying with its top to the right. The fixture writes one such JPEG and
 * opens the folder. Colour checks allow a tolerance per channel for what JPEG coding changes.
 */
#include "picture/jpeg_fixture.h"
#include "ui/support/main_window_fixture.h"
#include "ui/view/magnifier.h"

#include <QColor>

#include <cstdlib>

#include <gtest/gtest.h>

namespace orvan::ui {
namespace {

using namespace picture::test;

// Colour of the upper half; kBottom is the lower half.
constexpr Rgb kTop { 230, 20, 20 };
constexpr Rgb kBottom { 20, 40, 230 };

// A portrait picture, red above and blue below, that the camera stored lying on its side with
// orientation 6, as a phone held upright does.
class SidewaysPortrait : public testing::MainWindowTest {
protected:
    void SetUp() override
    {
        const FixtureShape upright { .width = 96, .height = 192, .pixel = [](unsigned, unsigned y) {
                                        return y < 96 ? kTop : kBottom;
                                    } };
        writeBytes((folder.path() + QStringLiteral("/portrait.jpg")).toStdString(),
            storedWithOrientation(upright, 6));
        // The yellow shows as qRgb(255, 255, 0) beside the picture.
        openFolder(0x00FFFF); // yellow around the picture
    }

    // Within what JPEG coding and the reduction leave of a colour.
    static bool near(QRgb pixel, Rgb colour)
    {
        // Each channel must be within 39 of the expected value.
        return std::abs(qRed(pixel) - colour.r) < 40 && std::abs(qGreen(pixel) - colour.g) < 40
            && std::abs(qBlue(pixel) - colour.b) < 40;
    }
};

TEST_F(SidewaysPortrait, StripAndViewShowItUpright)
{
    const QImage shot = frame.grab().toImage();
    const auto at = [&](QWidget& widget, QPoint point) { return shot.pixel(widget.mapTo(&frame, point)); };

    const QPoint middle = view().displayPanel().drawingRect().center();
    EXPECT_TRUE(near(at(view(), QPoint(middle.x(), middle.y() - 70)), kTop)) << "red on top";
    EXPECT_TRUE(near(at(view(), QPoint(middle.x(), middle.y() + 70)), kBottom)) << "blue below";
    // 96 pixels wide: the sides of a picture lying 192 wide are the background.
    EXPECT_EQ(at(view(), QPoint(middle.x() - 70, middle.y())), qRgb(255, 255, 0)) << "left of the picture";
    EXPECT_EQ(at(view(), QPoint(middle.x() + 70, middle.y())), qRgb(255, 255, 0)) << "right of it";
    // Width and height are taken after the orientation is applied, not as the picture was stored.
    EXPECT_EQ(view().displayPanel().picture().width(), 96u);
    EXPECT_EQ(view().displayPanel().picture().height(), 192u);

    // The first frame of the strip (99 x 66 from (20, 14)) holds it 33 wide in its middle.
    const int frameCentre = 20 + 99 / 2;
    // frameCentre is 20 + 49 = 69; red is checked 8 rows below the frame's top and blue 58 rows
    // below it.
    EXPECT_TRUE(near(at(strip(), QPoint(frameCentre, 14 + 8)), kTop)) << "red on top";
    EXPECT_TRUE(near(at(strip(), QPoint(frameCentre, 14 + 58)), kBottom)) << "blue below";
    // The 66-pixel height holds 192 rows, so the width of 96 becomes 66 × 96 / 192 = 33, spanning
    // about x 53 to 86. The checks at x 28 and 110 fall outside that span but inside the frame.
    EXPECT_EQ(at(strip(), QPoint(20 + 8, 14 + 33)), qRgb(255, 255, 255)) << "white beside it";
    EXPECT_EQ(at(strip(), QPoint(20 + 90, 14 + 33)), qRgb(255, 255, 255)) << "on both sides";
}

TEST_F(SidewaysPortrait, MagnifierAndItsNavigatorShowItUpright)
{
    view().handleCommand(40081);
    ASSERT_TRUE(frame.state().magnifierOn);
    const Magnifier& magnifier = view().displayPanel().magnifier();
    EXPECT_EQ(magnifier.pictureWidth(), 96);
    EXPECT_EQ(magnifier.pictureHeight(), 192);
    QCoreApplication::processEvents();
    const QImage shot = frame.grab().toImage();
    const QRect navigator
        = magnifier.navigatorArea().translated(view().displayPanel().drawingRect().topLeft());
    const auto at = [&](int x, int y) { return shot.pixel(view().mapTo(&frame, QPoint(x, y))); };
    // Checked 4 pixels inside the navigator's top and bottom edges.
    EXPECT_TRUE(near(at(navigator.center().x(), navigator.top() + 4), kTop)) << "red on top";
    EXPECT_TRUE(near(at(navigator.center().x(), navigator.bottom() - 4), kBottom)) << "blue below";
}

TEST_F(SidewaysPortrait, TurnedRightAndSavedItLiesWithItsTopToTheRight)
{
    key(view(), Qt::Key_R);
    view().handleCommand(40195); // lossless save, then the copy is shown
    ASSERT_TRUE(shown().endsWith(QStringLiteral("portrait_rotate.jpg")));
    QCoreApplication::processEvents();
    // The copy stores the turned picture, 192 wide and 96 high.
    EXPECT_EQ(view().displayPanel().picture().width(), 192u);
    EXPECT_EQ(view().displayPanel().picture().height(), 96u);
    const QImage shot = frame.grab().toImage();
    const auto at = [&](QPoint point) { return shot.pixel(view().mapTo(&frame, point)); };
    const QPoint middle = view().displayPanel().drawingRect().center();
    // Now that the picture is wide, points 70 pixels to either side fall on it.
    EXPECT_TRUE(near(at(QPoint(middle.x() + 70, middle.y())), kTop)) << "red on the right";
    EXPECT_TRUE(near(at(QPoint(middle.x() - 70, middle.y())), kBottom)) << "blue on the left";
}

} // namespace
} // namespace orvan::ui
