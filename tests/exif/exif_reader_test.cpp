/*
 * Tests ExifReader directly on byte images built with TiffBuilder and the JPEG fixtures, and on
 * files written to a temporary folder. The cases cover which APP1 segment is taken, where
 * orientation is read from, and that both byte orders give the same summary and report. They also
 * cover the rules for rationals and the date taken, bounds and sign extension in ReadNumber, and
 * file size and date facts. Readers made from bytes get a fixed file size or the byte count and no
 * file dates. All of them use FixedFormatter, so shown dates do not depend on the locale.
 */
#include "exif/exif_fixtures.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace orvan::exif::test {
namespace {

// A block with the picture size in the Exif IFD; the width tells blocks apart.
std::vector<std::uint8_t> SizeBlock(std::uint32_t width, bool littleEndian = true)
{
    // Width is a long and height a short, so reading the picture size must accept both types.
    TiffBuilder tiff(littleEndian);
    const int exif = tiff.NewIfd();
    tiff.Ascii(0, 271, "CAM")
        .Pointer(0, 34665, exif)
        .Longs(exif, 40962, { width })
        .Shorts(exif, 40963, { 480 });
    return tiff.Build();
}

ExifReader ReaderForFile(const std::vector<std::uint8_t>& file)
{
    return ExifReader(file, FileFacts { file.size(), std::nullopt, std::nullopt }, FixedFormatter());
}

TEST(ExifReaderSegment, ChoosesTheLastExifSegmentBeforeTheScan)
{
    const std::vector<std::uint8_t> xmp = Segment(0xE1, { 'h', 't', 't', 'p', ':', '/', '/', 'n', 's', '.' });
    const std::vector<std::uint8_t> app0 = Segment(0xE0, { 'J', 'F', 'I', 'F', 0, 1, 2 });
    std::vector<std::uint8_t> fileWithLateSegment = JpegFile({ ExifSegment(SizeBlock(100)) });
    const std::vector<std::uint8_t> late = ExifSegment(SizeBlock(300));
    // Inserting before the last two bytes places this 300-wide segment after the scan, so it must
    // be ignored and the width stays 100.
    fileWithLateSegment.insert(fileWithLateSegment.end() - 2, late.begin(), late.end());
    std::vector<std::uint8_t> shortSegment = ExifSegment({});
    std::vector<std::uint8_t> cutFile
        = JpegFile({ ExifSegment(SizeBlock(100)), ExifSegment(SizeBlock(200)) });
    // Cutting 40 bytes makes the second segment run past the end of the file; the case expects the
    // first segment's width, 100.
    cutFile.resize(cutFile.size() - 40);

    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;
        bool valid;
        std::uint32_t width;
    };
    // In every case Valid and ReadSummary agree, and a file without a usable segment reports width
    // 0. An APP1 segment that is not EXIF, such as the XMP one, does not replace an earlier
    // segment, and neither does one holding only the four letters.
    const Case cases[] = {
        { "one segment after APP0", JpegFile({ app0, ExifSegment(SizeBlock(100)) }), true, 100 },
        { "second segment wins", JpegFile({ ExifSegment(SizeBlock(100)), ExifSegment(SizeBlock(200)) }), true,
            200 },
        { "XMP packet after it", JpegFile({ ExifSegment(SizeBlock(100)), xmp }), true, 100 },
        { "segment after the scan", fileWithLateSegment, true, 100 },
        { "segment shorter than 8",
            JpegFile({ ExifSegment(SizeBlock(100)), Segment(0xE1, { 'E', 'x', 'i', 'f' }) }), true, 100 },
        { "last segment passes the end", cutFile, true, 100 },
        { "no EXIF segment", JpegFile({ app0 }), false, 0 },
        { "unknown byte order", JpegFile({ ExifSegment({ 'X', 'X', 0, 42, 0, 0, 0, 8 }) }), false, 0 },
        { "file of two bytes", { 0xFF, 0xD8 }, false, 0 },
        { "empty file", {}, false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExifReader reader = ReaderForFile(c.file);
        EXPECT_EQ(reader.Valid(), c.valid);
        EXPECT_EQ(reader.ReadSummary(), c.valid);
        EXPECT_EQ(reader.PixelWidth(), c.width);
    }
}

TEST(ExifReaderSegment, SegmentCutByTheEndOfTheFileKeepsWhatIsThere)
{
    std::vector<std::uint8_t> file { 0xFF, 0xD8 };
    const std::vector<std::uint8_t> segment = ExifSegment(SizeBlock(640));
    // Only the segment's last two bytes are missing and nothing follows it. The reader still keeps
    // the shortened segment and finds the width of 640.
    file.insert(file.end(), segment.begin(), segment.end() - 2);
    ExifReader reader = ReaderForFile(file);
    ASSERT_TRUE(reader.Valid());
    EXPECT_TRUE(reader.ReadSummary());
    EXPECT_EQ(reader.PixelWidth(), 640u);
}

// Only IFD0 states the orientation of the stored pixels; IFD1 speaks for the thumbnail.
TEST(ExifReaderSummary, OrientationComesFromIfdZeroAsOneShortOrLong)
{
    struct Case {
        const char* name;
        std::function<void(TiffBuilder&)> fill;
        bool littleEndian;
        std::uint16_t expected;
    };
    // Orientation is taken only as a single short or long in IFD0, in either byte order, and its
    // value is passed on unchecked, including 0 and 9. Two values, text, or a tag only in IFD1 or
    // the Exif sub-directory all give 0, while ReadSummary still succeeds.
    const Case cases[] = {
        { "short", [](TiffBuilder& t) { t.Shorts(0, 274, { 6 }); }, true, 6 },
        { "short, big-endian", [](TiffBuilder& t) { t.Shorts(0, 274, { 8 }); }, false, 8 },
        { "long", [](TiffBuilder& t) { t.Longs(0, 274, { 5 }); }, false, 5 },
        { "value out of range kept for the caller", [](TiffBuilder& t) { t.Shorts(0, 274, { 9 }); }, true,
            9 },
        { "zero", [](TiffBuilder& t) { t.Shorts(0, 274, { 0 }); }, true, 0 },
        { "two values",
            [](TiffBuilder& t) {
                t.Shorts(0, 274, { 6, 6 });
            },
            true, 0 },
        { "text", [](TiffBuilder& t) { t.Ascii(0, 274, "6"); }, true, 0 },
        { "thumbnail directory only",
            [](TiffBuilder& t) {
                const int ifd1 = t.NewIfd();
                t.Ascii(0, 271, "CAM").Link(0, ifd1).Shorts(ifd1, 274, { 6 });
            },
            true, 0 },
        { "Exif sub-directory only",
            [](TiffBuilder& t) {
                const int exif = t.NewIfd();
                t.Pointer(0, 34665, exif).Shorts(exif, 274, { 6 });
            },
            true, 0 },
        { "none", [](TiffBuilder& t) { t.Ascii(0, 271, "CAM"); }, true, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TiffBuilder tiff(c.littleEndian);
        c.fill(tiff);
        ExifReader reader = ReaderFor(tiff.Build());
        ASSERT_TRUE(reader.ReadSummary());
        EXPECT_EQ(reader.Orientation(), c.expected);
    }
}

// The same content in both byte orders.
std::vector<std::uint8_t> FullBlock(bool littleEndian)
{
    TiffBuilder tiff(littleEndian);
    const int exif = tiff.NewIfd();
    const int gps = tiff.NewIfd();
    // The GPS directory holds one entry that adds no line to the report. The user comment starts
    // with an eight-byte ASCII prefix, and only the text after it appears in the report.
    tiff.Ascii(0, 271, "FUJIFILM")
        .Ascii(0, 272, "MX-1700")
        .Shorts(0, 274, { 1 })
        .Rationals(0, 282, { { 72, 1 } })
        .Shorts(0, 296, { 2 })
        .Pointer(0, 34665, exif)
        .Pointer(0, 34853, gps)
        .Rationals(exif, 33434, { { 1, 125 } })
        .Rationals(exif, 33437, { { 28, 10 } })
        .Shorts(exif, 34855, { 100, 200 })
        .Undefined(exif, 36864, { '0', '2', '1', '0' })
        .Ascii(exif, 36867, "2001:02:03 04:05:06")
        .Rationals(exif, 37377, { { 6965784, 1000000 } }, true)
        .Rationals(exif, 37378, { { 30, 10 } })
        .Rationals(exif, 37380, { { static_cast<std::uint32_t>(-3), 10 } }, true)
        .Rationals(exif, 37382, { { 15, 10 } })
        .Shorts(exif, 37385, { 0x0F })
        .Shorts(exif, 40961, { 1 })
        .Longs(exif, 40962, { 1600 })
        .Shorts(exif, 40963, { 1200 })
        .Undefined(exif, 37510, { 'A', 'S', 'C', 'I', 'I', 0, 0, 0, 'H', 'i', '!', 0 })
        .Ascii(gps, 1, "N");
    return tiff.Build();
}

TEST(ExifReaderByteOrder, BothOrdersGiveTheSameSummaryAndReport)
{
    ExifReader little = ReaderFor(FullBlock(true));
    ExifReader big = ReaderFor(FullBlock(false));
    ASSERT_TRUE(little.ReadSummary());
    ASSERT_TRUE(big.ReadSummary());
    EXPECT_EQ(little.PixelWidth(), 1600u);
    EXPECT_EQ(little.PixelHeight(), 1200u);
    // The shutter value 6965784/1000000 gives 124, not 125, because the result is truncated, as
    // the RationalRules case also shows. Aperture is derived from 30/10 and lands near 2.83, while
    // FNumber reads 28/10 directly.
    EXPECT_EQ(little.ShutterDenominator(), 124);
    EXPECT_DOUBLE_EQ(little.ExposureTime(), 1.0 / 125);
    EXPECT_NEAR(little.Aperture(), 2.83, 0.01);
    EXPECT_DOUBLE_EQ(little.FNumber(), 2.8);
    EXPECT_DOUBLE_EQ(little.SubjectDistance(), 1.5);
    EXPECT_EQ(little.DateTakenRaw(), "2001:02:03 04:05:06");
    EXPECT_EQ(little.DateTaken(), "2001-02-03 um 04:05 Uhr");

    EXPECT_EQ(big.PixelWidth(), little.PixelWidth());
    EXPECT_EQ(big.PixelHeight(), little.PixelHeight());
    EXPECT_EQ(big.ShutterDenominator(), little.ShutterDenominator());
    // Exact equality, not a tolerance, is expected: both byte orders must decode to the same
    // doubles.
    EXPECT_EQ(big.ExposureTime(), little.ExposureTime());
    EXPECT_EQ(big.Aperture(), little.Aperture());
    EXPECT_EQ(big.FNumber(), little.FNumber());
    EXPECT_EQ(big.SubjectDistance(), little.SubjectDistance());
    EXPECT_EQ(big.DateTaken(), little.DateTaken());

    // ReportLines drops everything up to the dashed heading, so only tag lines are compared. Each
    // line ends in a carriage return and line feed, with the label column padded up to the colon.
    const std::string report = ReportLines(little);
    EXPECT_EQ(ReportLines(big), report);
    EXPECT_EQ(report,
        "Hersteller                 : FUJIFILM\r\n"
        "Modell                     : MX-1700\r\n"
        "Ausrichtung                : 1. Zeile ist oben, 1. Spalte ist auf der linken Seite\r\n"
        "X-Auflösung                : 72\r\n"
        "Einheit Auflösung          : DPI\r\n"
        "Belichtungszeit            : 8.0 ms\r\n"
        "F-Nummer der Linse         : F2.8\r\n"
        "ISO-Wert                   : 100200\r\n"
        "Exif-Version               : \"0\" \"2\" \"1\" \"0\" \r\n"
        "Datum des Originals        : 2001:02:03 04:05:06\r\n"
        "Verschlusszeit             : 1/124 s\r\n"
        "Blende                     : F2.8\r\n"
        "Aufnahme-Bias              : -0.3 EV\r\n"
        "Entfernung                 : 1.50 m\r\n"
        "Blitz verwendet:           : Ja (Meßlichtstrahl empfangen)\r\n"
        "Farbraum                   : sRGB\r\n"
        "Bildbreite                 : 1600 px\r\n"
        "Bildhöhe                   : 1200 px\r\n"
        "Benutzer-Anmerkung         : \"Hi!\"\r\n");
    EXPECT_EQ(little.Make(), "FUJIFILM");
    EXPECT_EQ(big.Model(), "MX-1700");
}

TEST(ExifReaderSummary, RationalRules)
{
    struct Row {
        const char* name;
        std::uint16_t tag;
        std::uint32_t n;
        std::uint32_t d;
        double fNumber;
        double exposure;
        double distance;
        std::int32_t shutter;
    };
    // The F-number is kept only when it is above 0 and below 50: 0 and 500/10 are dropped, while
    // 499/10 is kept. A denominator of 0 leaves exposure time at 0. The largest 32-bit numerator
    // over 1 gives a distance of 4294967295.
    const Row rows[] = {
        { "F-number 2.8", 33437, 28, 10, 2.8, 0, 0, 0 },
        { "F-number 0 is dropped", 33437, 0, 10, 0, 0, 0, 0 },
        { "F-number 50 is dropped", 33437, 500, 10, 0, 0, 0, 0 },
        { "F-number 49.9 is kept", 33437, 499, 10, 49.9, 0, 0, 0 },
        { "denominator 0 leaves the field", 33434, 1, 0, 0, 0, 0, 0 },
        { "exposure", 33434, 1, 250, 0, 0.004, 0, 0 },
        { "distance of all bits is large", 37382, 0xFFFFFFFF, 1, 0, 0, 4294967295.0, 0 },
        { "shutter truncated", 37377, 6965784, 1000000, 0, 0, 0, 124 },
        { "shutter beyond 32 bits stays 0", 37377, 40, 1, 0, 0, 0, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TiffBuilder tiff(true);
        const int exif = tiff.NewIfd();
        // The last argument marks the rational as signed; it is set only for tag 37377, the one
        // read into ShutterDenominator.
        tiff.Pointer(0, 34665, exif).Rationals(exif, row.tag, { { row.n, row.d } }, row.tag == 37377);
        ExifReader reader = ReaderFor(tiff.Build());
        ASSERT_TRUE(reader.ReadSummary());
        EXPECT_DOUBLE_EQ(reader.FNumber(), row.fNumber);
        EXPECT_DOUBLE_EQ(reader.ExposureTime(), row.exposure);
        EXPECT_DOUBLE_EQ(reader.SubjectDistance(), row.distance);
        EXPECT_EQ(reader.ShutterDenominator(), row.shutter);
    }
}

TEST(ExifReaderSummary, DateTakenRules)
{
    struct Case {
        const char* name;
        std::string text;
        std::uint32_t count;
        std::string raw;
        std::string shown;
    };
    // The date count must be exactly 20. Year 0 or 2039, month 13, day 0 and a blank date all
    // leave both raw and shown text empty. Overflowing fields are carried: hour 24 on 31 December
    // 2004 becomes 1 January 2005 at 00:10, and 30 February 2003 becomes 2 March, since that
    // February has 28 days. The raw text keeps the stored values, except that control bytes become
    // blanks.
    const Case cases[] = {
        { "plain", "2004:07:15 18:30:59", 20, "2004:07:15 18:30:59", "2004-07-15 um 18:30 Uhr" },
        { "count 19", "2004:07:15 18:30:59", 19, "", "" },
        { "count 21", "2004:07:15 18:30:59", 21, "", "" },
        { "year 0", "0000:07:15 18:30:59", 20, "", "" },
        { "year 2039", "2039:01:01 00:00:00", 20, "", "" },
        { "month 13", "2004:13:15 18:30:59", 20, "", "" },
        { "day 0", "2004:07:00 18:30:59", 20, "", "" },
        { "blank date of a camera without clock", "    :  :     :  :  ", 20, "", "" },
        { "hour 24 carries into the next day", "2004:12:31 24:10:00", 20, "2004:12:31 24:10:00",
            "2005-01-01 um 00:10 Uhr" },
        { "day 30 of February carries into March", "2003:02:30 08:00:00", 20, "2003:02:30 08:00:00",
            "2003-03-02 um 08:00 Uhr" },
        { "control bytes become blanks", "2004:07:15\t18:30:59", 20, "2004:07:15 18:30:59",
            "2004-07-15 um 18:30 Uhr" },
        { "huge hour does not overflow", "2004:07:15 99999999999:30:59", 20, "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TiffBuilder tiff(false);
        const int exif = tiff.NewIfd();
        // AsciiCount writes the text with the given count, so counts of 19 and 21 can be set
        // around the 19 characters plus terminator.
        tiff.Pointer(0, 34665, exif).AsciiCount(exif, 36867, c.text, c.count);
        ExifReader reader = ReaderFor(tiff.Build());
        ASSERT_TRUE(reader.ReadSummary());
        EXPECT_EQ(reader.DateTakenRaw(), c.raw);
        EXPECT_EQ(reader.DateTaken(), c.shown);
    }
}

TEST(ExifReaderNumbers, ReadNumberIsBoundedAndSignExtends)
{
    // Block: "II" 42 0x00000008, then bytes 0xFE 0xFF 0x80.
    const std::vector<std::uint8_t> littleBlock { 'I', 'I', 42, 0, 8, 0, 0, 0, 0xFE, 0xFF, 0x80 };
    const std::vector<std::uint8_t> bigBlock { 'M', 'M', 0, 42, 0, 0, 0, 8, 0xFE, 0xFF, 0x80 };
    ExifReader little = ReaderFor(littleBlock);
    ExifReader big = ReaderFor(bigBlock);
    struct Case {
        std::uint64_t pos;
        int size;
        bool isSigned;
        std::int32_t little;
        std::int32_t big;
    };
    // Positions count from the start of the block, so position 4 reads the offset field, 8 in both
    // orders. Two bytes at 8 are 0xFFFE little-endian and 0xFEFF big-endian, which is -257 when
    // signed. Three signed bytes sign-extend from their top bit, so 0x80FFFE becomes 0xFF80FFFE
    // and 0xFEFF80 becomes 0xFFFEFF80. Reads that pass the 11-byte end give 0, as do a position
    // that would wrap around and a size of 8.
    const Case cases[] = {
        { 8, 1, false, 0xFE, 0xFE },
        { 8, 1, true, -2, -2 },
        { 8, 2, false, 0xFFFE, 0xFEFF },
        { 8, 2, true, -2, -257 },
        { 4, 4, false, 8, 8 },
        { 8, 3, true, static_cast<std::int32_t>(0xFF80FFFE), static_cast<std::int32_t>(0xFFFEFF80) },
        { 9, 4, false, 0, 0 },
        { 11, 1, false, 0, 0 },
        { 0xFFFFFFFFFFFFFFFFull, 2, false, 0, 0 },
        { 8, 8, false, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pos " << c.pos << " size " << c.size << " signed " << c.isSigned);
        EXPECT_EQ(little.ReadNumber(c.pos, c.size, c.isSigned), c.little);
        EXPECT_EQ(big.ReadNumber(c.pos, c.size, c.isSigned), c.big);
    }
}

TEST(ExifReaderFile, ReadsSizeDateAndSegmentFromDisk)
{
    const test_support::TemporaryFolder folder;
    const std::filesystem::path path = folder / "picture.jpg";
    const std::vector<std::uint8_t> file = JpegFile({ ExifSegment(SizeBlock(800)) });
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    ExifReader reader(path, FixedFormatter());
    // The file is deleted right after construction, so the checks below show that the constructor
    // has already read the size, date and segment.
    std::filesystem::remove(path);
    EXPECT_TRUE(reader.Valid());
    EXPECT_EQ(reader.FileSize(), file.size());
    // The fixed formatter gives only the day, and the reader adds the time and " Uhr". Finding
    // that text therefore shows a date was taken from disk.
    EXPECT_NE(reader.FileDate().find(" Uhr"), std::string::npos);
    ASSERT_TRUE(reader.ReadSummary());
    EXPECT_EQ(reader.PixelWidth(), 800u);
}

TEST(ExifReaderFile, FindsTheSegmentBehindManySegmentsAndAcrossReadWindows)
{
    const std::vector<std::uint8_t> tiny = Segment(0xE0, {});
    const std::vector<std::uint8_t> large = Segment(0xE2, std::vector<std::uint8_t>(40000, 0x11));
    struct Case {
        const char* name;
        std::vector<std::vector<std::uint8_t>> segments;
    };
    // The reader must walk past many headers and cross its read windows to reach the big-endian
    // EXIF segment. Here 30000 empty segments come before it; in the second case a 40000-byte
    // segment sits before and after it.
    std::vector<std::vector<std::uint8_t>> manyTiny(30000, tiny);
    manyTiny.push_back(ExifSegment(SizeBlock(1024, false)));
    std::vector<std::vector<std::uint8_t>> afterLarge { large, ExifSegment(SizeBlock(1024, false)), large };
    const Case cases[]
        = { { "30000 empty segments first", manyTiny }, { "after 40 KB of another segment", afterLarge } };
    const test_support::TemporaryFolder folder;
    const std::filesystem::path path = folder / "picture.jpg";
    // The same path is rewritten for each case; the ofstream's scope closes the file before the
    // reader opens it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> file = JpegFile(c.segments);
        {
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        }
        ExifReader reader(path, FixedFormatter());
        ASSERT_TRUE(reader.ReadSummary());
        EXPECT_EQ(reader.PixelWidth(), 1024u);
    }
}

TEST(ExifReaderFile, MissingFileLeavesEverythingEmpty)
{
    ExifReader reader(std::filesystem::path("/nonexistent/orvan/picture.jpg"), FixedFormatter());
    EXPECT_FALSE(reader.Valid());
    EXPECT_EQ(reader.FileSize(), 0u);
    EXPECT_EQ(reader.FileDate(), "");
    EXPECT_FALSE(reader.ReadSummary());
    EXPECT_FALSE(reader.BuildReport());
    std::vector<std::uint8_t> thumbnail;
    EXPECT_FALSE(reader.ExtractThumbnail(thumbnail));
    // Even without a file, the report starts with its fixed introduction text; rfind with position
    // 0 tests only the start.
    EXPECT_EQ(reader.GetReport().rfind("Diese Informationen", 0), 0u);
}

TEST(ExifReaderFile, FileDateIsTheEarlierOfCreationAndModification)
{
    const std::vector<std::uint8_t> file = JpegFile({});
    const DateTime early { 2001, 5, 6, 7, 8, 9 };
    const DateTime late { 2002, 1, 1, 0, 0, 0 };
    struct Case {
        std::optional<DateTime> created;
        std::optional<DateTime> modified;
        std::string shown;
    };
    // The earlier of the creation and modification dates is shown. A missing creation date falls
    // back to the modification date, and with neither the text is empty.
    const Case cases[] = {
        { early, late, "2001-05-06 um 07:08 Uhr" },
        { late, early, "2001-05-06 um 07:08 Uhr" },
        { std::nullopt, late, "2002-01-01 um 00:00 Uhr" },
        { std::nullopt, std::nullopt, "" },
    };
    for (const Case& c : cases) {
        ExifReader reader(file, FileFacts { 10, c.created, c.modified }, FixedFormatter());
        EXPECT_EQ(reader.FileDate(), c.shown);
    }
}

} // namespace
} // namespace orvan::exif::test
