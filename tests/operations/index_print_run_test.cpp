/*
 * Tests the run that lays pictures out on index sheets of twenty cells and writes each sheet as a
 * JPEG. The test pictures are flat-coloured JPEGs whose colour encodes their number. The written
 * sheets are decoded again, and the colour at each cell centre shows which picture landed there or
 * that the cell stayed white. The cases cover splitting into sheets, progress reports, the sheet
 * title, skipping earlier sheets and undecodable files, stopping early, and the output folder.
 */
#include "operations/index_print_run.h"
#include "picture/jpeg_fixture.h"
#include "support/gui_application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace orvan::operations {
namespace {

using picture::test::Rgb;

// Top-left corner of the first cell, and the sheet width in pixels. Cells repeat every 250 pixels
// across and every 210 pixels down, five to a row.
constexpr int kCellX = 50;
constexpr int kCellY = 221;
constexpr int kSheetWidth = 1344;

// A decoded sheet as packed RGB.
struct Sheet {
    picture::SharedPixels pixels;
    unsigned width = 0;
    unsigned height = 0;

    Rgb at(int x, int y) const
    {
        // Pixels take three bytes each, in rows of exactly width pixels with no padding; callers
        // must stay inside the sheet.
        const std::uint8_t* p = pixels->data() + (std::size_t(y) * width + std::size_t(x)) * 3;
        return { p[0], p[1], p[2] };
    }
    // The middle of cell k (counted row by row).
    Rgb cellCentre(int k) const { return at(kCellX + 250 * (k % 5) + 120, kCellY + 210 * (k / 5) + 90); }
    bool cellEmpty(int k) const
    {
        const Rgb c = cellCentre(k);
        // Every generated colour stays between 40 and 219 per channel, so only the white
        // background passes this above-250 test.
        return c.r > 250 && c.g > 250 && c.b > 250;
    }
};

Sheet decodeSheet(const std::string& path)
{
    const std::vector<std::uint8_t> bytes = picture::test::readBytes(path);
    picture::SharedPixels spare;
    const auto decoded = picture::decodeJpeg(
        bytes.data(), bytes.size(), [](unsigned, unsigned) { return picture::DecoderSettings {}; }, spare);
    if (!decoded)
        return {};
    return { decoded->pixels, decoded->width, decoded->height };
}

bool near(Rgb a, Rgb b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance
        && std::abs(a.b - b.b) <= tolerance;
}

// A distinct flat colour per picture number, so every cell shows which picture it holds.
Rgb colourOf(int n)
{
    // Each channel lands in 40..219; picture 0 is (40, 40, 40) and picture 1 is (77, 111, 53).
    return { std::uint8_t(40 + (n * 37) % 180), std::uint8_t(40 + (n * 71) % 180),
        std::uint8_t(40 + (n * 13) % 180) };
}

class IndexPrintRunTest : public testing::Test {
protected:
    void SetUp() override { test_support::ensureGuiApplication(); }

    std::string picture(const std::string& name, Rgb colour, unsigned width = 64, unsigned height = 48)
    {
        return pictureIn(folder, name, colour, width, height);
    }
    static std::string pictureIn(const picture::test::TempFolder& where, const std::string& name, Rgb colour,
        unsigned width = 64, unsigned height = 48)
    {
        const std::string path = where.file(name);
        picture::test::writeBytes(path,
            picture::test::makeJpeg({ .width = width,
                .height = height,
                .pixel = [colour](unsigned, unsigned) { return colour; } }));
        return path;
    }
    std::vector<std::string> pictures(int count) { return picturesIn(folder, count); }
    static std::vector<std::string> picturesIn(const picture::test::TempFolder& where, int count)
    {
        std::vector<std::string> paths;
        for (int n = 0; n < count; ++n)
            paths.push_back(pictureIn(where, "IMG_" + std::to_string(100 + n) + ".jpg", colourOf(n)));
        return paths;
    }
    // The cells of a sheet against the pictures that should fill them, in order.
    static void expectCells(const Sheet& sheet, const std::vector<int>& pictureNumbers)
    {
        ASSERT_TRUE(sheet.pixels);
        for (int k = 0; k < 20; ++k) {
            SCOPED_TRACE(k);
            if (k < int(pictureNumbers.size()))
                EXPECT_TRUE(near(sheet.cellCentre(k), colourOf(pictureNumbers[k]), 6));
            else
                EXPECT_TRUE(sheet.cellEmpty(k));
        }
    }
    static std::vector<int> range(int first, int count)
    {
        std::vector<int> numbers;
        for (int n = first; n < first + count; ++n)
            numbers.push_back(n);
        return numbers;
    }

