/*
 * Checks the film-strip page of the heading strip against a recording main frame, mostly by
 * reading pixels of the strip's drawn surface. Frames are 107 pixels apart from x = 20, thumbnails
 * sit 14 rows down, and the current frame carries a red mark just left of it. Tests cover how the
 * mark and the film move through the folder, page and scroll-bar moves, clicks, tips, the transfer
 * badge, wheel steps and the heights the page modes ask for. The frame's state holds the current
 * index; the tests set or read it directly and call redraw when they change it behind the strip.
 */
#include "ui/strip/c_pre_view.h"
#include "ui/strip/film_band.h"
#include "ui/strip/film_strip_page.h"
#include "ui/support/view_test_support.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using orvan::ui::CPreView;
using orvan::ui::FilmBand;
using orvan::ui::FilmStripPage;
using orvan::ui::StripPage;
using orvan::ui::testing::PictureFolder;
using orvan::ui::testing::RecordingFrame;

// 99-pixel thumbnails plus the gap between frames.
constexpr int kPitch = 107;
// 33 is half the 66-pixel thumbnail height, so this row crosses every thumbnail and the red mark.
constexpr int kMiddleRow = 14 + 33;

// Slot 3, for example, starts at 107 * 3 + 20 = 341.
int frameLeft(int slot)
{
    return kPitch * slot + 20;
}

// A heading strip 800 pixels wide showing the film of `count` pictures.
class FilmStrip : public ::testing::Test {
protected:
    // The pictures and view mode 1 are set before the strip is built so it draws them at once;
    // calling open again destroys the previous strip and builds a new one.
    void open(int count, int width = 800)
    {
        frame.setPictures(folder.addSeries(count));
        frame.mutableState().viewMode = 1;
        strip = std::make_unique<CPreView>(frame, nullptr);
        strip->resize(width, 106);
        strip->show();
        strip->setMode(1);
    }

    FilmStripPage& film() { return strip->filmStrip(); }
    QRgb pixel(int x, int y) { return strip->surface().pixel(x, y); }
    // Only the current frame has the pure red pixel right before its left edge.
    bool markedRed(int slot) { return pixel(frameLeft(slot) - 1, kMiddleRow) == qRgb(255, 0, 0); }
    // Middle of the thumbnail in `slot`.
    QRgb thumbnail(int slot) { return pixel(frameLeft(slot) + 15, kMiddleRow); }
    int index() const { return frame.state().currentIndex; }

    PictureFolder folder;
    RecordingFrame frame;
    std::unique_ptr<CPreView> strip;
};

// At 800 pixels the strip draws 8 frames, the last cut off; with 3 pictures the frames after slot
// 2 stay white. Stepping past the last picture returns the mark to slot 0, and moving the mark
// alone never asks the frame to show a picture.
TEST_F(FilmStrip, ThreePicturesFillThreeFramesAndTheMarkWrapsToTheFirst)
{
    open(3);
    EXPECT_EQ(film().visibleCount(), 3);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_NE(thumbnail(slot), qRgb(255, 255, 255)) << slot;
    for (int slot = 3; slot <= 7; ++slot)
        EXPECT_EQ(thumbnail(slot), qRgb(255, 255, 255)) << slot;
    EXPECT_TRUE(markedRed(0));

    strip->selectNext();
    strip->selectNext();
    EXPECT_TRUE(markedRed(2));
    EXPECT_FALSE(markedRed(0));
    strip->selectNext();
    EXPECT_TRUE(markedRed(0));
    EXPECT_FALSE(markedRed(2));
    EXPECT_EQ(index(), 0);
    EXPECT_EQ(film().counterText(), "1/3");
    EXPECT_TRUE(frame.shown.empty()) << "moving the mark shows nothing";
}

