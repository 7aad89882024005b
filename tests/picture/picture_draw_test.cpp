/*
 * Drawing tests for Picture on a QPainter over an offscreen QImage: fitting into the target
 * rectangle, centring between background bands, orientation on each drawing road, the information
 * overlay band and its ink, the smoothed-copy cache, and the failure and read-error drawings. Each
 * test points a Picture at a painter and a rectangle with setTarget and setRectangle, then calls
 * show. The painter is ended before pixels are read so that all drawing has reached the image.
 * Fixtures are solid or patterned JPEGs, so colour checks allow for the drift of lossy
 * compression.
 */
#include "jpeg_fixture.h"
#include "picture/picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

namespace orvan::picture {
namespace {

using test::Rgb;

// Drawing needs a GUI application for fonts; tests run on the offscreen platform.
class PictureDraw : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Only one QGuiApplication may exist per process, so an existing one is reused.
        if (!qGuiApp) {
            // argc and argv are static because QGuiApplication keeps referring to them for its
            // whole lifetime; the static unique_ptr keeps the application alive until the process
            // exits.
            static int argc = 1;
            static char name[] = "orvan_picture_tests";
            static char* argv[] = { name, nullptr };
            static std::unique_ptr<QGuiApplication> application
                = std::make_unique<QGuiApplication>(argc, argv);
        }
    }

    std::string fixture(const std::string& name, unsigned width, unsigned height, Rgb colour)
    {
        // Cases reuse the same name, so each write replaces the previous fixture under that path.
        const std::string path = folder.file(name);
        test::writeBytes(
            path, test::makeJpeg({ .width = width, .height = height, .pixel = [colour](unsigned, unsigned) {
                                      return colour;
                                  } }));
        return path;
    }

    static QImage canvas(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::black);
        return image;
    }

    static void expectNear(QRgb pixel, Rgb expected)
    {
        // A tolerance of eight levels per channel absorbs JPEG rounding in the solid-colour
        // fixtures.
        EXPECT_NEAR(qRed(pixel), expected.r, 8);
        EXPECT_NEAR(qGreen(pixel), expected.g, 8);
        EXPECT_NEAR(qBlue(pixel), expected.b, 8);
    }

    test::TempFolder folder;
};

TEST_F(PictureDraw, FitsLargePicturesIntoTheRectangleAndNeverEnlarges)
{
    const struct {
        unsigned width;
        unsigned height;
        ScaleRatio fit;
        int shownWidth;
        int shownHeight;
    } cases[] = {
        { 2000, 1000, { 800, 2000 }, 800, 400 },
        { 600, 900, { 600, 900 }, 400, 600 },
        { 500, 300, { 1, 1 }, 500, 300 },
    };
    // The fit ratio is kept unreduced: 2000 x 1000 into 800 x 600 takes the width ratio 800/2000
    // over 600/1000, giving 800 x 400, while 600 x 900 is limited by its height, 600/900, giving
    // 400 x 600; 500 x 300 already fits and stays at 1/1.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        QImage image = canvas(800, 600);
        QPainter painter(&image);
        Picture picture;
        picture.setTarget(&painter);
        picture.setRectangle(0, 0, 800, 600);
        picture.show(fixture("fit.jpg", c.width, c.height, { 90, 90, 90 }));
        ASSERT_TRUE(picture.loaded());
        EXPECT_EQ(picture.fit().numerator, c.fit.numerator);
        EXPECT_EQ(picture.fit().denominator, c.fit.denominator);
        EXPECT_EQ(picture.shownWidth(), c.shownWidth);
        EXPECT_EQ(picture.shownHeight(), c.shownHeight);
    }
}

TEST_F(PictureDraw, PanoramaIsOneSideThreeTimesTheOther)
{
    const struct {
        unsigned width;
        unsigned height;
        bool panorama;
    } cases[] = { { 1000, 300, true }, { 900, 300, true }, { 899, 300, false }, { 300, 900, true } };
    // The rule is inclusive: 900 x 300 is exactly three times and counts, 899 x 300 does not, and
    // a portrait orientation counts the same way.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Picture picture;
        ASSERT_TRUE(picture.prepare(fixture("pano.jpg", c.width, c.height, { 1, 2, 3 })));
        EXPECT_EQ(picture.isPanorama(), c.panorama);
    }
}