    picture::test::TempFolder folder;
    IndexRunStop stop;
};

TEST_F(IndexPrintRunTest, FillsSheetsOfTwentyInListOrder)
{
    const struct {
        int pictures;
        std::vector<int> perSheet;
    } cases[] = { { 1, { 1 } }, { 20, { 20 } }, { 21, { 20, 1 } }, { 45, { 20, 20, 5 } } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pictures);
        // Each case gets its own folder, so sheets left by earlier cases cannot pass for this
        // case's output.
        picture::test::TempFolder own;
        IndexPrintRun run(picturesIn(own, c.pictures));
        EXPECT_EQ(run.sheetCount(), int(c.perSheet.size()));
        std::vector<IndexProgress> steps;
        const IndexRunResult result
            = run.run(stop, [&](const IndexProgress& step) { steps.push_back(step); });
        ASSERT_EQ(result.written.size(), c.perSheet.size());
        EXPECT_EQ(result.placed, c.pictures);
        EXPECT_FALSE(result.stopped);
        int first = 0;
        for (std::size_t s = 0; s < c.perSheet.size(); ++s) {
            EXPECT_EQ(result.written[s], (own / IndexPrintRun::sheetName(int(s))).string());
            expectCells(decodeSheet(result.written[s]), range(first, c.perSheet[s]));
            first += c.perSheet[s];
        }
        // The last picture's progress: its place on the last sheet and that sheet's size.
        ASSERT_EQ(int(steps.size()), c.pictures);
        const IndexProgress last = steps.back();
        EXPECT_EQ(last.picture, c.perSheet.back());
        EXPECT_EQ(last.picturesOnSheet, c.perSheet.back());
        EXPECT_EQ(last.sheet, int(c.perSheet.size()));
        EXPECT_EQ(last.sheetCount, int(c.perSheet.size()));
        EXPECT_EQ(last.placed, c.pictures);
        EXPECT_EQ(last.toPlace, c.pictures);
    }
}

// The second of two sheets is titled "2 von 2": its title area matches a sheet composed with
// those numbers and not one composed with "1 von 2".
TEST_F(IndexPrintRunTest, TitleCountsTheSheets)
{
    IndexPrintRun run(pictures(21));
    const IndexRunResult result = run.run(stop);
    ASSERT_EQ(result.written.size(), 2u);
    const Sheet written = decodeSheet(result.written[1]);
    // Sums the green differences over the title area (x 322..1293, y 50..180) between the written
    // second sheet and a freshly composed reference titled with the given number of 2. The
    // reference is read with the same 1344-pixel row width.
    const auto titleDifference = [&](int number) {
        picture::IndexSheet reference;
        reference.compose(number, 2);
        long difference = 0;
        for (int y = 50; y < 181; ++y) {
            for (int x = 322; x < 1294; ++x) {
                const std::uint8_t* p = reference.pixels()->data() + (std::size_t(y) * kSheetWidth + x) * 3;
                difference += std::abs(written.at(x, y).g - p[1]);
            }
        }
        return difference;
    };
    // The matching title must differ by less than a tenth of the wrong one's difference, which
    // leaves room for JPEG loss while still telling the digits apart.
    EXPECT_LT(titleDifference(2) * 10, titleDifference(1));
}

// Earlier sheets are never put on new ones, whatever their case, and the first new sheet
// replaces the old one of that name.
TEST_F(IndexPrintRunTest, EarlierSheetsAreLeftOutAndReplaced)
{
    std::vector<std::string> list = pictures(5);
    const std::string old = picture("Orvan_Index00.jpg", { 255, 0, 0 }, 32, 32);
    const std::string otherOld = picture("orvan_index_old.jpg", { 0, 255, 0 }, 32, 32);
    const auto otherBytes = picture::test::readBytes(otherOld);
    // After both inserts the list holds the old sheet at position 0 and the other earlier sheet at
    // position 3, around the five pictures.
    list.insert(list.begin() + 2, otherOld);
    list.insert(list.begin(), old);

    IndexPrintRun run(list);
    // Both file names start with the index prefix in some case, so only the five generated
    // pictures count.
    EXPECT_EQ(run.pictureCount(), 5);
    const IndexRunResult result = run.run(stop);
    // The single sheet is written over Orvan_Index00.jpg itself; its new size and cell colours
    // replace the red 32 by 32 picture.
    ASSERT_EQ(result.written, std::vector<std::string> { old });
    const Sheet sheet = decodeSheet(old);
    EXPECT_EQ(sheet.width, 1344u);
    EXPECT_EQ(sheet.height, 1112u);
    expectCells(sheet, range(0, 5));
    EXPECT_EQ(picture::test::readBytes(otherOld), otherBytes);
    // Five pictures plus the two earlier sheets make seven: the run replaced one file and added
    // none.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 7);
}

