/*
 * Tests the overview page of the main window with sixty generated pictures, the fourth of them put
 * on the transfer list. The page shows the pictures as a list of icons whose thumbnails load in
 * the background. The fixture opens the page, waits on the model's loaded count and maps item
 * cells into the frame's grab. The tests cover icon contents and the transfer badge, clicks,
 * double clicks and keys, scrolling and the hover preview, and the right-button menu. A last
 * fixture checks that a picture stored with orientation 6 gets an upright icon.
 */
#include "picture/jpeg_fixture.h"
#include "ui/panels/overview/hover_preview.h"
#include "ui/panels/overview/overview_list.h"
#include "ui/panels/overview/overview_loader.h"
#include "ui/panels/overview/overview_model.h"
#include "ui/panels/overview/overview_panel.h"
#include "ui/support/main_window_fixture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace orvan::ui {
namespace {

constexpr int kOverviewCommand = 40156;
constexpr int kAddToTransfer = 40168;
// Colour of the badge's tick on the icons of pictures on the transfer list.
constexpr QRgb kOlive = qRgb(128, 128, 0);

// Sixty generated pictures in the real window, shown as the overview page.
class OverviewWindow : public testing::MainWindowTest {
protected:
    void SetUp() override
    {
        open(60);
        // The fourth picture goes onto the transfer list the way the user puts it there.
        frame.showPictureAt(3);
        frame.command(kAddToTransfer);
        ASSERT_TRUE(frame.isOnTransferList(pictures[3]));
        frame.showPictureAt(0);
        frame.command(kOverviewCommand);
        ASSERT_EQ(frame.state().viewMode, kModeOverview);
        ASSERT_NE(panel(), nullptr);
        ASSERT_NE(panel()->list(), nullptr);
    }
    OverviewPanel* panel() { return dynamic_cast<OverviewPanel*>(view().currentPanel()); }
    OverviewList& list() { return *panel()->list(); }
    bool waitForAllIcons()
    {
        const QDeadlineTimer deadline(30000);
        // Turns the event loop in 20 ms slices until all 60 thumbnails are loaded or 30 seconds
        // pass.
        while (panel()->model()->loadedCount() < 60 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return panel()->model()->loadedCount() == 60;
    }
    // The item's cell in the window's co-ordinates.
    QRect cell(int row)
    {
        const QRect inList = list().visualRect(list().model()->index(row, 0));
        // Only the top-left corner is mapped; the size is kept as it is.
        return QRect(list().viewport()->mapTo(&frame, inList.topLeft()), inList.size());
    }
    static int count(const QImage& shot, const QRect& area, QRgb colour)
    {
        int found = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                found += shot.pixel(x, y) == colour ? 1 : 0;
        return found;
    }
};

TEST_F(OverviewWindow, IconsBecomeTheThumbnailsAndAPictureOnTheTransferListCarriesTheBadge)
{
    ASSERT_TRUE(waitForAllIcons());
    QCoreApplication::processEvents();
    const QImage shot = frame.grab().toImage();
    int checked = 0;
    for (int row = 0; row < 60; ++row) {
        const QRect item = cell(row);
        // Items cut off by the grab or by the viewport are skipped, so only whole icons are
        // checked.
        if (!shot.rect().contains(item) || !list().viewport()->rect().contains(list().visualRect(list().model()->index(row, 0))))
            continue;
        ++checked;
        // The middle of the icon shows the picture's own colour (the placeholder is grey); the
        // selected one is tinted.
        if (row != index()) {
            const QColor middle = shot.pixelColor(item.center().x(), item.top() + 40);
            // The expected hue for row r is 37 × r mod 360; row 12 gives 444 − 360 = 84. A
            // tolerance of 8 allows for scaling and coding.
            const QColor colour = QColor::fromHsv((row * 37) % 360, 200, 220);
            EXPECT_NEAR(middle.hue(), colour.hue(), 8) << "picture " << row;
            EXPECT_GT(middle.saturation(), 120) << "picture " << row;
        }
        // 21 olive pixels make the tick of the badge.
        EXPECT_EQ(count(shot, item, kOlive), row == 3 ? 21 : 0) << "picture " << row;
    }
    EXPECT_GE(checked, 12) << "a page of icons is on screen";
}

TEST_F(OverviewWindow, AClickChoosesADoubleClickShowsTypingLeavesTheWholeScreenAndEscLeaves)
{
    const QPoint fifth = list().visualRect(list().model()->index(5, 0)).center();
    QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::NoModifier, fifth);
    EXPECT_EQ(index(), 5);
    EXPECT_EQ(frame.state().selectedPictures, QStringList { pictures[5] });
    EXPECT_EQ(frame.state().viewMode, kModeOverview) << "a click only chooses";