TEST_F(PictureDraw, CentresThePictureBetweenBackgroundBorders)
{
    QImage image = canvas(200, 100);
    QPainter painter(&image);
    Picture picture;
    picture.setTarget(&painter);
    picture.setRectangle(0, 0, 200, 100);
    picture.setBackground(0xFF0000); // blue as 0x00BBGGRR
    // A 100 x 50 picture is not enlarged into 200 x 100, so it sits at columns 50..149 and rows
    // 25..74 with background around it.
    picture.show(fixture("red.jpg", 100, 50, { 230, 30, 30 }));
    painter.end();
    ASSERT_TRUE(picture.loaded());
    // The centre pixel belongs to the picture; the other three samples fall in the bands.
    expectNear(image.pixel(100, 50), { 230, 30, 30 });
    expectNear(image.pixel(5, 50), { 0, 0, 255 }); // left band
    expectNear(image.pixel(100, 5), { 0, 0, 255 }); // band above the picture
    expectNear(image.pixel(195, 95), { 0, 0, 255 });
}

TEST_F(PictureDraw, KeepsTopAndLeftWhereTheyBelongOnEveryRoad)
{
    // Red top-left, green top-right, blue bottom-left, white bottom-right.
    const std::string path = folder.file("quadrants.jpg");
    test::writeBytes(path, test::makeJpeg({ .width = 256, .height = 128, .pixel = [](unsigned x, unsigned y) {
                                               const bool right = x >= 128;
                                               const bool bottom = y >= 64;
                                               return bottom
                                                   ? (right ? Rgb { 255, 255, 255 } : Rgb { 0, 0, 255 })
                                                   : (right ? Rgb { 0, 255, 0 } : Rgb { 255, 0, 0 });
                                           } }));
    const struct {
        const char* road;
        int rectangleWidth;
        bool smoothDisplay;
        bool reduce;
    } cases[] = {
        { "drawn 1:1", 256, false, false },
        { "stretched down", 128, false, false },
        { "smoothed copy", 128, true, false },
        { "reduced to the screen while loading", 128, true, true },
    };
    // Each case samples the middle of every quadrant, so a road that flipped the bottom-up DIB
    // rows or mirrored the columns would swap colours.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        // At 256 the picture is drawn at its own size; at 128 it must be halved, by plain
        // stretching, by a smoothed copy, or already while decoding when reduction is on and the
        // screen matches the rectangle.
        const int w = c.rectangleWidth;
        const int h = c.rectangleWidth / 2;
        QImage image = canvas(w, h);
        QPainter painter(&image);
        Picture picture;
        picture.setTarget(&painter);
        picture.setRectangle(0, 0, w, h);
        picture.setSmoothing(c.reduce, c.smoothDisplay);
        picture.setReduceWhenDecoding(c.reduce);
        picture.setScreenSize(w, h);
        picture.show(path);
        painter.end();
        ASSERT_TRUE(picture.loaded());
        expectNear(image.pixel(w / 4, h / 4), { 255, 0, 0 });
        expectNear(image.pixel(w * 3 / 4, h / 4), { 0, 255, 0 });
        expectNear(image.pixel(w / 4, h * 3 / 4), { 0, 0, 255 });
        expectNear(image.pixel(w * 3 / 4, h * 3 / 4), { 255, 255, 255 });
    }
}

