#include "resources/artwork.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace orvan::resources;

// Pixmaps and cursors need a GUI application (offscreen in the tests); it must be gone again
// before the program's static objects are torn down.
class ArtworkOnScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!QCoreApplication::instance())
            s_app = std::make_unique<QGuiApplication>(s_argc, s_argv);
    }

    static void TearDownTestSuite() { s_app.reset(); }

private:
    static inline int s_argc = 1;
    static inline char s_name[] = "artwork_test";
    static inline char* s_argv[] = { s_name, nullptr };
    static inline std::unique_ptr<QGuiApplication> s_app;
};

TEST(Artwork, EveryBitmapHasTheSizeItsUsersLayOutWith)
{
    struct Case {
        int id;
        QSize size;
    };
    const Case cases[] = {
        { 138, { 32, 14 } }, { 139, { 32, 14 } }, // film bands, tiled across the heading strip
        { 128, { 64, 64 } }, // program icon (window, desktop entry)
        { 167, { 310, 153 } }, // splash
        { 176, { 32 * kToolbarImageCount, 32 } }, { 177, { 32 * kToolbarImageCount, 32 } },
        { 273, { 32 * kToolbarImageCount, 32 } }, // toolbar strips
        { 182, { 38, 32 } }, { 185, { 38, 32 } }, { 219, { 38, 32 } }, { 222, { 38, 32 } },
        { 223, { 38, 32 } }, { 224, { 38, 32 } }, { 225, { 38, 32 } }, { 226, { 38, 32 } },
        { 227, { 38, 32 } }, { 277, { 38, 32 } }, { 278, { 38, 32 } }, { 281, { 38, 32 } }, // overlay buttons
        { 253, { 80, 80 } }, { 256, { 80, 80 } }, // overview placeholder and unreadable mark
        { 266, { 12, 12 } }, // transfer badge
        { 280, { 272, 141 } }, // index-print logo
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_FALSE(bitmapPath(c.id).isEmpty());
        EXPECT_EQ(image(c.id).size(), c.size);
    }
    EXPECT_FALSE(image(268).isNull()); // the information page's picture: any size
}

TEST(Artwork, ToolbarIndexPicksOneImageOfTheStrip)
{
    for (const int strip : { 176, 177, 273 }) {
        SCOPED_TRACE(strip);
        const QImage whole = image(strip);
        for (const int index : { 0, 9, kToolbarImageCount - 1 }) {
            const QImage one = image(strip, index);
            ASSERT_EQ(one.size(), QSize(32, 32));
            EXPECT_EQ(one, whole.copy(index * 32, 0, 32, 32));
        }
        EXPECT_TRUE(image(strip, kToolbarImageCount).isNull());
        EXPECT_TRUE(image(strip, -2).isNull());
    }
    // Only strips have images to pick from.
    EXPECT_TRUE(image(167, 0).isNull());
}

TEST(Artwork, ToolbarLooksDiffer)
{
    const QImage normal = image(177).convertToFormat(QImage::Format_ARGB32);
    const QImage hot = image(176).convertToFormat(QImage::Format_ARGB32);
    const QImage disabled = image(273).convertToFormat(QImage::Format_ARGB32);
    EXPECT_NE(normal, hot);
    // A disabled button must not look usable: no colour anywhere.
    for (int y = 0; y < disabled.height(); ++y) {
        for (int x = 0; x < disabled.width(); ++x) {
            const QRgb p = disabled.pixel(x, y);
            if (qAlpha(p) > 0) {
                ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y;
            }
        }
    }
    // The strips keep the background transparent between the pictograms.
    EXPECT_EQ(qAlpha(normal.pixel(0, 0)), 0);
}

// Toolbar code written for colour-keyed strips treats black as transparent; the pictograms must
// not lose any of their drawing to that.
TEST(Artwork, ToolbarStripsHoldNoOpaqueBlack)
{
    for (const int strip : { 176, 177, 273 }) {
        SCOPED_TRACE(strip);
        const QImage pixels = image(strip).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                const QRgb p = pixels.pixel(x, y);
                ASSERT_FALSE(qAlpha(p) == 255 && (p & 0xFFFFFF) == 0) << x << "," << y;
            }
        }
    }
}

