/*
 * Checks IndexSheet, a white 1344 by 1112 sheet laid out as a grid of cells. place stores a cell's
 * origin and thumbnail, and thumbnail scales a file to fit a 240 by 180 box. compose draws the
 * logo, a title and captions, clear empties the sheet, and save writes it as a JPEG. Pixels are
 * read straight from the sheet's packed RGB buffer, and a GUI application is set up before each
 * fixture test.
 */
#include "jpeg_fixture.h"
#include "picture/index_sheet.h"
#include "resources/artwork.h"
#include "support/gui_application.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace orvan::picture {
namespace {

using test::Rgb;

// Offsets into a packed buffer of three bytes per pixel, computed in size_t so that y * width
// cannot overflow int.
Rgb pixelAt(const PixelBuffer& packed, int width, int x, int y)
{
    const std::uint8_t* p = packed.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
    return { p[0], p[1], p[2] };
}

// Each channel may differ by at most the tolerance, which allows for JPEG compression shifting a
// flat colour slightly.
bool near(Rgb a, Rgb b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance
        && std::abs(a.b - b.b) <= tolerance;
}

bool white(Rgb colour)
{
    return colour.r == 255 && colour.g == 255 && colour.b == 255;
}

// Pixels in `area` of the sheet that differ from the white background.
int inkIn(const IndexSheet& sheet, int left, int top, int right, int bottom)
{
    int ink = 0;
    // Counts the non-white pixels in the box, with the right and bottom edges excluded.
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            ink += white(pixelAt(*sheet.pixels(), sheet.sheetWidth(), x, y)) ? 0 : 1;
    return ink;
}

class IndexSheetTest : public testing::Test {
protected:
    void SetUp() override { test_support::ensureGuiApplication(); }

    // Writes a JPEG of one flat colour, so any pixel of its thumbnail can be compared against that
    // colour.
    std::string flatPicture(const std::string& name, unsigned width, unsigned height, Rgb colour)
    {
        const std::string path = folder.file(name);
        test::writeBytes(
            path, test::makeJpeg({ .width = width, .height = height, .pixel = [colour](unsigned, unsigned) {
                                      return colour;
                                  } }));
        return path;
    }

    test::TempFolder folder;
};

TEST_F(IndexSheetTest, SheetSizeAndCellOriginsFollowTheGrid)
{
    IndexSheet sheet;
    ASSERT_TRUE(sheet.pixels());
    EXPECT_EQ(sheet.sheetWidth(), 1344);
    EXPECT_EQ(sheet.sheetHeight(), 1112);
    // The far corner of a fresh sheet is white.
    EXPECT_TRUE(white(pixelAt(*sheet.pixels(), 1344, 1343, 1111)));

    const struct {
        int column;
        int row;
        int x;
        int y;
    } cells[] = { { 0, 0, 50, 221 }, { 4, 0, 1050, 221 }, { 2, 1, 550, 431 }, { 4, 3, 1050, 851 } };
    const DecodedPicture none;
    for (const auto& cell : cells)
        sheet.place(cell.column, cell.row, "/p/x.jpg", none);
    // Column 5 and row -1 lie outside the grid, so place ignores them and only the four cells
    // above are kept.
    sheet.place(5, 0, "/p/outside.jpg", none);
    sheet.place(0, -1, "/p/outside.jpg", none);
    ASSERT_EQ(sheet.cells().size(), std::size(cells));
    for (std::size_t i = 0; i < std::size(cells); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sheet.cells()[i].x, cells[i].x);
        EXPECT_EQ(sheet.cells()[i].y, cells[i].y);
    }
}

// Every picture fills the cell as far as its aspect ratio allows, enlarged when small, and sits
// in the cell's middle with white around it.
TEST_F(IndexSheetTest, ThumbnailsFitTheCellAndAreCentred)
{
    const struct {
        const char* name;
        unsigned width;
        unsigned height;
        unsigned thumbnailWidth;
        unsigned thumbnailHeight;
    } cases[] = {
        { "small and wide, enlarged", 100, 50, 240, 120 },
        { "small and tall, enlarged", 50, 100, 90, 180 },
        { "large, reduced", 1600, 1200, 240, 180 },
        { "panorama", 2400, 240, 240, 24 },
    };
    const Rgb blue { 30, 60, 200 };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = flatPicture("p.jpg", c.width, c.height, blue);
        // The picture is fitted to 240 by 180 keeping its aspect: 100 by 50 scales by 2.4 to 240
        // by 120, while 50 by 100 is held by the height to 90 by 180.
        const auto thumbnail = IndexSheet::thumbnail(path, {});
        ASSERT_TRUE(thumbnail);
        EXPECT_EQ(thumbnail->width, c.thumbnailWidth);
        EXPECT_EQ(thumbnail->height, c.thumbnailHeight);

        IndexSheet sheet;
        sheet.place(1, 2, path, *thumbnail);
        // Cell (1, 2) starts at 50 + 250 and at 221 + 2 * 210.
        const int cellX = 300;
        const int cellY = 641;
        // Centring in the 240 by 180 box: for the 240 by 24 panorama, the top is 641 + (180 - 24)
        // / 2 = 719.
        const int left = cellX + (240 - int(c.thumbnailWidth)) / 2;
        const int top = cellY + (180 - int(c.thumbnailHeight)) / 2;
        const int right = left + int(c.thumbnailWidth) - 1;
        const int bottom = top + int(c.thumbnailHeight) - 1;
        const auto at = [&](int x, int y) { return pixelAt(*sheet.pixels(), sheet.sheetWidth(), x, y); };
        EXPECT_TRUE(near(at(left, top), blue, 12));
        EXPECT_TRUE(near(at(right, bottom), blue, 12));
        EXPECT_TRUE(near(at(cellX + 120, cellY + 90), blue, 12));
        // One pixel past each edge must be pure white, so the thumbnail is no larger than stated.
        EXPECT_TRUE(white(at(left - 1, top)));
        EXPECT_TRUE(white(at(left, top - 1)));
        EXPECT_TRUE(white(at(right + 1, bottom)));
        EXPECT_TRUE(white(at(right, bottom + 1)));
    }
    // A file that does not exist gives no thumbnail.
    EXPECT_FALSE(IndexSheet::thumbnail(folder.file("missing.jpg"), {}));
}