TEST_F(PictureDraw, OverlayBandNeverStaysInThePicture)
{
    const std::string path = fixture("band.jpg", 300, 200, { 40, 40, 40 });
    Picture picture;
    picture.setOverlayMode(1);
    picture.setRectangle(0, 0, 300, 200);
    std::vector<QImage> drawn;
    std::vector<std::uint8_t> pixelsAfter;
    // The same Picture shows the file twice, so the second round draws from its cache and would
    // reveal a band left behind in the stored pixels.
    for (int round = 0; round < 2; ++round) {
        QImage image = canvas(300, 200);
        QPainter painter(&image);
        picture.setTarget(&painter);
        picture.show(path);
        painter.end();
        drawn.push_back(image);
        // Copies the stored pixels after each round; the fixture is grey 40, so any byte of 60 or
        // more would mean the band had been painted into them.
        pixelsAfter.assign(picture.pixels()->data(), picture.pixels()->data() + picture.pixels()->size());
    }
    ASSERT_TRUE(picture.loaded());
    ASSERT_FALSE(picture.informationTexts().first.empty()); // the file date
    // Identical canvases in both rounds show that the overlay does not build up from one show to
    // the next.
    EXPECT_EQ(drawn[0], drawn[1]);
    // The band is brighter than the picture; far from it the picture is unchanged.
    EXPECT_GT(qRed(drawn[0].pixel(1, 1)), 100);
    expectNear(drawn[0].pixel(250, 150), { 40, 40, 40 });
    EXPECT_TRUE(std::all_of(pixelsAfter.begin(), pixelsAfter.end(), [](std::uint8_t v) { return v < 60; }));
}

TEST_F(PictureDraw, InformationTextIsWrittenInTheInkThatStandsOutOnTheBand)
{
    const struct {
        const char* name;
        Rgb colour;
        QRgb ink;
    } cases[] = {
        { "white.jpg", { 255, 255, 255 }, qRgb(0, 0, 0) },
        { "black.jpg", { 0, 0, 0 }, qRgb(255, 255, 255) },
    };
    // A white picture must get black ink and a black picture white ink.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = fixture(c.name, 300, 200, c.colour);
        Picture picture;
        picture.setOverlayMode(1);
        picture.setRectangle(0, 0, 300, 200);
        QImage image = canvas(300, 200);
        QPainter painter(&image);
        picture.setTarget(&painter);
        picture.show(path);
        painter.end();
        ASSERT_TRUE(picture.loaded());
        // Counts pixels of exactly the expected ink in the top-left 100 x 14 strip, where the date
        // text appears.
        int inked = 0;
        for (int y = 0; y < 14; ++y) {
            for (int x = 0; x < 100; ++x)
                inked += image.pixel(x, y) == c.ink ? 1 : 0;
        }
        EXPECT_GT(inked, 10) << "the date is written in the ink";
    }
}

TEST_F(PictureDraw, SmoothedCopyIsCachedForTheRectangleSize)
{
    const std::string path = fixture("smooth.jpg", 400, 200, { 10, 200, 10 });
    QImage image = canvas(100, 100);
    QPainter painter(&image);
    Picture picture;
    picture.setTarget(&painter);
    picture.setSmoothing(true, true);
    picture.setRectangle(0, 0, 100, 100);
    // 400 x 200 into 100 x 100 fits at a quarter, giving 100 x 50, and with display smoothing on,
    // show keeps a smoothed copy under the path.
    picture.show(path);
    ASSERT_TRUE(picture.loaded());
    EXPECT_TRUE(picture.isSmoothedCached(path));
    EXPECT_EQ(picture.shownWidth(), 100);
    EXPECT_EQ(picture.shownHeight(), 50);
    expectNear(image.pixel(50, 50), { 10, 200, 10 });

    // Removing a path drops both its smoothed copy and its decoded entry.
    picture.removeFromCache(path);
    EXPECT_FALSE(picture.isSmoothedCached(path));
    EXPECT_FALSE(picture.isCached(path));
}