TEST_F(IndexPrintRunTest, UndecodablePicturesLeaveNoGap)
{
    std::vector<std::string> list = pictures(3);
    const std::string broken = folder.file("IMG_broken.jpg");
    picture::test::writeBytes(broken, { 0xFF, 0xD8, 0xFF, 0xD9 });
    list.insert(list.begin() + 1, broken);
    // The list becomes picture 0, the broken file, picture 1, a path that was never written, and
    // picture 2.
    list.insert(list.begin() + 3, folder.file("IMG_vanished.jpg"));

    const IndexRunResult result = IndexPrintRun(list).run(stop);
    EXPECT_EQ(result.placed, 3);
    ASSERT_EQ(result.written.size(), 1u);
    // The three good pictures fill cells 0 to 2 in a row; the two bad entries take no cell.
    expectCells(decodeSheet(result.written[0]), range(0, 3));

    std::filesystem::remove(result.written[0]);
    // With nothing decodable, no sheet is written at all; the earlier sheet was removed first so
    // that its absence can be checked.
    const IndexRunResult nothing = IndexPrintRun({ broken }).run(stop);
    EXPECT_EQ(nothing.placed, 0);
    EXPECT_TRUE(nothing.written.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "Orvan_Index00.jpg"));
}

// Cancel stops before the next picture and still writes the partly filled sheet; quitting writes
// nothing more.
TEST_F(IndexPrintRunTest, StopAfterTwentyFivePictures)
{
    const struct {
        const char* name;
        // A pointer to member picks which of the two atomic flags the callback raises.
        std::atomic<bool> IndexRunStop::*flag;
        std::size_t sheets;
    } cases[] = { { "cancel", &IndexRunStop::cancel, 2 }, { "quit", &IndexRunStop::quit, 1 } };
    const std::vector<std::string> list = pictures(50);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IndexRunStop stopper;
        IndexPrintRun run(list);
        const IndexRunResult result = run.run(stopper, [&](const IndexProgress& step) {
            // The flag is raised after the 25th picture is placed: 20 have filled the first sheet
            // and 5 sit on the second.
            if (step.placed == 25)
                stopper.*c.flag = true;
        });
        EXPECT_TRUE(result.stopped);
        EXPECT_EQ(result.placed, 25);
        // Cancel still writes the second sheet with pictures 20 to 24. Quit keeps only the full
        // first sheet written before the stop.
        ASSERT_EQ(result.written.size(), c.sheets);
        if (c.sheets == 2)
            expectCells(decodeSheet(result.written[1]), range(20, 5));
        // Both cases write into the shared folder, so the sheets are removed before the next case.
        std::filesystem::remove_all(folder / "Orvan_Index00.jpg");
        std::filesystem::remove_all(folder / "Orvan_Index01.jpg");
    }
}

TEST_F(IndexPrintRunTest, SheetsGoToTheFirstPicturesFolderOrTheOneGiven)
{
    std::filesystem::create_directory(folder / "sub");
    const std::string inSub = picture("sub/a.jpg", colourOf(1));
    const std::string beside = picture("b.jpg", colourOf(2));
    const struct {
        const char* name;
        std::vector<std::string> list;
        std::string output;
        std::string expected;
    } cases[] = {
        { "first picture's folder", { inSub, beside }, "", (folder / "sub/").string() },
        { "folder given", { inSub, beside }, folder.path().string(), folder.path().string() + "/" },
        { "empty list", {}, "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IndexPrintRun run(c.list, c.output);
        // The output folder comes back with a trailing slash, whether it is taken from the first
        // picture or given. With no pictures it is empty and nothing is written.
        EXPECT_EQ(run.outputFolder(), c.expected);
        const IndexRunResult result = run.run(stop);
        EXPECT_EQ(result.written.size(), c.list.empty() ? 0u : 1u);
        if (!c.list.empty()) {
            EXPECT_EQ(result.written[0], c.expected + "Orvan_Index00.jpg");
        }
    }
}

TEST(IndexPrintName, PrefixIsMatchedInAnyCaseOnTheFileNameOnly)
{
    const struct {
        const char* path;
        bool indexPrint;
    } cases[] = {
        { "/p/Orvan_Index00.jpg", true },
        { "/p/ORVAN_INDEX.JPG", true },
        { "/p/orvan_index_old.jpg", true },
        { "Orvan_Index7.jpeg", true },
        { "/p/my_Orvan_Index00.jpg", false },
        { "/p/Orvan_Inde.jpg", false },
        { "/Orvan_Index/a.jpg", false },
    };
    // The prefix must start the file name, match in full and sit in the last path part; a folder
    // of that name does not count.
    for (const auto& c : cases)
        EXPECT_EQ(IndexPrintRun::isIndexPrint(c.path), c.indexPrint) << c.path;
    EXPECT_EQ(IndexPrintRun::sheetName(0), "Orvan_Index00.jpg");
    // Sheet numbers are written with two digits.
    EXPECT_EQ(IndexPrintRun::sheetName(12), "Orvan_Index12.jpg");
}

} // namespace
} // namespace orvan::operations
