/*
 * Feeds the EXIF reader malformed, cyclic, oversized, truncated and random blocks, each wrapped
 * into a minimal JPEG, and checks that every public call returns its defined result instead of
 * hanging, crashing or growing without bound. RunAll is the common driver: on one file it runs the
 * summary, the labelled report, the thumbnail extraction and the raw report, and the cases compare
 * the first three results. Some tests only check that the calls return at all.
 */
#include "exif/exif_fixtures.h"

#include <gtest/gtest.h>

#include <random>

namespace orvan::exif::test {
namespace {

// Results of the three compared reader calls for one file.
struct Outcome {
    bool summary;
    bool report;
    bool thumbnail;
};

// Two readers are used so that the report is built on a reader the summary never touched. The
// braced initialiser evaluates left to right, so ExtractThumbnail runs after ReadSummary on the
// same reader. The raw report afterwards is never compared; it only has to return.
Outcome RunAll(const std::vector<std::uint8_t>& file)
{
    // Only the first fact, the file size, is supplied; the two optional ones stay empty.
    ExifReader summaryReader(file, FileFacts { file.size(), std::nullopt, std::nullopt }, FixedFormatter());
    ExifReader reportReader(file, FileFacts { file.size(), std::nullopt, std::nullopt }, FixedFormatter());
    std::vector<std::uint8_t> thumbnail;
    const Outcome outcome { summaryReader.ReadSummary(), reportReader.BuildReport(),
        summaryReader.ExtractThumbnail(thumbnail) };
    // The raw walk takes its own paths through the same entries.
    reportReader.BuildReport(true);
    return outcome;
}

// Wraps the built TIFF block in an Exif APP1 segment of a minimal JPEG.
std::vector<std::uint8_t> FileWith(const TiffBuilder& tiff)
{
    return JpegFile({ ExifSegment(tiff.Build()) });
}

TEST(HostileInput, MalformedStructuresGiveTheDefinedResult)
{
    // IFD0's Exif pointer, tag 34665, targets IFD0 itself.
    TiffBuilder selfExif(true);
    selfExif.Ascii(0, 271, "X").Pointer(0, 34665, 0);

    // Big-endian; the Exif IFD points to itself and still carries one entry of its own.
    TiffBuilder exifPointsToItself(false);
    const int loop = exifPointsToItself.NewIfd();
    exifPointsToItself.Pointer(0, 34665, loop).Pointer(loop, 34665, loop).Shorts(loop, 40962, { 99 });

    // IFD0 leads to the Exif IFD, which points through tag 34853 to a second IFD, which points
    // back to the Exif IFD.
    TiffBuilder cycle(true);
    const int a = cycle.NewIfd();
    const int b = cycle.NewIfd();
    cycle.Pointer(0, 34665, a).Pointer(a, 34853, b).Pointer(b, 34665, a).Ascii(b, 1, "N");

    // Raw entries keep the claimed types and counts but place no values, so offsets 8 and 0 point
    // back into the header.
    TiffBuilder hugeCount(true);
    hugeCount.Raw(0, 282, 5, 0xFFFFFFFF, 8).Raw(0, 274, 3, 0x80000001, 0).Raw(0, 271, 2, 0xFFFFFFFF, 8);

    TiffBuilder wrappingCount(true);
    // 0x40000000 LONGs are 2^32 bytes, which wraps to 0 in 32 bits.
    wrappingCount.Raw(0, 40962, 4, 0x40000000, 0xFFFFFF00).Raw(0, 37500, 7, 0xFFFFFFFF, 8);

    // Value offsets lie far past the end of the block, yet the expected outcome is success.
    TiffBuilder pastTheBlock(false);
    pastTheBlock.Raw(0, 272, 2, 40, 0x7FFFFFF0)
        .Raw(0, 33434, 5, 1, 0xFFFFFFF8)
        .Raw(0, 37510, 7, 100, 0xFFFFFF00);

    // Unlike a value offset, a sub-IFD offset past the block fails every call.
    TiffBuilder subIfdPastTheBlock(true);
    subIfdPastTheBlock.Raw(0, 34665, 4, 1, 0xFFFFFFF0);

    // One entry more than the 200 that the report tests show being accepted; here IFD0 itself is
    // too long.
    TiffBuilder tooManyEntries(true);
    for (int i = 0; i < 201; ++i)
        tooManyEntries.Shorts(0, static_cast<std::uint16_t>(1000 + i), { 1 });

    // A sub-IFD whose entry count is zero fails every call, even with a valid IFD0 beside it.
    TiffBuilder exifWithNoEntries(true);
    const int empty = exifWithNoEntries.NewIfd();
    exifWithNoEntries.Ascii(0, 271, "X").Pointer(0, 34665, empty);

    // Types 13 and 0xFFFF are outside the TIFF types; only the SHORT entry is well formed.
    TiffBuilder unknownTypes(false);
    unknownTypes.Raw(0, 271, 13, 1, 0).Raw(0, 272, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF).Shorts(0, 274, { 3 });

    // 65533 bytes plus the two length bytes give the largest segment length, 65535. The fixed seed
    // keeps the bytes the same on every run.
    std::vector<std::uint8_t> garbage(65533);
    std::mt19937 random(7);
    for (std::uint8_t& byte : garbage)
        byte = static_cast<std::uint8_t>(random());
    // The same bytes behind an Exif header and a little-endian byte order mark, so parsing gets
    // past the first check.
    std::vector<std::uint8_t> garbageInII = garbage;
    garbageInII[0] = garbageInII[1] = 'I';

    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;
        Outcome expected;
    };
    // Outcomes are listed as summary, report, thumbnail. No built block links an IFD1, so no case
    // expects a thumbnail.
    const Case cases[] = {
        { "Exif pointer back to IFD0", FileWith(selfExif), { true, true, false } },
        { "Exif IFD pointing to itself", FileWith(exifPointsToItself), { true, true, false } },
        { "cycle between Exif and GPS IFDs", FileWith(cycle), { true, true, false } },
        { "counts near 2^32", FileWith(hugeCount), { true, true, false } },
        { "count whose byte size wraps", FileWith(wrappingCount), { true, true, false } },
        { "values past the block", FileWith(pastTheBlock), { true, true, false } },
        { "sub-IFD past the block", FileWith(subIfdPastTheBlock), { false, false, false } },
        { "201 entries", FileWith(tooManyEntries), { false, false, false } },
        { "sub-IFD with no entries", FileWith(exifWithNoEntries), { false, false, false } },
        { "unknown field types", FileWith(unknownTypes), { true, true, false } },
        { "65535-byte segment of garbage", JpegFile({ Segment(0xE1, garbage) }), { false, false, false } },
        { "garbage behind a byte order mark", JpegFile({ ExifSegment(garbageInII) }),
            { false, false, false } },
    };
    for (const Case& c : cases) {
        // Names the failing case in each assertion message.
        SCOPED_TRACE(c.name);
        const Outcome outcome = RunAll(c.file);
        EXPECT_EQ(outcome.summary, c.expected.summary);
        EXPECT_EQ(outcome.report, c.expected.report);
        EXPECT_EQ(outcome.thumbnail, c.expected.thumbnail);
    }
}

// IFD0 points 200 times into a sea of entries, each listing 16383 LONGs; the Exif IFDs overlap at
// 12-byte steps, so every pointer leads to another walk over the same huge entries.
std::vector<std::uint8_t> OverlappingIfds()
{
    // Big-endian header, with IFD0 at offset 8.
    std::vector<std::uint8_t> block { 'M', 'M', 0, 42, 0, 0, 0, 8 };
    const auto put16 = [&](std::uint32_t v) {
        block.push_back(static_cast<std::uint8_t>(v >> 8));
        block.push_back(static_cast<std::uint8_t>(v));
    };
    const auto put32 = [&](std::uint32_t v) {
        put16(v >> 16);
        put16(v & 0xFFFF);
    };
    const auto entry = [&](std::uint32_t tag, std::uint32_t type, std::uint32_t count, std::uint32_t value) {
        put16(tag);
        put16(type);
        put32(count);
        put32(value);
    };
    // IFD0 fills 2414 bytes (8 header, 2 count, 200 entries of 12, 4 link), so two zero bytes pad
    // it to where the sea starts.
    constexpr std::uint32_t kSea = 2416;
    put16(200);
    for (std::uint32_t j = 0; j < 200; ++j)
        entry(34665, 4, 1, kSea + 10 + 12 * j);
    put32(0);
    block.resize(kSea, 0);
    // Stops at 64996 bytes, after 5215 sea entries, so the block stays within the 65000 bytes one
    // segment takes here.
    while (block.size() + 12 <= 65000)
        entry(256, 4, 16383, 200);
    return block;
}

TEST(HostileInput, IfdsThatMultiplyTheReportFailQuicklyInsteadOfGrowingIt)
{
    const std::vector<std::uint8_t> file = JpegFile({ ExifSegment(OverlappingIfds()) });
    // Both report modes must give up rather than emit one copy of the sea for each pointer.
    for (const bool raw : { false, true }) {
        SCOPED_TRACE(raw ? "raw" : "labelled");
        ExifReader reader(file, FileFacts { file.size(), std::nullopt, std::nullopt }, FixedFormatter());
        EXPECT_FALSE(reader.BuildReport(raw));
    }
    ExifReader summary(file, FileFacts { file.size(), std::nullopt, std::nullopt }, FixedFormatter());
    summary.ReadSummary(); // finishes, whatever it finds
}

TEST(HostileInput, ValuesPastTheBlockReadAsZeroAndAreStillShown)
{
    TiffBuilder tiff(true);
    // Offsets near 2^32 and 2^31 lie past the block. The expected lines show a zero rational, a
    // single zero for the three-SHORT count, and an empty text.
    tiff.Raw(0, 33434, 5, 1, 0xFFFFFFF8).Raw(0, 274, 3, 3, 0x7FFFFFF0).Raw(0, 271, 2, 10, 0x7FFFFFF0);
    ExifReader reader = ReaderFor(tiff.Build());
    EXPECT_EQ(ReportLines(reader),
        "Belichtungszeit            : 0/0\r\n"
        "Ausrichtung                : 0\r\n"
        "Hersteller                 : \r\n");
}

TEST(HostileInput, HugeCountsOnlyVisitTheValuesInsideTheBlock)
{
    TiffBuilder tiff(true);
    // A SHORT count of 0x7FFFFFFF from offset 16. The block is 28 bytes (8 header, 20 for IFD0's
    // region), so only six values lie inside it.
    tiff.Raw(0, 34855, 3, 0x7FFFFFFF, 0x10);
    ExifReader reader = ReaderFor(tiff.Build());
    const std::string lines = ReportLines(reader);
    // The 16-bit values from offset 16 to the end of the block, and no more.
    EXPECT_LT(lines.size(), 200u);
    // rfind from position 0 checks that the report starts with the ISO label.
    EXPECT_EQ(lines.rfind("ISO-Wert", 0), 0u);
}

TEST(HostileInput, EveryTruncationOfARealisticFileIsHandled)
{
    // Big-endian file with IFD0, an Exif IFD, a maker note, IFD1 and its JPEG thumbnail, so the
    // cuts fall inside each kind of structure.
    TiffBuilder tiff(false);
    const int exif = tiff.NewIfd();
    const int ifd1 = tiff.NewIfd();
    const int note = tiff.NewIfd();
    const int thumbnail = tiff.AddBlob({ 0xFF, 0xD8, 0xFF, 0xDB, 1, 2, 3, 0xFF, 0xD9 });
    tiff.Ascii(0, 271, "NIKON")
        .Ascii(0, 272, "E990")
        .Pointer(0, 34665, exif)
        .Link(0, ifd1)
        .Rationals(exif, 33434, { { 1, 60 } })
        .Ascii(exif, 36867, "2000:01:02 03:04:05")
        .MakerNote(exif, 37500, note)
        .Shorts(note, 2, { 100 })
        .Ascii(note, 4, "FINE  ")
        .Rationals(note, 134, { { 2, 1 } })
        .Shorts(ifd1, 259, { 6 })
        .BlobPointer(ifd1, 513, thumbnail)
        .Longs(ifd1, 514, { 9 });
    const std::vector<std::uint8_t> file = FileWith(tiff);
    // The uncut file must yield its thumbnail, so the cuts below remove parts of a file that
    // works.
    ASSERT_TRUE(RunAll(file).thumbnail);
    // Every length from 0 up to and including the full size. Results are ignored; each call only
    // has to return.
    for (std::size_t size = 0; size <= file.size(); ++size) {
        const std::vector<std::uint8_t> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
        RunAll(cut);
    }
}

} // namespace
} // namespace orvan::exif::test
