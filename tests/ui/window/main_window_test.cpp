/*
 * Tests the main window through its fixture. It covers pixels of the film strip and of the centred
 * picture, keys in the strip and in the view, and stepping on the whole screen. It also covers
 * rename mode, the strip after a lossless rotated save, and which transfer-menu commands are
 * enabled. Most checks read a grab of the frame, mapping points of the strip or the view into
 * frame co-ordinates.
 */
#include "ui/panels/rename/rename_panel.h"
#include "ui/strip/c_pre_view.h"
#include "ui/support/main_window_fixture.h"
#include "ui/view/c_photo_view.h"
#include "ui/view/picture_display_panel.h"

#include <QMenu>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <map>

namespace {

using orvan::ui::CPhotoView;
using orvan::ui::CPreView;

using MainWindow = orvan::ui::testing::MainWindowTest;

TEST_F(MainWindow, ScreenshotShowsMarkBandsAndTheCentredPicture)
{
    open(3, 0x00FFFF); // yellow borders
    const QImage shot = frame.grab().toImage();
    // Maps a point of a child widget into the frame's grab, so the checks read what the whole
    // window shows.
    const auto at = [&](QWidget& widget, QPoint point) { return shot.pixel(widget.mapTo(&frame, point)); };

    EXPECT_EQ(at(strip(), QPoint(19, 47)), qRgb(255, 0, 0)) << "red mark left of the first frame";
    EXPECT_EQ(at(strip(), QPoint(119, 47)), qRgb(255, 0, 0)) << "and right of it";
    // Frames lie 107 pixels apart, so this is the same place beside the second frame.
    EXPECT_EQ(at(strip(), QPoint(119 + 107, 47)), qRgb(0, 0, 0)) << "the second frame is not marked";
    EXPECT_EQ(at(strip(), QPoint(7, 7)), qRgb(255, 255, 255)) << "a hole of the top band";
    EXPECT_EQ(at(strip(), QPoint(5, 4)), qRgb(0x80, 0x80, 0x80)) << "its rounded corner";
    EXPECT_EQ(at(strip(), QPoint(12, 7)), qRgb(0, 0, 0));

    const QRect drawing = view().displayPanel().drawingRect();
    const QPoint middle = drawing.center();
    // Hue 0 is red, the expected colour of the first picture.
    EXPECT_EQ(QColor(at(view(), middle)).hue(), 0) << "the first picture in the middle";
    // Points 110 pixels to the sides and 60 above lie outside the picture, where the test expects
    // yellow, qRgb(255, 255, 0).
    EXPECT_EQ(at(view(), QPoint(middle.x() - 110, middle.y())), qRgb(255, 255, 0)) << "left border";
    EXPECT_EQ(at(view(), QPoint(middle.x() + 110, middle.y())), qRgb(255, 255, 0)) << "right border";
    EXPECT_EQ(at(view(), QPoint(middle.x(), middle.y() - 60)), qRgb(255, 255, 0)) << "top border";
}

TEST_F(MainWindow, KeysInTheWindowMoveTheStripAndShowOnRequest)
{
    open(3);
    ASSERT_EQ(shown(), pictures[0]);
    key(strip(), Qt::Key_Right);
    EXPECT_EQ(index(), 1);
    // The highlighted index moves, while the shown picture stays until Return.
    EXPECT_EQ(shown(), pictures[0]) << "arrows only move the selection";
    key(strip(), Qt::Key_Return);
    EXPECT_EQ(shown(), pictures[1]);
    key(strip(), Qt::Key_Space);
    EXPECT_EQ(index(), 2);
    EXPECT_EQ(shown(), pictures[2]);
    key(strip(), Qt::Key_Backspace);
    EXPECT_EQ(shown(), pictures[1]);
    key(view(), Qt::Key_Left);
    EXPECT_EQ(index(), 0);
    EXPECT_EQ(shown(), pictures[1]);
    key(view(), Qt::Key_R);
    // R turns by 90 and L turns back to 0.
    EXPECT_EQ(view().displayPanel().picture().rotation(), 90);
    key(view(), Qt::Key_L);
    EXPECT_EQ(view().displayPanel().picture().rotation(), 0);
}

TEST_F(MainWindow, RenameModeShowsTheTreesRenamePanelInThePictureView)
{
    open(2);
    frame.command(40073);
    ASSERT_NE(view().currentPanel(), nullptr);
    const auto panels = view().findChildren<orvan::ui::RenamePanel*>();
    ASSERT_EQ(panels.size(), 1);
    EXPECT_TRUE(panels.front()->isVisible());
    EXPECT_EQ(panels.front()->size(), view().size());
    // The same command closes the panel again; the shown picture is unaffected.
    frame.command(40073);
    EXPECT_TRUE(view().findChildren<orvan::ui::RenamePanel*>().isEmpty());
    EXPECT_EQ(shown(), pictures[0]);
}

TEST_F(MainWindow, KeysOnTheWholeScreenShowEachPicture)
{
    open(3);
    frame.enterFullScreen();
    struct Step {
        Qt::Key key;
        int index;
    };
    // Starting at index 0 with three pictures, Left wraps to 2, and PageDown and Backspace go
    // back. A, Right and Space go forward, with Space wrapping from 2 to 0. Each key also shows
    // the picture, unlike in the strip.
    const Step steps[] = { { Qt::Key_Left, 2 }, { Qt::Key_PageDown, 1 }, { Qt::Key_Backspace, 0 },
        { Qt::Key_A, 1 }, { Qt::Key_Right, 2 }, { Qt::Key_Space, 0 } };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key);
        key(view(), step.key);
        EXPECT_EQ(index(), step.index);
        EXPECT_EQ(shown(), pictures[step.index]);
    }
    // A vertical wheel step of 120, one notch.
    QWheelEvent wheel(QPointF(50, 50), view().mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&view(), &wheel);
    EXPECT_EQ(index(), 0) << "the wheel does nothing on the whole screen";
    key(view(), Qt::Key_Escape);
    EXPECT_FALSE(frame.state().fullScreen);
}

