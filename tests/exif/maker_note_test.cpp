/*
 * Checks how the report decodes the maker note for different Make and Model strings. Each case
 * writes entries into a maker-note IFD through a fill function. MakerNoteReport builds the block
 * with Make and Model in IFD0 ahead of the Exif pointer, so both are known when the note is
 * reached, and it returns the report text after the maker-note label. RunCases repeats every case
 * in both byte orders, and Line reproduces the indent and column of the decoded lines.
 */
#include "exif/exif_fixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvan::exif::test {
namespace {

// Label of the maker-note line; the cases compare everything after it in the report.
const std::string kLabel = "Hersteller-Anmerkung       : ";

// A report of a block with Make, Model and a maker note laid out as an IFD that fill() writes.
std::string MakerNoteReport(bool littleEndian, const std::string& make, const std::string& model,
    const std::function<void(TiffBuilder&, int)>& fill)
{
    TiffBuilder tiff(littleEndian);
    const int exif = tiff.NewIfd();
    const int note = tiff.NewIfd();
    tiff.Ascii(0, 271, make).Ascii(0, 272, model).Pointer(0, 34665, exif).MakerNote(exif, 37500, note);
    fill(tiff, note);
    ExifReader reader = ReaderFor(tiff.Build());
    const std::string lines = ReportLines(reader);
    const std::size_t start = lines.find(kLabel);
    // Without the label the whole report is returned, so a failure shows what was produced.
    return start == std::string::npos ? lines : lines.substr(start + kLabel.size());
}

std::string Line(const std::string& label, const std::string& value)
{
    // Two-space indent, with the label padded to column 32. For example, "  ISO Setting" (13
    // characters) gets 19 blanks; a longer label would be cut.
    std::string line = "  " + label;
    line.resize(32, ' ');
    return line + value + "\r\n";
}

struct Case {
    const char* name;
    std::string make;
    std::string model;
    std::function<void(TiffBuilder&, int)> fill;
    std::string expected;
};

void RunCases(const std::vector<Case>& cases)
{
    // Each case runs in both byte orders, so a decoder that ignores the order fails one of them.
    for (const bool littleEndian : { false, true }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (littleEndian ? " II" : " MM"));
            EXPECT_EQ(MakerNoteReport(littleEndian, c.make, c.model, c.fill), c.expected);
        }
    }
}

TEST(MakerNote, SelectionAndHeading)
{
    // One SHORT entry, tag 2 with value 7, which the first case shows as an ISO line.
    const auto isoNote = [](TiffBuilder& tiff, int note) { tiff.Shorts(note, 2, { 7 }); };
    // A decoded note gives its heading, its lines and an empty line. A note without a decoder
    // gives the heading and the raw text indented seven blanks. A count field above 200 also gives
    // raw text, but unindented. The heading is make and model, or the model alone for some makers.
    RunCases({
        { "Coolpix E990", "NIKON", "E990", isoNote,
            "NIKON E990\r\n" + Line("ISO Setting", "ISO 7") + "\r\n" },
        { "E995 has no decoder", "NIKON", "E995", isoNote, "NIKON E995\r\n       \" \"\r\n" },
        { "D1 without the trailing blank", "NIKON CORPORATION", "NIKON D1", isoNote,
            "NIKON D1\r\n       \" \"\r\n" },
        { "other maker shows the model", "OLYMPUS", "C960", isoNote, "C960\r\n       \" \"\r\n" },
        { "Casio without hyphen", "CASIO", "QV3000EX", isoNote, "CASIO QV3000EX\r\n       \" \"\r\n" },
        { "count out of range falls back to raw text", "NIKON", "E990",
            [](TiffBuilder& tiff, int note) { tiff.Shorts(note, 2, { 7 }).CountField(note, 201); },
            "NIKON E990\r\n\" \"\r\n" },
    });
}