    // Over the gap beside an icon a double click switches the whole screen on; typing ends it.
    const QRect first = list().visualRect(list().model()->index(0, 0));
    const QPoint gap(first.right() + 20, first.center().y());
    // The point must lie on no item, or the double click would open that picture.
    ASSERT_FALSE(list().indexAt(gap).isValid());
    QTest::mouseDClick(list().viewport(), Qt::LeftButton, Qt::NoModifier, gap);
    EXPECT_TRUE(frame.state().fullScreen);
    // A typed key ends full screen while the overview stays.
    QTest::keyClick(&list(), Qt::Key_A);
    EXPECT_FALSE(frame.state().fullScreen);
    EXPECT_EQ(frame.state().viewMode, kModeOverview);

    // A double click on an icon shows its picture and leaves the overview.
    QTest::mouseDClick(list().viewport(), Qt::LeftButton, Qt::NoModifier, fifth);
    EXPECT_EQ(frame.state().viewMode, kModeDisplay);
    EXPECT_EQ(shown(), pictures[5]);

    frame.command(kOverviewCommand);
    ASSERT_NE(panel()->list(), nullptr);
    QTest::keyClick(&list(), Qt::Key_Escape);
    EXPECT_EQ(frame.state().viewMode, kModeDisplay);
    EXPECT_FALSE(frame.state().settings.fullPageMode);
    // The list is deleted later; flushing the deferred deletes lets the check see it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view().findChildren<OverviewList*>().isEmpty());
}

TEST_F(OverviewWindow, TheTopItemFollowsTheScrollAndAClickOnThePreviewReachesTheIconBelow)
{
    const auto item = [&](int row) { return list().model()->index(row, 0); };
    list().scrollTo(item(16), QAbstractItemView::PositionAtTop);
    int rowStart = 16;
    // Walks back from 16 while the previous item shares its top, so rowStart becomes the first
    // item of that visual row; with six icons a row it is 12.
    while (rowStart > 0 && list().visualRect(item(rowStart - 1)).top() == list().visualRect(item(16)).top())
        --rowStart;
    EXPECT_EQ(list().topRow(), rowStart);
    list().scrollToTop();
    EXPECT_EQ(list().topRow(), 0);

    // The pointer rests on the second icon until the preview has grown over its neighbours.
    const QRect second = list().visualRect(item(1));
    // A plain move with no button held (QTest would carry the buttons of an earlier test's clicks).
    QMouseEvent move(QEvent::MouseMove, second.center(), list().viewport()->mapToGlobal(second.center()),
        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // A plain move over the second icon starts the preview on that picture.
    QCoreApplication::sendEvent(list().viewport(), &move);
    HoverPreview& preview = *panel()->preview();
    EXPECT_EQ(preview.path(), pictures[1]);
    for (int tick = 0; tick < 40; ++tick)
        preview.tick();
    ASSERT_TRUE(preview.isVisible());
    const QPoint overThird = list().visualRect(item(2)).center();
    // The third icon's centre, mapped from the viewport through global co-ordinates into the
    // preview.
    const QPoint onPreview = preview.mapFromGlobal(list().viewport()->mapToGlobal(overThird));
    ASSERT_TRUE(preview.rect().contains(onPreview)) << "the preview covers the third icon";
    // The click hides the preview and reaches the icon below, choosing it.
    QTest::mouseClick(&preview, Qt::LeftButton, Qt::NoModifier, onPreview);
    QCoreApplication::processEvents();
    EXPECT_FALSE(preview.isVisible());
    EXPECT_EQ(index(), 2);
    EXPECT_EQ(frame.state().selectedPictures, QStringList { pictures[2] });
}

TEST_F(OverviewWindow, TheRightButtonKeepsAChosenSelectionOrChoosesTheIconAndOpensTheTransferMenu)
{
    const auto centre = [&](int row) { return list().visualRect(list().model()->index(row, 0)).center(); };
    QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::NoModifier, centre(4));
    QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::ControlModifier, centre(5));
    // Items 4 and 5 are chosen, the second added with Ctrl.
    ASSERT_EQ(frame.state().selectedPictures.size(), 2);