TEST_F(PictureDraw, FailuresDrawTheMarkInTheInverseColour)
{
    const struct {
        const char* name;
        std::string path;
        PictureRect rectangle;
    } cases[] = {
        { "missing file", folder.file("nothing.jpg"), { 0, 0, 100, 100 } },
        { "negative rectangle", fixture("fine.jpg", 20, 20, { 1, 1, 1 }), { 50, 50, 0, 0 } },
    };
    // The second case passes left 50, top 50, right 0, bottom 0, so right and bottom lie before
    // left and top; even a valid file fails to show in that rectangle.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = canvas(100, 100);
        QPainter painter(&image);
        Picture picture;
        picture.setTarget(&painter);
        picture.setBackground(0xFFFFFF);
        // PictureRect fields are passed in setRectangle's left, top, right, bottom order.
        picture.setRectangle(c.rectangle.left, c.rectangle.top, c.rectangle.right, c.rectangle.bottom);
        picture.show(c.path);
        painter.end();
        EXPECT_FALSE(picture.loaded());
        EXPECT_TRUE(picture.failed());
    }

    // With the default background, a failed show turns the corner of the black canvas white and
    // puts a dark mark somewhere in the central 30 x 30 square.
    QImage image = canvas(100, 100);
    QPainter painter(&image);
    Picture picture;
    picture.setTarget(&painter);
    picture.setRectangle(0, 0, 100, 100);
    picture.show(folder.file("nothing.jpg"));
    painter.end();
    expectNear(image.pixel(2, 2), { 255, 255, 255 });
    bool markDrawn = false;
    for (int y = 35; y < 65; ++y)
        for (int x = 35; x < 65; ++x)
            markDrawn = markDrawn || qRed(image.pixel(x, y)) < 60;
    EXPECT_TRUE(markDrawn);
}

TEST_F(PictureDraw, ReadErrorWritesThePathInDarkRedOnWhite)
{
    QImage image = canvas(400, 60);
    QPainter painter(&image);
    Picture picture;
    picture.setTarget(&painter);
    picture.setRectangle(0, 0, 400, 60);
    picture.show(folder.file("unlesbar.jpg"));
    picture.drawReadError();
    painter.end();
    // The far corner must come out white, the ground the error text is written on.
    expectNear(image.pixel(399, 59), { 255, 255, 255 });
    int darkRed = 0;
    for (int y = 20; y < 40; ++y)
        for (int x = 5; x < 400; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Adding the bool counts the dark-red pixels: red from 61 to 159, green and blue below
            // 40.
            darkRed += qRed(pixel) > 60 && qRed(pixel) < 160 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
        }
    EXPECT_GT(darkRed, 20);
}

TEST_F(PictureDraw, SmoothedCopyBelongsToTheDecodeItWasMadeFrom)
{
    // Left half red, right half blue; turned right, the blue half comes to the bottom.
    const std::string halves = folder.file("halves.jpg");
    test::writeBytes(halves, test::makeJpeg({ .width = 160, .height = 120, .pixel = [](unsigned x, unsigned) {
                                                 return x < 80 ? Rgb { 255, 0, 0 } : Rgb { 0, 0, 255 };
                                             } }));
    const std::string other = fixture("other.jpg", 40, 40, { 0, 255, 0 });
    Picture picture;
    // Capacity 1 means showing the other file evicts the turned decode of halves, so the last show
    // must decode it afresh.
    picture.setCacheCapacity(1);
    picture.setSmoothing(false, true);
    QImage image = canvas(80, 80);
    QPainter painter(&image);
    picture.setTarget(&painter);
    picture.setRectangle(0, 0, 80, 80);
    picture.show(halves);
    picture.rotateRight();
    picture.show(halves); // smoothed while turned
    picture.show(other); // the turned decode leaves the cache
    picture.show(halves); // decoded again, unturned
    painter.end();
    // A rotation of 0 after the fresh decode shows the turn did not outlive eviction.
    EXPECT_EQ(picture.rotation(), 0);
    // Unturned, 160 x 120 fits 80 x 80 as 80 x 60 in rows 10..69, so 2, 66 falls in the red left
    // half; a stale turned copy would be 60 x 80 starting at column 10, leaving 2, 66 outside the
    // picture.
    EXPECT_GT(qRed(image.pixel(2, 66)), 200) << "the unturned picture, not the turned copy, is drawn";
}

} // namespace
} // namespace orvan::picture
