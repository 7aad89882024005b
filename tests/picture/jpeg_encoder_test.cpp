/*
 * Checks Picture::encode, which writes packed RGB pixels as a JPEG headed by the encoder's own
 * JFIF APP0. Behind that header it copies the application and comment markers of the file the
 * picture last prepared. Markers are read back with headerSegments. With nothing to copy from, or
 * with a source deleted or damaged since, only the APP0 is written. Bad input must fail without
 * touching an existing file or leaving anything new in the folder.
 */
#include "jpeg_fixture.h"
#include "picture/jpeg_decoder.h"
#include "picture/jpeg_segments.h"
#include "picture/picture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace orvan::picture {
namespace {

constexpr int kApp0 = 0xE0;
constexpr int kApp1 = 0xE1;
constexpr int kComment = 0xFE;

// The bytes from the segment's payload offset up to its end offset.
std::vector<std::uint8_t> payloadOf(const std::vector<std::uint8_t>& file, const JpegSegment& segment)
{
    return { file.begin() + static_cast<std::ptrdiff_t>(segment.payload),
        file.begin() + static_cast<std::ptrdiff_t>(segment.end) };
}

// The application and comment markers of a file, in order.
std::vector<std::pair<int, std::vector<std::uint8_t>>> markersOf(const std::vector<std::uint8_t>& file)
{
    std::vector<std::pair<int, std::vector<std::uint8_t>>> markers;
    for (const JpegSegment& segment : headerSegments(file)) {
        // 0xE0 to 0xEF are APP0 to APP15 and 0xFE is the comment marker; all other segments are
        // skipped.
        if ((segment.marker >= kApp0 && segment.marker <= 0xEF) || segment.marker == kComment)
            markers.emplace_back(segment.marker, payloadOf(file, segment));
    }
    return markers;
}

std::optional<DecodedPicture> decodeFile(const std::string& path)
{
    const std::vector<std::uint8_t> bytes = test::readBytes(path);
    SharedPixels spare;
    // Default DecoderSettings for every size, so the file decodes at full size.
    return decodeJpeg(
        bytes.data(), bytes.size(), [](unsigned, unsigned) { return DecoderSettings {}; }, spare);
}

class JpegEncoder : public testing::Test {
protected:
    test::TempFolder folder;
};

TEST_F(JpegEncoder, WritesAOnePixelPicture)
{
    const std::uint8_t pixel[] = { 200, 100, 50 };
    Picture picture;
    const std::string out = folder.file("one.jpg");
    ASSERT_TRUE(picture.encode(out, pixel, 1, 1, 97));
    const auto decoded = decodeFile(out);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 1u);
    EXPECT_EQ(decoded->height, 1u);
    // Compression is lossy, hence a tolerance of 4 on the red and blue bytes.
    EXPECT_NEAR(decoded->pixels->data()[0], 200, 4);
    EXPECT_NEAR(decoded->pixels->data()[2], 50, 4);
    // Nothing to copy from: only the encoder's own JFIF header.
    const auto markers = markersOf(test::readBytes(out));
    // A fresh Picture encoding straight from pixels gives one marker, the encoder's APP0.
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].first, kApp0);
}