TEST(MakerNote, NikonD1)
{
    // The decoder is chosen by the model with its trailing blank, and that blank also appears in
    // the heading.
    const std::string heading = "NIKON D1 \r\n";
    // Builds a fill that writes the given rationals to tag 132.
    const auto lens = [](std::vector<std::pair<std::uint32_t, std::uint32_t>> values) {
        return [values](TiffBuilder& tiff, int note) { tiff.Rationals(note, 132, values); };
    };
    // Raw writes the whole 4-byte field in file order, so read as one number it is 200 in both
    // byte orders; its second SHORT alone would be 200 only big-endian. The lens values read as
    // shortest and longest focal length, then the aperture at each end: 24/1, 120/1, 35/10, 56/10
    // give 24-120mm F3.5-5.6. Equal pairs collapse to one number, and a zero denominator empties
    // the value.
    RunCases({
        { "texts", "NIKON CORPORATION", "NIKON D1 ",
            [](TiffBuilder& tiff, int note) {
                // The expected lines drop leading blanks and add one trailing blank, and the
                // all-blank tag 6 gives no line.
                tiff.Ascii(note, 3, "COLOR")
                    .Ascii(note, 5, "  AUTO  ")
                    .Ascii(note, 6, "   ")
                    .Ascii(note, 129, "HI");
            },
            heading + Line("Color", "COLOR ") + Line("Whitebalance", "AUTO   ") + Line("Tone comp", "HI ")
                + "\r\n" },
        { "ISO as the whole value field", "NIKON CORPORATION", "NIKON D1 ",
            [](TiffBuilder& tiff, int note) { tiff.Raw(note, 2, 3, 2, 0x000000C8); },
            heading + Line("ISO Setting", "ISO 200") + "\r\n" },
        { "zoom lens", "NIKON CORPORATION", "NIKON D1 ",
            lens({ { 24, 1 }, { 120, 1 }, { 35, 10 }, { 56, 10 } }),
            heading + Line("Lens type", "24-120mm F3.5-5.6") + "\r\n" },
        { "prime lens", "NIKON CORPORATION", "NIKON D1 ",
            lens({ { 50, 1 }, { 50, 1 }, { 18, 10 }, { 18, 10 } }),
            heading + Line("Lens type", "50mm F1.8") + "\r\n" },
        { "constant aperture", "NIKON CORPORATION", "NIKON D1 ",
            lens({ { 80, 1 }, { 200, 1 }, { 28, 10 }, { 28, 10 } }),
            heading + Line("Lens type", "80-200mm F2.8") + "\r\n" },
        { "unknown aperture", "NIKON CORPORATION", "NIKON D1 ",
            lens({ { 80, 1 }, { 200, 1 }, { 28, 0 }, { 28, 10 } }),
            heading + Line("Lens type", "") + "\r\n" },
        { "wrong type and unknown tag give no line", "NIKON CORPORATION", "NIKON D1 ",
            [](TiffBuilder& tiff, int note) {
                // A rational where text is expected and an unknown tag both produce nothing.
                tiff.Rationals(note, 3, { { 0x41414141, 1 } }).Ascii(note, 99, "x");
            },
            heading + "\r\n" },
    });
}

TEST(MakerNote, CoolpixType1)
{
    // Wraps a fill so the note starts with an eight-byte header before its entry table. The
    // maker-note offset points at the header, so the decoder has to step over it.
    const auto withHeader = [](std::function<void(TiffBuilder&, int)> fill) {
        return [fill](TiffBuilder& tiff, int note) {
            tiff.Prefix(note, { 'N', 'i', 'k', 'o', 'n', 0, 1, 0 });
            fill(tiff, note);
        };
    };
    // Tag 7 with value 9 is expected to show an empty value. In the second case, zero-denominator
    // rationals show as the word given and a zero numerator as 0. The values of one entry run
    // together, and tag 9's 3/2 appears as 1.50 on a line of its own with no label.
    RunCases({
        { "value tables", "NIKON", "E950", withHeader([](TiffBuilder& tiff, int note) {
             tiff.Shorts(note, 4, { 2 })
                 .Shorts(note, 6, { 5 })
                 .Shorts(note, 7, { 9 })
                 .Shorts(note, 11, { 1 });
         }),
            "NIKON E950\r\n" + Line("Color Mode", "Monochrome") + Line("CCD Sensitivity", "ISO 100")
                + Line("White balance", "") + Line("Converter", "Fisheye used") + "\r\n" },
        { "numbers", "NIKON", "E900S", withHeader([](TiffBuilder& tiff, int note) {
             tiff.Rationals(note, 8, { { 0, 0 }, { 5, 0 }, { 0, 3 } })
                 .Rationals(note, 9, { { 3, 2 } })
                 .Rationals(note, 10, { { 0, 100 }, { 15, 10 } });
         }),
            "NIKON E900S\r\n" + Line("Focus", "infinteinfinte0") + "1.50\r\n"
                + Line("Digital Zoom", "none1.50") + "\r\n" },
    });
}