// With 20 pictures the mark walks right until the centre slot 3; from then on the film slides one
// frame left under a fixed mark, so the thumbnail that was in slot 3 moves to slot 2 and just the
// frame coming into view is decoded.
TEST_F(FilmStrip, TwentyPicturesScrollFromTheCentreSlotDecodingOneFrame)
{
    open(20);
    EXPECT_EQ(film().centreSlot(), 3);
    for (int step = 1; step <= 3; ++step) {
        strip->selectNext();
        EXPECT_EQ(film().currentSlot(), step);
    }
    const QRgb enteringSlotTwo = thumbnail(3);
    const int decodedBefore = film().decodeCount();
    strip->selectNext();
    EXPECT_EQ(film().currentSlot(), 3);
    EXPECT_EQ(index(), 4);
    EXPECT_TRUE(markedRed(3));
    EXPECT_EQ(thumbnail(2), enteringSlotTwo) << "the film moved one frame to the left";
    EXPECT_EQ(film().decodeCount(), decodedBefore + 1);

    for (int step = 5; step < 20; ++step)
        strip->selectNext();
    EXPECT_EQ(index(), 19);
    // Past picture 19 the index wraps to 0 and the mark stays in the centre slot.
    strip->selectNext();
    EXPECT_EQ(index(), 0) << "the strip continues the circle";
    EXPECT_EQ(film().currentSlot(), 3);
    EXPECT_EQ(film().counterText(), "1/20");

    strip->selectPrevious();
    EXPECT_EQ(index(), 19);
    EXPECT_EQ(film().currentSlot(), 3);
}

// Full screen with a strip of height 0 still moves the index but decodes nothing; the counter is
// one-based, so index 8 reads 9/20 once the strip is back.
TEST_F(FilmStrip, FoldedAwayStripMovesTheIndexWithoutDecoding)
{
    open(20);
    frame.mutableState().fullScreen = true;
    strip->resize(800, 0);
    const int decoded = film().decodeCount();
    for (int step = 0; step < 8; ++step)
        strip->selectNext();
    EXPECT_EQ(index(), 8);
    EXPECT_EQ(film().decodeCount(), decoded);

    frame.mutableState().fullScreen = false;
    strip->resize(800, 106);
    EXPECT_TRUE(markedRed(film().currentSlot())) << "the strip is drawn again when it comes back";
    EXPECT_EQ(film().counterText(), "9/20");
}

// At 800 pixels a page is 7 frames. With fewer pictures than that, first, forward and back change
// nothing; with enough, forward adds 7 but stops at the last picture (10 of 12 goes to 11), back
// subtracts 7 but stops at 0, and in every case the current picture keeps its slot.
TEST_F(FilmStrip, PageMovesActOnlyFromAFullPageOn)
{
    struct Case {
        const char* name;
        int count;
        int start;
        void (CPreView::*move)();
        int expected;
    };
    const Case cases[] = {
        { "first, fewer than a page", 6, 4, &CPreView::selectFirst, 4 },
        { "forward, fewer than a page", 6, 1, &CPreView::pageForward, 1 },
        { "back, fewer than a page", 6, 4, &CPreView::pageBack, 4 },
        { "first, exactly a page", 7, 4, &CPreView::selectFirst, 0 },
        { "forward from count - 2", 12, 10, &CPreView::pageForward, 11 },
        { "forward by a page", 20, 2, &CPreView::pageForward, 9 },
        { "back from 2", 20, 2, &CPreView::pageBack, 0 },
        { "back by a page", 20, 15, &CPreView::pageBack, 8 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.count);
        // The index is changed behind the strip, so redraw lays the film out around it before the
        // slot is read.
        frame.mutableState().currentIndex = c.start;
        strip->redraw();
        const int slot = film().currentSlot();
        (strip.get()->*c.move)();
        EXPECT_EQ(index(), c.expected);
        EXPECT_EQ(film().currentSlot(), slot) << "the current picture keeps its place";
        EXPECT_TRUE(markedRed(slot));
    }
}

// A single picture hides the scroll bar and every step lands on it again; with 4 pictures the bar
// runs from 0 to count - 1.
TEST_F(FilmStrip, OnePictureShowsNoScrollBarAndDoesNotMove)
{
    open(1);
    EXPECT_FALSE(strip->scrollBar()->isVisible());
    strip->selectNext();
    strip->selectPrevious();
    EXPECT_EQ(index(), 0);
    EXPECT_TRUE(markedRed(0));

    open(4);
    EXPECT_TRUE(strip->scrollBar()->isVisible());
    EXPECT_EQ(strip->scrollBar()->maximum(), 3);
}