    // The menu's first entry adds the chosen pictures to the transfer list.
    const auto chooseFirstEntry = [&] {
        // Queued with a zero timer so that it runs from the event loop while the popup is up; it
        // triggers the first action and then closes the menu.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            menu->actions().front()->trigger();
            menu->close();
        });
    };
    chooseFirstEntry();
    // Item 5 is part of the chosen pair, so the selection is kept and both pictures go onto the
    // list.
    QTest::mouseClick(list().viewport(), Qt::RightButton, Qt::NoModifier, centre(5));
    EXPECT_TRUE(frame.isOnTransferList(pictures[4]));
    EXPECT_TRUE(frame.isOnTransferList(pictures[5]));

    chooseFirstEntry();
    QTest::mouseClick(list().viewport(), Qt::RightButton, Qt::NoModifier, centre(7));
    // Item 7 was not chosen, so the right button chooses it alone before the menu opens.
    EXPECT_EQ(frame.state().selectedPictures, QStringList { pictures[7] });
    EXPECT_TRUE(frame.isOnTransferList(pictures[7]));
    // Item 6 lies between the two chosen sets and stays off the list.
    EXPECT_FALSE(frame.isOnTransferList(pictures[6]));
}

// The overview decodes as the heading strip does, so a picture the camera stored on its side
// stands upright in its icon too.
using OverviewOfStoredPictures = testing::MainWindowTest;

TEST_F(OverviewOfStoredPictures, IconsStandUprightAsTheCameraWasHeld)
{
    picture::test::FixtureShape portrait;
    portrait.width = 128;
    portrait.height = 192;
    portrait.pixel = [](unsigned, unsigned y) {
        return y < 96 ? picture::test::Rgb { 220, 30, 30 } : picture::test::Rgb { 30, 30, 220 };
    };
    picture::test::writeBytes((folder.path() + QStringLiteral("/hochkant.jpg")).toStdString(),
        picture::test::storedWithOrientation(portrait, 6));
    openFolder();
    frame.command(kOverviewCommand);
    auto* overview = dynamic_cast<OverviewPanel*>(view().currentPanel());
    ASSERT_NE(overview, nullptr);
    const QDeadlineTimer deadline(10000);
    // Waits up to 10 seconds for the single icon.
    while (overview->model()->loadedCount() < 1 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const QImage icon = overview->model()->data(overview->model()->index(0), Qt::DecorationRole).value<QImage>();
    ASSERT_EQ(icon.size(), QSize(80, 80));
    // 53 x 80: white at the sides, red above and blue below.
    EXPECT_EQ(icon.pixelColor(5, 40), QColor(Qt::white));
    EXPECT_GT(icon.pixelColor(40, 10).red(), 180);
    EXPECT_GT(icon.pixelColor(40, 70).blue(), 180);
}

} // namespace
} // namespace orvan::ui