TEST(MakerNote, CoolpixE990)
{
    // Texts gain one trailing blank. The rationals 0/1 and 3/2 give 01.50, while 4/4 shows none
    // and 5/0 shows 0.
    RunCases({
        { "texts and numbers", "NIKON", "E990",
            [](TiffBuilder& tiff, int note) {
                tiff.Ascii(note, 4, "FINE ")
                    .Ascii(note, 128, "AUTO")
                    .Rationals(note, 133, { { 0, 1 }, { 3, 2 } })
                    .Rationals(note, 134, { { 4, 4 }, { 5, 0 } });
            },
            "NIKON E990\r\n" + Line("Quality", "FINE  ") + Line("Image Adjustment", "AUTO ")
                + Line("Manual Focus Distance", "01.50") + Line("Digital Zoom", "none0") + "\r\n" },
        { "focus position", "NIKON", "E990",
            [](TiffBuilder& tiff, int note) {
                // The second byte of the UNDEFINED value selects the focus position: 3 is Left,
                // and 9 gives an empty value.
                tiff.Undefined(note, 136, { 0, 3, 0, 0 }).Undefined(note, 136, { 0, 9, 0, 0 });
            },
            "NIKON E990\r\n" + Line("AF Focus Position", "Left") + Line("AF Focus Position", "") + "\r\n" },
    });
}

TEST(MakerNote, CasioQV)
{
    const std::string heading = "CASIO QV-2000UX\r\n";
    // Repeated tags each give a line. Tag 20 is read against a table that depends on the model:
    // for this model 100 is High and 64 is empty, while the last case's model shows 64 as Normal
    // and 250 as +2.0.
    RunCases({
        { "value tables", "CASIO", "QV-2000UX",
            [](TiffBuilder& tiff, int note) {
                tiff.Shorts(note, 1, { 3 })
                    .Shorts(note, 5, { 15 })
                    .Shorts(note, 7, { 129 })
                    .Shorts(note, 11, { 0 })
                    .Shorts(note, 20, { 100 })
                    .Shorts(note, 20, { 64 });
            },
            heading + Line("Recording mode", "Night Scene") + Line("Flash Intensity", "Strong")
                + Line("White Balance", "Manual") + Line("Sharpness", "Normal")
                + Line("CCD Sensitivity", "High") + Line("CCD Sensitivity", "") + "\r\n" },
        { "object distance is signed millimetres", "CASIO", "QV-8000SX",
            [](TiffBuilder& tiff, int note) {
                // The LONG is read as signed millimetres: 1234 gives 1.23 m, and -500, stored as
                // its 32-bit pattern, gives -0.50 m.
                tiff.Longs(note, 6, { 1234 }).Longs(note, 6, { static_cast<std::uint32_t>(-500) });
            },
            "CASIO QV-8000SX\r\n" + Line("Object distance", "1.23 m") + Line("Object distance", "-0.50 m")
                + "\r\n" },
        { "digital zoom", "CASIO", "QV-2000UX",
            [](TiffBuilder& tiff, int note) {
                // 0x10001 shows 2X and 0x10000 shows Off; the same tag stored as a SHORT gives an
                // empty value.
                tiff.Longs(note, 10, { 0x10001 }).Longs(note, 10, { 0x10000 }).Shorts(note, 10, { 1 });
            },
            heading + Line("Digital Zoom", "2X Digital Zoom") + Line("Digital Zoom", "Off")
                + Line("Digital Zoom", "") + "\r\n" },
        { "QV-3000 sensitivity steps", "CASIO", "QV-3000EX",
            [](TiffBuilder& tiff, int note) { tiff.Shorts(note, 20, { 64 }).Shorts(note, 20, { 250 }); },
            "CASIO QV-3000EX\r\n" + Line("CCD Sensitivity", "Normal") + Line("CCD Sensitivity", "+2.0")
                + "\r\n" },
    });
}

TEST(MakerNote, MakeAfterTheMakerNoteIsNotKnownYet)
{
    // The Exif pointer stands before Make and Model, so its IFD and the maker note are walked
    // before either is read.
    TiffBuilder tiff(true);
    const int exif = tiff.NewIfd();
    const int note = tiff.NewIfd();
    tiff.Pointer(0, 34665, exif).Ascii(0, 271, "NIKON").Ascii(0, 272, "E990").MakerNote(exif, 37500, note);
    tiff.Shorts(note, 2, { 100 });
    ExifReader reader = ReaderFor(tiff.Build());
    const std::string lines = ReportLines(reader);
    // The note falls back to raw text, so the label is followed at once by a line break and the
    // seven-blank indent.
    EXPECT_NE(lines.find(kLabel + "\r\n       "), std::string::npos);
}

} // namespace
} // namespace orvan::exif::test