TEST(IndexSheetCaption, DropsTheFolderAndOnlyTheLastExtension)
{
    const struct {
        const char* path;
        const char* caption;
    } cases[] = {
        { "/pictures/a.b.jpg", "a.b" },
        { "/pictures/IMG_0001.JPG", "IMG_0001" },
        { "/pictures/no extension", "no extension" },
        { "/album.2024/name", "name" },
        { "bare.jpeg", "bare" },
    };
    // Only the last extension goes, so "a.b.jpg" keeps "a.b", and a dot in a folder name does not
    // count.
    for (const auto& c : cases)
        EXPECT_EQ(IndexSheet::caption(c.path), c.caption) << c.path;
}

// The logo goes to the top left, the title beside it ends at the right margin, and only cells that
// hold a picture get a caption.
TEST_F(IndexSheetTest, ComposeDrawsLogoTitleAndCaptionsOfPlacedCellsOnly)
{
    IndexSheet sheet;
    const std::string path = flatPicture("a.b.jpg", 64, 48, { 200, 30, 30 });
    sheet.place(0, 0, path, *IndexSheet::thumbnail(path, {}));
    sheet.compose(1, 3);

    const QImage logo = resources::image(280).convertToFormat(QImage::Format_RGB888);
    // The title box starts at 50 + 272 = 322, right after the logo, so the logo's size must hold.
    ASSERT_EQ(logo.size(), QSize(272, 141));
    for (const QPoint point : { QPoint(0, 0), QPoint(136, 70), QPoint(271, 140) }) {
        const QRgb expected = logo.pixel(point);
        // Tolerance 0: the logo is copied pixel for pixel at (50, 50).
        EXPECT_TRUE(near(pixelAt(*sheet.pixels(), 1344, 50 + point.x(), 50 + point.y()),
            { std::uint8_t(qRed(expected)), std::uint8_t(qGreen(expected)), std::uint8_t(qBlue(expected)) },
            0));
    }
    // Title: right- and bottom-aligned in x 322..1294, y 50..181.
    EXPECT_GT(inkIn(sheet, 1100, 121, 1294, 181), 0);
    // Nothing may be drawn right of the 1294 margin (1344 - 50), down to the first cell row at
    // 221.
    EXPECT_EQ(inkIn(sheet, 1294, 50, 1344, 221), 0);
    EXPECT_EQ(inkIn(sheet, 322, 181, 1344, 221), 0);
    // Captions: below the cell's picture, within the cell's width.
    EXPECT_GT(inkIn(sheet, 50, 401, 290, 416), 0);
    // Cell (0, 0) ends at 221 + 180 = 401, where its caption band starts; cell (1, 0) holds no
    // picture, so its band stays white.
    EXPECT_EQ(inkIn(sheet, 300, 401, 540, 416), 0);

    IndexSheet other;
    other.compose(3, 3);
    // Composing with a different first argument must change the title's ink.
    EXPECT_NE(inkIn(other, 322, 50, 1294, 181), inkIn(sheet, 322, 50, 1294, 181));

    // clear drops the cells and repaints the whole sheet white.
    sheet.clear();
    EXPECT_TRUE(sheet.cells().empty());
    EXPECT_EQ(inkIn(sheet, 0, 0, 1344, 1112), 0);
}

TEST_F(IndexSheetTest, SavedSheetIsAFullSizeJpegOfItsPixels)
{
    IndexSheet sheet;
    const std::string path = flatPicture("green.jpg", 320, 240, { 40, 180, 60 });
    sheet.place(3, 1, path, *IndexSheet::thumbnail(path, {}));
    sheet.compose(1, 1);
    const std::string output = folder.file("Orvan_Index00.jpg");
    // Saving into an existing folder succeeds; saving into the missing folder at the end must
    // fail.
    ASSERT_TRUE(sheet.save(output));

    const std::vector<std::uint8_t> bytes = test::readBytes(output);
    SharedPixels spare;
    // Default decoder settings for every size bring the file back at its full 1344 by 1112.
    const auto decoded = decodeJpeg(
        bytes.data(), bytes.size(), [](unsigned, unsigned) { return DecoderSettings {}; }, spare);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 1344u);
    EXPECT_EQ(decoded->height, 1112u);
    // A tolerance of 4 allows for the lossy JPEG round trip.
    for (const QPoint point : { QPoint(870, 521), QPoint(60, 60), QPoint(700, 1000) }) {
        EXPECT_TRUE(near(pixelAt(*decoded->pixels, 1344, point.x(), point.y()),
            pixelAt(*sheet.pixels(), 1344, point.x(), point.y()), 4));
    }
    EXPECT_FALSE(sheet.save(folder.file("no such folder/Orvan_Index00.jpg")));
}

} // namespace
} // namespace orvan::picture
