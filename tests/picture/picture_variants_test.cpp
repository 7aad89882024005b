/*
 * Tests the picture variants on small JPEG files written into a temporary folder: thumbnails,
 * percentage-scaled copies, the red-eye picture, and the film strip and overview pictures that
 * draw through a painter. The fixture's camera() writes a plain red JPEG with optional extra
 * markers, so a blue result can only come from an embedded thumbnail. centreOf() reads the middle
 * pixel of a prepared picture back as RGB. Most pictures get a cache capacity of 0 before
 * prepare(), because the thumbnail loops rewrite the same IMG.jpg path with different markers.
 */
#include "exif/exif_date.h"
#include "jpeg_fixture.h"
#include "picture/film_strip_picture.h"
#include "picture/overview_picture.h"
#include "picture/percent_picture.h"
#include "picture/pixel_rows.h"
#include "picture/red_eye_picture.h"
#include "picture/thumbnail_picture.h"
#include "support/gui_application.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace orvan::picture {
namespace {

using test::Rgb;

// Marker code under which the EXIF payloads are inserted; in JPEG this is the APP1 segment that
// carries EXIF data.
constexpr int kApp1 = 0xE1;

// Pixel callback for makeJpeg that ignores the position, so the whole image is one colour.
Rgb flat(Rgb colour, unsigned, unsigned)
{
    return colour;
}

class PictureVariants : public testing::Test {
protected:
    // Writes a quality-40 JPEG of the given size into the fixture folder, with every pixel (220,
    // 20, 20) and the given markers added, and returns its path. Calling it again with the same
    // name overwrites the earlier file.
    std::string camera(const std::string& name, unsigned width, unsigned height,
        std::vector<std::pair<int, std::vector<std::uint8_t>>> markers = {})
    {
        const std::string path = folder.file(name);
        test::writeBytes(path,
            test::makeJpeg({ .width = width,
                .height = height,
                .quality = 40,
                .markers = std::move(markers),
                .pixel = [](unsigned x, unsigned y) {
                    return flat({ 220, 20, 20 }, x, y);
                } }));
        return path;
    }

    // Reads the pixel at (width/2, height/2) through PixelRows in DIB layout, where the three
    // bytes are stored blue, green, red, so they are reversed into Rgb. For a 160x120 thumbnail
    // that is row 60 at byte offset 80*3 = 240.
    static Rgb centreOf(const Picture& picture)
    {
        const PixelRows<const std::uint8_t> rows { picture.pixels()->data(), picture.width(),
            picture.height(), Layout::Dib };
        const std::uint8_t* p = rows.row(picture.height() / 2) + std::size_t { picture.width() / 2 } * 3;
        return { p[2], p[1], p[0] };
    }