TEST_F(MainWindow, StripShowsTheNewCopyAfterASecondLosslessSave)
{
    open(2);
    key(view(), Qt::Key_R);
    view().handleCommand(40195); // pic00_rotate.jpg, upright, now current and in the strip
    ASSERT_TRUE(shown().endsWith(QStringLiteral("_rotate.jpg")));
    // Back to the first picture for the second save.
    key(view(), Qt::Key_Backspace);
    ASSERT_EQ(index(), 0);
    key(view(), Qt::Key_R);
    key(view(), Qt::Key_R); // half a turn: the new copy lies on its side like the original
    view().handleCommand(40195);
    ASSERT_TRUE(shown().endsWith(QStringLiteral("_rotate.jpg")));
    QCoreApplication::processEvents();
    const QImage shot = frame.grab().toImage();
    // A lying 200 x 100 picture fills its frame from edge to edge; an upright one leaves white.
    for (int slot = 0; slot < 3; ++slot) {
        // 3 pixels inside the left edge of each of the first three frames, at the height the marks
        // use.
        const QPoint at = strip().mapTo(&frame, QPoint(20 + 107 * slot + 3, 47));
        EXPECT_NE(shot.pixel(at), qRgb(255, 255, 255)) << "slot " << slot;
    }
}

TEST_F(MainWindow, TransferMenuOffersOnlyWhatItsRulesAllow)
{
    open(2);
    const auto enabledIn = [&] {
        // Opens the transfer menu as a right button on the picture does; the actions are read and
        // the menu is closed before the lambda returns.
        view().displayPanel().rightButtonDown(Qt::NoModifier, 10, 10);
        std::map<int, bool> enabled;
        for (QAction* action : view().displayPanel().transferMenu()->actions()) {
            if (!action->isSeparator())
                enabled[action->data().toInt()] = action->isEnabled();
        }
        view().displayPanel().transferMenu()->close();
        return enabled;
    };
    // add, add all, remove all, remove
    EXPECT_EQ(enabledIn(),
        (std::map<int, bool> { { 40168, true }, { 40169, true }, { 40170, false }, { 40171, false } }));
    frame.command(40168);
    // Adding the shown picture enables both removal commands and disables adding it again.
    EXPECT_TRUE(frame.isOnTransferList(pictures[0]));
    EXPECT_EQ(enabledIn(),
        (std::map<int, bool> { { 40168, false }, { 40169, true }, { 40170, true }, { 40171, true } }));
    frame.command(40169);
    // After add all, nothing is left to add.
    EXPECT_EQ(enabledIn(),
        (std::map<int, bool> { { 40168, false }, { 40169, false }, { 40170, true }, { 40171, true } }));
    frame.command(40170);
    EXPECT_FALSE(frame.isOnTransferList(pictures[0]));
}

} // namespace