// An empty folder draws white frames, no mark and the counter 1/0, and stepping keeps the index at
// 0.
TEST_F(FilmStrip, EmptyFolderShowsWhiteFramesWithoutMark)
{
    open(0);
    for (int slot = 0; slot <= 7; ++slot) {
        EXPECT_EQ(thumbnail(slot), qRgb(255, 255, 255)) << slot;
        EXPECT_FALSE(markedRed(slot)) << slot;
    }
    EXPECT_EQ(film().counterText(), "1/0");
    strip->selectNext();
    EXPECT_EQ(index(), 0);
}

TEST_F(FilmStrip, BandsHaveTheirHolesNearThePictures)
{
    open(3);
    // The bottom film band starts one tile height above the bottom of the client area; the
    // bottom-band cases are measured from there.
    const int bottom = strip->clientRect().height() - FilmBand::kTileHeight;
    struct Case {
        int x;
        int y;
        QRgb colour;
    };
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb grey = qRgb(0x80, 0x80, 0x80);
    const Case cases[] = {
        { 5, 4, grey }, // corner of the first hole
        { 6, 4, white }, { 7, 7, white }, { 10, 11, grey }, { 7, 3, black }, // above the hole
        { 4, 7, black }, { 32 + 22, 8, white }, // second tile, second hole
        { 192 + 5, bottom + 2, grey }, // the bottom band's holes start at row 2, under the counter
        { 192 + 7, bottom + 9, white }, { 192 + 7, bottom + 10, black },
        { frameLeft(1), 14, black }, // frame corner
        { frameLeft(1) + 1, 14, grey }, { frameLeft(1), 15, grey },
        { frameLeft(1) - 4, kMiddleRow, black }, // the gap between frames
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(pixel(c.x, c.y), c.colour);
    }
}

// The transfer list gets its member before the strip exists, and the pictures are given after an
// empty open so setMode draws them. Near the thumbnail's bottom-right corner only the listed
// second picture differs from its own thumbnail's middle.
TEST_F(FilmStrip, TransferBadgeMarksMembersOfTheTransferList)
{
    const QStringList pictures = folder.addSeries(3);
    frame.transferList().Add({ pictures[1].toStdString() });
    open(0);
    frame.setPictures(pictures);
    strip->setMode(1);
    const auto badgeCorner = [&](int slot) { return pixel(frameLeft(slot) + 99 - 6, 14 + 66 - 6); };
    EXPECT_EQ(badgeCorner(0), thumbnail(0));
    EXPECT_NE(badgeCorner(1), thumbnail(1));
    EXPECT_EQ(badgeCorner(2), thumbnail(2));
}

TEST_F(FilmStrip, TipsFollowTheStoredSetting)
{
    // The setting is written before open because the strip reads it when it is built.
    frame.settingsStore().writeNumber(QStringLiteral("PreViewToolTip"), 0);
    open(2);
    EXPECT_FALSE(film().tipEnabled());
    film().updateTip(frameLeft(1) + 10, 40);
    EXPECT_TRUE(strip->tipText().isEmpty());
}

// Dragging the scroll-bar thumb moves index and bar together without showing a picture; position
// 20 is one past the last index and is ignored. A line step adds 1 and a page step takes 7, so 13
// becomes 6.
TEST_F(FilmStrip, ThumbTrackMovesTheStripButShowsNothing)
{
    open(20);
    strip->horizontalScroll(CPreView::Scroll::ThumbTrack, 12);
    EXPECT_EQ(index(), 12);
    EXPECT_EQ(strip->scrollBar()->value(), 12);
    EXPECT_TRUE(frame.shown.empty());
    strip->horizontalScroll(CPreView::Scroll::ThumbTrack, 20);
    EXPECT_EQ(index(), 12) << "a position past the list is ignored";
    strip->horizontalScroll(CPreView::Scroll::LineRight, 0);
    EXPECT_EQ(index(), 13);
    strip->horizontalScroll(CPreView::Scroll::PageLeft, 0);
    EXPECT_EQ(index(), 6);
}