TEST_F(JpegEncoder, CopiesTheSourceMarkersBehindItsOwnHeader)
{
    const std::vector<std::uint8_t> exif = test::exifPayload(true, 16, 8);
    const std::vector<std::uint8_t> comment { 'h', 'i' };
    const std::vector<std::uint8_t> adobe { 'A', 'd', 'o', 'b', 'e', 0, 100, 0, 0, 0, 0, 1 };
    const struct {
        const char* name;
        bool jfif;
        std::vector<std::pair<int, std::vector<std::uint8_t>>> source;
        std::vector<std::pair<int, std::vector<std::uint8_t>>> copied;
    } cases[] = {
        { "camera file without JFIF", false, { { kApp1, exif } }, { { kApp1, exif } } },
        { "JFIF is not doubled", true, { { kApp1, exif }, { kComment, comment } },
            { { kApp1, exif }, { kComment, comment } } },
        { "an Adobe marker is kept when the encoder writes none", true, { { 0xEE, adobe } },
            { { 0xEE, adobe } } },
    };
    // Each case prepares a source with the given markers and encodes flat grey pixels. It expects
    // the APP0 first and then the source's markers in source order; a source APP0 is never among
    // the copies.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source = folder.file("camera.jpg");
        test::writeBytes(
            source, test::makeJpeg({ .width = 16, .height = 8, .jfif = c.jfif, .markers = c.source }));
        Picture picture;
        ASSERT_TRUE(picture.prepare(source));
        std::vector<std::uint8_t> pixels(16 * 8 * 3, 128);
        const std::string out = folder.file("camera_redeye.jpg");
        ASSERT_TRUE(picture.encode(out, pixels.data(), 16, 8, 97));

        const auto markers = markersOf(test::readBytes(out));
        // The extra one is the encoder's own APP0.
        ASSERT_EQ(markers.size(), c.copied.size() + 1);
        EXPECT_EQ(markers[0].first, kApp0);
        for (std::size_t i = 0; i < c.copied.size(); ++i) {
            EXPECT_EQ(markers[i + 1].first, c.copied[i].first) << i;
            EXPECT_EQ(markers[i + 1].second, c.copied[i].second) << i;
        }
    }
}

TEST_F(JpegEncoder, SourceDeletedOrBrokenAfterLoadingGivesNoCopiedMarkers)
{
    const std::string source = folder.file("gone.jpg");
    test::writeBytes(source,
        test::makeJpeg(
            { .width = 8, .height = 8, .markers = { { kApp1, test::exifPayload(false, 8, 8) } } }));
    // Both kinds of damage happen after prepare succeeded, so encode must read the source again
    // and find no markers.
    for (const char* damage : { "deleted", "overwritten with garbage" }) {
        SCOPED_TRACE(damage);
        // The source is rewritten each round because the first round deletes it.
        test::writeBytes(source,
            test::makeJpeg(
                { .width = 8, .height = 8, .markers = { { kApp1, test::exifPayload(false, 8, 8) } } }));
        Picture picture;
        ASSERT_TRUE(picture.prepare(source));
        if (std::string(damage) == "deleted")
            std::filesystem::remove(source);
        else
            test::writeBytes(source, std::vector<std::uint8_t>(100, 0xFF));
        std::vector<std::uint8_t> pixels(8 * 8 * 3, 10);
        const std::string out = folder.file("out.jpg");
        ASSERT_TRUE(picture.encode(out, pixels.data(), 8, 8, 90));
        // Only the APP0 remains, and the output still decodes.
        EXPECT_EQ(markersOf(test::readBytes(out)).size(), 1u);
        EXPECT_TRUE(decodeFile(out));
    }
}

TEST_F(JpegEncoder, RefusesBadInputAndKeepsTheOldFile)
{
    const std::string out = folder.file("keep.jpg");
    test::writeBytes(out, { 1, 2, 3 });
    const std::uint8_t pixel[] = { 1, 2, 3 };
    Picture picture;
    const struct {
        const char* name;
        const std::uint8_t* pixels;
        unsigned width;
        unsigned height;
        std::string path;
    } cases[] = {
        { "null pixels", nullptr, 1, 1, out },
        { "zero width", pixel, 0, 1, out },
        { "zero height", pixel, 1, 0, out },
        { "too wide for JPEG", pixel, 70000, 1, out },
        { "folder that does not exist", pixel, 1, 1, folder.file("no/such/folder.jpg") },
    };
    // Each case must fail: no pixels, a zero size, a width over the 65535 limit of a JPEG
    // dimension, or a folder that does not exist.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(picture.encode(c.path, c.pixels, c.width, c.height, 90));
    }
    // The old bytes are untouched and keep.jpg is still the only entry, so a failed encode leaves
    // no partial file behind.
    EXPECT_EQ(test::readBytes(out), (std::vector<std::uint8_t> { 1, 2, 3 }));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

} // namespace
} // namespace orvan::picture
