/*
 * Calls the EXIF command entry point in-process with argument lists and captures what it prints to
 * standard output. The fixture writes camera.jpg and plain.jpg into a temporary folder. The TIFF
 * block of camera.jpg holds the maker text, an Exif sub-directory with exposure, F-number, date
 * and pixel size, and a second directory pointing to a stored thumbnail; plain.jpg has no EXIF
 * segment. The tests cover the JSON summary, exit codes, the report for a file without EXIF,
 * thumbnail extraction and the German overlay and tooltip texts.
 */
#include "cli/cli_commands.h"
#include "exif/exif_fixtures.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace orvan::exif::test {
namespace {

// A folder with a camera picture (summary fields and a thumbnail) and a picture without EXIF.
class ExifCommands : public testing::Test {
protected:
    void SetUp() override
    {
        // false selects big-endian byte order. Directory 0 is the first directory; NewIfd returns
        // the number of each further one, which the tag calls below address.
        TiffBuilder tiff(false);
        const int exif = tiff.NewIfd();
        const int ifd1 = tiff.NewIfd();
        const int thumbnail = tiff.AddBlob(kThumbnail);
        // Link chains the second directory after directory 0. The thumbnail's length tag is set to
        // the size of kThumbnail so the extracted bytes can be compared in full.
        tiff.Ascii(0, 271, "CAM")
            .Pointer(0, 34665, exif)
            .Link(0, ifd1)
            .Rationals(exif, 33434, { { 1, 200 } })
            .Rationals(exif, 33437, { { 56, 10 } })
            .Ascii(exif, 36867, "2003:04:05 06:07:08")
            .Longs(exif, 40962, { 2048 })
            .Longs(exif, 40963, { 1536 })
            .BlobPointer(ifd1, 513, thumbnail)
            .Longs(ifd1, 514, { static_cast<std::uint32_t>(kThumbnail.size()) });
        Write("camera.jpg", JpegFile({ ExifSegment(tiff.Build()) }));
        Write("plain.jpg", JpegFile({}));
    }

    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream out(m_folder.path() / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string PathOf(const std::string& name) const { return (m_folder.path() / name).string(); }

    // Runs the command and returns its exit code; out receives what it printed.
    int Run(const cli::Arguments& args, std::string& out)
    {
        testing::internal::CaptureStdout();
        const int code = cli::runExif(args);
        // Flushes C stdio so anything the command left buffered is in the capture before it is
        // read.
        std::fflush(stdout);
        out = testing::internal::GetCapturedStdout();
        return code;
    }

    const std::vector<std::uint8_t> kThumbnail { 0xFF, 0xD8, 0xFF, 0xDB, 0, 3, 9, 0xFF, 0xD9 };
    test_support::TemporaryFolder m_folder;
};

TEST_F(ExifCommands, SummaryPrintsOneJsonObjectPerFile)
{
    std::string out;
    EXPECT_EQ(Run({ "summary", PathOf("camera.jpg"), PathOf("plain.jpg") }, out), 0);
    // Each file gives one line, in argument order, and the command still exits 0 when one of the
    // files has no EXIF.
    const std::size_t newline = out.find('\n');
    const nlohmann::json camera = nlohmann::json::parse(out.substr(0, newline));
    const nlohmann::json plain = nlohmann::json::parse(out.substr(newline + 1));
    EXPECT_EQ(camera["valid"], true);
    EXPECT_EQ(camera["pixelWidth"], 2048);
    EXPECT_EQ(camera["pixelHeight"], 1536);
    EXPECT_DOUBLE_EQ(camera["exposureTime"].get<double>(), 0.005);
    EXPECT_DOUBLE_EQ(camera["fNumber"].get<double>(), 5.6);
    EXPECT_EQ(camera["dateTakenRaw"], "2003:04:05 06:07:08");
    EXPECT_EQ(camera["fileSize"], std::filesystem::file_size(PathOf("camera.jpg")));
    EXPECT_EQ(plain["valid"], false);
    EXPECT_EQ(plain["pixelWidth"], 0);
}

TEST_F(ExifCommands, SummaryListsEveryFileEvenWhenNameOrCameraTextIsNoUtf8)
{
    TiffBuilder tiff(false);
    const int exif = tiff.NewIfd();
    // The date ends in a byte that is not valid UTF-8. nlohmann::json::parse rejects invalid
    // UTF-8, so parsing both lines shows that the command emits valid JSON for such text and for
    // the Latin-1 file name.
    tiff.Pointer(0, 34665, exif).Ascii(exif, 36867, "2003:04:05 06:07:\xff");
    const std::string oddName = "B\xe4ume.jpg"; // Latin-1 name, as old cards and archives have them
    Write(oddName, JpegFile({ ExifSegment(tiff.Build()) }));

    std::string out;
    EXPECT_EQ(Run({ "summary", PathOf(oddName), PathOf("camera.jpg") }, out), 0);
    const std::size_t newline = out.find('\n');
    ASSERT_NE(newline, std::string::npos);
    const nlohmann::json odd = nlohmann::json::parse(out.substr(0, newline));
    const nlohmann::json camera = nlohmann::json::parse(out.substr(newline + 1));
    EXPECT_EQ(odd["valid"], true);
    // Only the ASCII part of the name is checked, since the test does not fix how the Latin-1 byte
    // is written.
    EXPECT_NE(odd["file"].get<std::string>().find("ume.jpg"), std::string::npos);
    EXPECT_EQ(camera["pixelWidth"], 2048);
}

TEST_F(ExifCommands, ExitCodes)
{
    struct Case {
        const char* name;
        cli::Arguments args;
        int code;
    };
    // Exit code 0 means success, and 1 means a file lacks what the command needs or cannot be
    // read. Exit code 2 means a usage error: an unknown command or language, or no command.
    const Case cases[] = {
        { "report", { "report", PathOf("camera.jpg") }, 0 },
        { "report in English, raw", { "report", PathOf("camera.jpg"), "--raw", "--lang", "en" }, 0 },
        { "report without EXIF", { "report", PathOf("plain.jpg") }, 1 },
        { "unknown language", { "report", PathOf("camera.jpg"), "--lang", "fr" }, 2 },
        { "summary of a missing file", { "summary", PathOf("missing.jpg") }, 1 },
        { "thumbnail missing", { "thumbnail", PathOf("plain.jpg"), PathOf("out.jpg") }, 1 },
        { "texts", { "texts", PathOf("camera.jpg") }, 0 },
        { "unknown command", { "histogram", PathOf("camera.jpg") }, 2 },
        { "no command", {}, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out;
        EXPECT_EQ(Run(c.args, out), c.code);
    }
}

TEST_F(ExifCommands, ReportWithoutExifNamesTheFile)
{
    std::string out;
    Run({ "report", PathOf("plain.jpg") }, out);
    // The message names the file by its name only, not by the full temporary path.
    EXPECT_EQ(out, "Das Bild \"plain.jpg\"\nhat keinen Exif-Informationsabschnitt.\n");
}

TEST_F(ExifCommands, ThumbnailIsWrittenAsStored)
{
    std::string out;
    ASSERT_EQ(Run({ "thumbnail", PathOf("camera.jpg"), PathOf("thumb.jpg") }, out), 0);
    std::ifstream in(PathOf("thumb.jpg"), std::ios::binary);
    const std::vector<std::uint8_t> written { std::istreambuf_iterator<char>(in),
        std::istreambuf_iterator<char>() };
    EXPECT_EQ(written, kThumbnail);
}

TEST_F(ExifCommands, TextsShowTheOverlayFormsAndTheTooltip)
{
    std::string out;
    ASSERT_EQ(Run({ "texts", PathOf("camera.jpg") }, out), 0);
    // The command formats dates as day.month.year itself, unlike the fixed formatter of the reader
    // tests. The file size line depends on the size on disk, so the expected text is built from
    // it.
    EXPECT_EQ(out,
        "[overlay 1]\n05.04.2003 um 06:07 Uhr\n"
        "[overlay 2]\nErstellt am:      05.04.2003 um 06:07 Uhr\nBildname:         camera.jpg\n"
        "Verschlußzeit:  1/200 s\nBlende:             F5.6\n"
        "[tooltip]\nBildname:     camera.jpg\n\nEinstellung:  1/200 s , F5.6\n"
        "Bildgröße:    2048x1536 Bildpunkte\nDateigröße: 1 KB ("
            + std::to_string(std::filesystem::file_size(PathOf("camera.jpg")))
            + " Bytes)\nErstellt am:  05.04.2003 um 06:07 Uhr\n");
}

} // namespace
} // namespace orvan::exif::test