// A click left of the first frame or on an empty frame does nothing; a click on frame 2 shows
// picture 2, turns the magnifier off, moves the mark there and sets the counter to 3/3.
TEST_F(FilmStrip, ClickSelectsAFrameAndShowsItsPicture)
{
    open(3);
    film().leftButtonDown(strip.get(), Qt::NoModifier, 10, 40);
    EXPECT_TRUE(frame.shown.empty()) << "left of the first frame";
    film().leftButtonDown(strip.get(), Qt::NoModifier, frameLeft(4) + 5, 40);
    EXPECT_TRUE(frame.shown.empty()) << "an empty frame";
    frame.mutableState().magnifierOn = true;
    film().leftButtonDown(strip.get(), Qt::NoModifier, frameLeft(2) + 5, 40);
    ASSERT_EQ(frame.shown, std::vector<int> { 2 });
    EXPECT_FALSE(frame.state().magnifierOn);
    EXPECT_TRUE(markedRed(2));
    EXPECT_EQ(film().counterText(), "3/3");
}

TEST_F(FilmStrip, TipsShowTheInformationTextExceptInTheSlideShow)
{
    open(3);
    // The information text is stored while the strip draws, so the first draw in open must already
    // have filled it.
    ASSERT_FALSE(frame.state().pictureTexts.at(1).isEmpty()) << "drawing stores the information text";
    frame.mutableState().pictureTexts[1] = QString(2000, QLatin1Char('x'));
    const int overSecond = frameLeft(1) + 10;

    // A 2000-character text is cut to 1023 characters in the tip.
    film().updateTip(overSecond, 40);
    EXPECT_EQ(strip->tipText().size(), 1023);
    EXPECT_EQ(film().lastTipIndex(), 1);
    film().updateTip(10, 40);
    EXPECT_TRUE(strip->tipText().isEmpty()) << "the margin hides the tip";
    // Three pixels left of frame 1 lies in the gap, which counts for frame 0.
    film().updateTip(frameLeft(1) - 3, 40);
    EXPECT_EQ(film().lastTipIndex(), 0) << "the gap counts for the frame left of it";
    film().updateTip(frameLeft(5), 40);
    EXPECT_TRUE(strip->tipText().isEmpty()) << "an empty frame hides the tip";

    frame.mutableState().slideShowRunning = true;
    film().updateTip(overSecond, 40);
    EXPECT_TRUE(strip->tipText().isEmpty());
    frame.mutableState().slideShowRunning = false;

    // Turning tips off clears the text and forgets which picture the last tip was for.
    film().setTipEnabled(false);
    film().updateTip(overSecond, 40);
    EXPECT_TRUE(strip->tipText().isEmpty());
    EXPECT_EQ(film().lastTipIndex(), StripPage::kNoTip);
}

TEST_F(FilmStrip, ModesChooseHeightsAndPages)
{
    open(3);
    struct Case {
        int mode;
        int height;
        QString title;
    };
    // Mode 10 asks for a 25-pixel heading, mode 1 for 106 and the others, even an unknown 42, for
    // 94. A height is checked only if the mode asked for one, since a mode may leave the splitter
    // as it is.
    const Case cases[] = {
        { 2, 94, "Einstellungen" },
        { 0, 94, "" },
        { 10, 25, "" },
        { 9, 94, QString::fromUtf8("Übertragung") },
        { 1, 106, "" },
        { 42, 94, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        frame.headingHeights.clear();
        // The current page is left before each new mode so every case starts from a page change.
        strip->leavePage();
        strip->setMode(c.mode);
        EXPECT_EQ(strip->currentPage()->title(), c.title);
        if (!frame.headingHeights.empty()) {
            EXPECT_EQ(frame.headingHeights.back(), c.height);
        }
    }
    frame.mutableState().fullScreen = true;
    frame.headingHeights.clear();
    strip->setMode(10);
    EXPECT_TRUE(frame.headingHeights.empty()) << "full screen leaves the splitter alone";
}

TEST_F(FilmStrip, WheelStepsTheSelectionOutsideFullScreenOnly)
{
    open(5);
    // One notch of the wheel, an angle delta of 120, steps the selection by one picture.
    QWheelEvent forward(QPointF(50, 40), strip->mapToGlobal(QPointF(50, 40)), QPoint(), QPoint(0, 120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(strip.get(), &forward);
    EXPECT_EQ(index(), 1);
    frame.mutableState().fullScreen = true;
    QCoreApplication::sendEvent(strip.get(), &forward);
    EXPECT_EQ(index(), 1);
}

} // namespace
