/*
 * Checks the full report text: its heading, label column and German labels, raw mode with tag
 * numbers, English labels, how text-like values are shown, the 200-entry limit, and that a
 * repeated sub-IFD is walked once. Most cases build a tiny block and compare every line, so each
 * character of the layout is tested.
 */
#include "exif/exif_fixtures.h"

#include <gtest/gtest.h>

namespace orvan::exif::test {
namespace {

// Little-endian block with an unknown tag 700 and an entry of unknown type 99. Its Exif IFD holds
// an exposure time, a four-byte version and a nine-byte maker note.
std::vector<std::uint8_t> SmallBlock()
{
    TiffBuilder tiff(true);
    const int exif = tiff.NewIfd();
    tiff.Ascii(0, 271, "Maker")
        .Shorts(0, 700, { 5 })
        .Pointer(0, 34665, exif)
        .Raw(0, 305, 99, 1, 0)
        .Rationals(exif, 33434, { { 1, 50 } })
        .Undefined(exif, 40960, { 0, 1, 'A', 0x90 })
        .Undefined(exif, 37500, { 'a', 'b', 1, 2, 3, 'c', 0xFF, 'd', 0 });
    return tiff.Build();
}

TEST(ExifReport, LayoutInFileOrderWithTheExifIfdWhereItsPointerStands)
{
    ExifReader reader = ReaderFor(SmallBlock());
    // Tag 700 and the type-99 entry give no line, and the Exif entries follow Make where the
    // pointer stands. 1/50 s shows as 20.0 ms. In the maker note the last byte is dropped, and
    // each run of control bytes becomes one blank.
    ASSERT_TRUE(reader.BuildReport());
    EXPECT_EQ(reader.GetReport(),
        "Diese Informationen speicherte Ihre Kamera\r\n"
        "während der Aufnahme in Ihrem Foto:\r\n"
        "------------------------------------------\r\n"
        "Hersteller                 : Maker\r\n"
        "Belichtungszeit            : 20.0 ms\r\n"
        "FlashPix-Version           : \"0\" \"1\" \"A\" \"À\" \r\n"
        "Hersteller-Anmerkung       : \r\n"
        "       \"ab c d\"\r\n");
}

TEST(ExifReport, RawModeShowsTagNumbersAndRawValues)
{
    ExifReader reader = ReaderFor(SmallBlock());
    // Raw mode prefixes each tag in hex and shows tag 700 and the pointer with no text, but still
    // leaves out the type-99 entry. The maker note reports len=9 yet shows only its first eight
    // bytes in hex.
    EXPECT_EQ(ReportLines(reader, true),
        "[0x010f]   Hersteller                 : Maker\r\n"
        "[0x02bc]   \r\n"
        "[0x8769]   \r\n"
        "[0x829a]   Belichtungszeit            : [1 50] 20.0 ms\r\n"
        "[0xa000]   FlashPix-Version           : [len=4] \"0\" \"1\" \"A\" \"À\" \r\n"
        "[0x927c]   Hersteller-Anmerkung       : [len=9] 61,62,01,02,03,63,ff,64,\r\n"
        "\r\n");
}

TEST(ExifReport, EnglishLabels)
{
    ExifReader reader = ReaderFor(SmallBlock());
    // Only the labels change; the column stays the same.
    reader.SetLanguage("en");
    const std::string lines = ReportLines(reader);
    EXPECT_EQ(lines.substr(0, lines.find("\r\n")), "Make                       : Maker");
    EXPECT_NE(lines.find("Exposure time              : 20.0 ms"), std::string::npos);
}

TEST(ExifReport, TextValues)
{
    struct Case {
        const char* name;
        std::uint16_t tag;
        std::vector<std::uint8_t> bytes;
        std::string line;
    };
    // A user comment's first eight bytes are its character code. Of the first comment's 13 bytes,
    // those 8 are dropped and so is the last one, Z, leaving o, k, a blank for 0x01, and y.
    const Case cases[] = {
        { "user comment drops its code and last byte", 37510,
            { 'U', 'N', 'I', 'C', 'O', 'D', 'E', 0, 'o', 'k', 0x01, 'y', 'Z' },
            "Benutzer-Anmerkung         : \"ok y\"\r\n" },
        { "user comment shorter than its code", 37510, { 'A', 'S', 'C' },
            "Benutzer-Anmerkung         : \"\"\r\n" },
        { "bytes that wrap below 0x20 show as blanks", 40960, { 0xD0, 0x7E },
            "FlashPix-Version           : \" \" \"~\" \r\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TiffBuilder tiff(false);
        tiff.Undefined(0, c.tag, c.bytes);
        ExifReader reader = ReaderFor(tiff.Build());
        EXPECT_EQ(ReportLines(reader), c.line);
    }
}

TEST(ExifReport, AsciiValuesAreCutAtTheBlockAndShowControlBytesAsBlanks)
{
    TiffBuilder tiff(true);
    // Both 0xE9 and the tab show as blanks. The Raw ASCII entry keeps its three bytes in the field
    // (41 42 00 in file order), that is AB and its terminator. A zero count gives an empty value
    // that is still shown.
    tiff.Ascii(0, 270, "caf\xE9\tbar").Raw(0, 305, 2, 3, 0x00004241).AsciiCount(0, 271, "", 0);
    ExifReader reader = ReaderFor(tiff.Build());
    EXPECT_EQ(ReportLines(reader),
        "Bildbeschreibung           : caf  bar\r\n"
        "Software                   : AB\r\n"
        "Hersteller                 : \r\n");
}

TEST(ExifReport, AnIfdWithTooManyEntriesFailsTheReport)
{
    // 200 entries is the largest count that both calls accept.
    for (const int entries : { 200, 201 }) {
        SCOPED_TRACE(entries);
        TiffBuilder tiff(true);
        const int exif = tiff.NewIfd();
        tiff.Pointer(0, 34665, exif);
        for (int i = 0; i < entries; ++i)
            tiff.Shorts(exif, static_cast<std::uint16_t>(2000 + i), { 1 });
        ExifReader reader = ReaderFor(tiff.Build());
        EXPECT_EQ(reader.BuildReport(), entries == 200);
        // ReadSummary runs on the same reader after BuildReport and must reach the same verdict.
        EXPECT_EQ(reader.ReadSummary(), entries == 200);
    }
}

TEST(ExifReport, ARepeatedSubIfdIsWalkedOnce)
{
    TiffBuilder tiff(true);
    const int exif = tiff.NewIfd();
    // Two pointers from IFD0 and one from the Exif IFD to itself, yet the height line must appear
    // only once.
    tiff.Pointer(0, 34665, exif)
        .Pointer(0, 34665, exif)
        .Pointer(exif, 34665, exif)
        .Shorts(exif, 40963, { 7 });
    ExifReader reader = ReaderFor(tiff.Build());
    EXPECT_EQ(ReportLines(reader), "Bildhöhe                   : 7 px\r\n");
}

} // namespace
} // namespace orvan::exif::test