TEST_F(ArtworkOnScreen, UnknownNumbersGiveNothing)
{
    for (const int id : { 0, -1, 129, 174, 999 }) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(bitmapPath(id).isEmpty());
        EXPECT_TRUE(image(id).isNull());
        EXPECT_TRUE(bitmap(id).isNull());
    }
    EXPECT_TRUE(cursorPixmap(167).isNull());
    EXPECT_EQ(cursor(167).shape(), Qt::ArrowCursor);
}

// The film bands are laid out pixel by pixel: black, with two white holes of 6 x 8 whose corner
// pixels are mid-grey, at columns 5-10 and 21-26; the holes sit nearer the pictures.
TEST(Artwork, FilmBandsHaveTheirPerforation)
{
    for (const bool top : { true, false }) {
        SCOPED_TRACE(top ? "top band" : "bottom band");
        const QImage band = image(top ? 138 : 139);
        ASSERT_EQ(band.size(), QSize(32, 14));
        const int firstRow = top ? 4 : 2;
        for (int y = 0; y < 14; ++y) {
            for (int x = 0; x < 32; ++x) {
                const int left = x >= 21 ? 21 : 5;
                const bool inHole = x >= left && x < left + 6 && y >= firstRow && y < firstRow + 8;
                const bool corner
                    = inHole && (x == left || x == left + 5) && (y == firstRow || y == firstRow + 7);
                const QRgb expected = !inHole ? qRgb(0, 0, 0)
                    : corner                  ? qRgb(128, 128, 128)
                                              : qRgb(255, 255, 255);
                ASSERT_EQ(band.pixel(x, y) & 0xFFFFFF, expected & 0xFFFFFF) << x << "," << y;
            }
        }
    }
}

TEST(Artwork, TransferBadgeIsTheTick)
{
    const QImage badge = image(266);
    ASSERT_EQ(badge.size(), QSize(12, 12));
    const QRgb grey = qRgb(192, 192, 192), white = qRgb(255, 255, 255), olive = qRgb(128, 128, 0);
    struct Pixel {
        int x, y;
        QRgb colour;
    };
    const Pixel cases[] = {
        { 0, 0, grey }, { 11, 11, grey }, { 5, 0, grey }, { 0, 6, grey }, // border
        { 1, 1, white }, { 10, 10, white }, { 8, 3, white }, // inside
        { 9, 3, olive }, { 3, 5, olive }, { 5, 7, olive }, { 5, 9, olive }, { 8, 6, olive }, // tick
    };
    for (const auto& c : cases)
        EXPECT_EQ(badge.pixel(c.x, c.y) & 0xFFFFFF, c.colour & 0xFFFFFF) << c.x << "," << c.y;
}

TEST_F(ArtworkOnScreen, CursorsHaveAPictureAndAHotSpotOnIt)
{
    struct Case {
        int id;
        bool tipAtHotSpot; // pointing cursors: the drawing must reach the hot spot
    };
    const Case cases[]
        = { { 106, true }, { 146, true }, { 153, true }, { 174, true }, { 220, true }, { 229, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const QPixmap picture = cursorPixmap(c.id);
        ASSERT_EQ(picture.size(), QSize(32, 32));
        const QPoint hotSpot = cursorHotSpot(c.id);
        EXPECT_TRUE(QRect(0, 0, 32, 32).contains(hotSpot));
        if (c.tipAtHotSpot) {
            const QImage pixels = picture.toImage();
            bool reached = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QPoint p = hotSpot + QPoint(dx, dy);
                    reached = reached || (pixels.valid(p) && qAlpha(pixels.pixel(p)) > 128);
                }
            }
            EXPECT_TRUE(reached);
        }
        const QCursor ready = cursor(c.id);
        EXPECT_EQ(ready.shape(), Qt::BitmapCursor);
        EXPECT_EQ(ready.hotSpot(), hotSpot);
    }
}

} // namespace