    // Holds every file camera() writes during one test.
    test::TempFolder folder;
};

// Every case must come out at the 160x120 target. Only a readable embedded thumbnail makes the
// centre blue; a missing or cut thumbnail falls back to reducing the red main picture.
TEST_F(PictureVariants, ThumbnailPrefersTheEmbeddedOneAndFallsBackToThePicture)
{
    const std::vector<std::uint8_t> blueThumbnail
        = test::makeJpeg({ .width = 160, .height = 120, .pixel = [](unsigned x, unsigned y) {
                              return flat({ 20, 20, 220 }, x, y);
                          } });
    std::vector<std::uint8_t> damagedThumbnail = blueThumbnail;
    // Keeping only the first 40 bytes leaves an EXIF block whose thumbnail cannot be decoded.
    damagedThumbnail.resize(40);
    const struct {
        const char* name;
        std::vector<std::pair<int, std::vector<std::uint8_t>>> markers;
        bool blue;
    } cases[] = {
        { "embedded thumbnail", { { kApp1, test::exifPayloadWithThumbnail(blueThumbnail) } }, true },
        { "no thumbnail", {}, false },
        { "damaged thumbnail", { { kApp1, test::exifPayloadWithThumbnail(damagedThumbnail) } }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = camera("IMG.jpg", 1600, 1200, c.markers);
        ThumbnailPicture thumbnail;
        thumbnail.setCacheCapacity(0);
        // The target equals the embedded thumbnail's size, and 1600x1200 reduces to it at the same
        // 4:3 ratio, so both sources give 160x120.
        thumbnail.setReductionTarget(160, 120);
        thumbnail.setReduceWhenDecoding(true);
        ASSERT_TRUE(thumbnail.prepare(path));
        EXPECT_EQ(thumbnail.width(), 160u);
        EXPECT_EQ(thumbnail.height(), 120u);
        const Rgb centre = centreOf(thumbnail);
        // Blue outweighing red is the only sign of which source was used.
        EXPECT_EQ(centre.b > centre.r, c.blue);
        EXPECT_FALSE(thumbnail.informationTexts().first.empty());
    }
}

// The tooltip must give the decoded picture's 640x480, not the 80x60 reduction, the 1280x960 an
// EXIF block claims, or the 160x120 embedded thumbnail.
TEST_F(PictureVariants, ThumbnailTooltipStatesThePicturesOwnSize)
{
    const std::vector<std::uint8_t> thumbnail = test::makeJpeg({ .width = 160, .height = 120 });
    const struct {
        const char* name;
        std::vector<std::pair<int, std::vector<std::uint8_t>>> markers;
    } cases[] = {
        { "no EXIF block", {} },
        { "EXIF block stating another size", { { kApp1, test::exifPayload(true, 1280, 960) } } },
        { "embedded thumbnail", { { kApp1, test::exifPayloadWithThumbnail(thumbnail) } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ThumbnailPicture picture;
        picture.setCacheCapacity(0);
        picture.setReductionTarget(80, 60);
        picture.setReduceWhenDecoding(true);
        ASSERT_TRUE(picture.prepare(camera("IMG.jpg", 640, 480, c.markers)));
        const std::string tooltip = picture.informationTexts().first;
        // Matches the German tooltip line exactly, including its run of spaces.
        EXPECT_NE(tooltip.find("Bildgröße:    640x480 Bildpunkte"), std::string::npos) << tooltip;
    }
}

// The file date is the earlier of creation and modification: a picture copied with its old
// modification time keeps that, one touched later keeps the day it was made.
TEST_F(PictureVariants, InformationTextsDateTheFileByItsCreation)
{
    const std::string path = camera("IMG.jpg", 64, 48);
    const auto created = exif::FileCreationTime(path);
    // Without a readable creation time there is nothing to compare the modification date against.
    if (!created)
        GTEST_SKIP() << "the file system records no creation time";
    // Moves the modification time five years ahead so that it formats differently from the
    // creation time; the ASSERT_NE below checks this.
    std::filesystem::last_write_time(
        path, std::filesystem::last_write_time(path) + std::chrono::hours(24 * 365 * 5));
    const std::string creationText = exif::FormatDisplayDate(*created, {});
    const std::string modificationText = exif::FormatDisplayDate(*exif::FileModificationTime(path), {});
    ASSERT_NE(creationText, modificationText);

    Picture large;
    large.setCacheCapacity(0);
    ASSERT_TRUE(large.prepare(path));
    ThumbnailPicture small;
    small.setCacheCapacity(0);
    ASSERT_TRUE(small.prepare(path));
    // Both the full Picture and the ThumbnailPicture must show the creation date and never the
    // later modification date.
    for (const std::string& text : { large.informationTexts().first, small.informationTexts().first }) {
        EXPECT_NE(text.find(creationText), std::string::npos) << text;
        EXPECT_EQ(text.find(modificationText), std::string::npos) << text;
    }
}

// On a 200x100 picture, 50 percent gives 100x50. A 40x40 target takes the smaller ratio 40/200,
// giving 40x20. A 400x400 target enlarges by 400/200 to 400x200, and with neither percentage nor
// target the picture stays 200x100.
TEST_F(PictureVariants, PercentPictureKeepsPackedRgbAtTheAskedSize)
{
    const struct {
        const char* name;
        int percentage;
        unsigned targetWidth;
        unsigned targetHeight;
        unsigned width;
        unsigned height;
    } cases[] = {
        { "half", 50, 0, 0, 100, 50 },
        { "into a target by the smaller ratio", 100, 40, 40, 40, 20 },
        { "enlarged into a target", 100, 400, 400, 400, 200 },
        { "neither percentage nor target", 100, 0, 0, 200, 100 },
    };
    const std::string path = camera("sheet.jpg", 200, 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PercentPicture picture;
        picture.setPercentage(c.percentage);
        picture.setReductionTarget(c.targetWidth, c.targetHeight);
        ASSERT_TRUE(picture.prepare(path));
        EXPECT_EQ(picture.width(), c.width);
        EXPECT_EQ(picture.height(), c.height);
        // Packed RGB has no row padding, so the buffer is exactly width*height*3 bytes.
        ASSERT_EQ(picture.pixels()->size(), std::size_t { c.width } * c.height * 3);
        EXPECT_NEAR(picture.pixels()->data()[0], 220, 8); // red first: still packed RGB
        // A percent picture is not left in the cache under its path.
        EXPECT_FALSE(picture.isCached(path));
    }
}

// 321 pixels give 963 colour bytes per row, so the buffer size is checked against dibRowBytes(321)
// per row rather than width*3.
TEST_F(PictureVariants, RedEyePictureHoldsTheFullSizeDibOutsideAnyCache)
{
    const std::string path = camera("eyes.jpg", 321, 123);
    RedEyePicture picture;
    ASSERT_TRUE(picture.prepare(path));
    EXPECT_EQ(picture.quality(), 97);
    EXPECT_EQ(picture.width(), 321u);
    EXPECT_EQ(picture.pixels()->size(), dibRowBytes(321) * 123);
    EXPECT_FALSE(picture.isCached(path));
    // A missing file makes prepare() return false and sets failed().
    EXPECT_FALSE(picture.prepare(folder.file("missing.jpg")));
    EXPECT_TRUE(picture.failed());
}

TEST_F(PictureVariants, FilmStripStretchesAndOverviewOnlyDecodes)
{
    // Drawing goes through a QPainter on a QImage, so the shared GUI application is made first.
    test_support::ensureGuiApplication();
    const std::string path = camera("strip.jpg", 64, 48);
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);

    FilmStripPicture strip;
    strip.setTarget(&painter);
    strip.setRectangle(0, 0, 32, 32);
    strip.show(path);
    ASSERT_TRUE(strip.loaded());
    // A 64x48 picture fitted into a 32x32 rectangle keeps its 4:3 ratio, giving 32x24, and its red
    // reaches the centre at (16, 16).
    EXPECT_EQ(strip.shownWidth(), 32);
    EXPECT_EQ(strip.shownHeight(), 24);
    EXPECT_GT(qRed(image.pixel(16, 16)), 180);

    image.fill(Qt::black);
    OverviewPicture overview;
    overview.setTarget(&painter);
    overview.setRectangle(0, 0, 100, 100);
    overview.show(path);
    // Painting is ended before the pixels are read back.
    painter.end();
    EXPECT_TRUE(overview.loaded());
    // The overview loads the picture but draws nothing, so the image stays black at the centre and
    // near the corner.
    EXPECT_EQ(image.pixel(50, 50), QColor(Qt::black).rgb());
    EXPECT_EQ(image.pixel(2, 2), QColor(Qt::black).rgb());
}

} // namespace
} // namespace orvan::picture
