/*
 * Loading tests for Picture and the JPEG decoder: reduction while decoding and to the screen,
 * gamma applied once, colour spaces converted to RGB, truncated and unreadable files, the
 * file-date text, a limit on progressive files with repeated scans, and the decoder's scale rules.
 * Picture::prepare loads a path into the display DIB. pixelAt reads that DIB back through
 * PixelRows, so the checks use the same row order as the stored buffer.
 */
#include "jpeg_fixture.h"
#include "picture/gamma_table.h"
#include "picture/jpeg_decoder.h"
#include "picture/picture.h"
#include "picture/pixel_rows.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>

namespace orvan::picture {
namespace {

using test::FixtureShape;
using test::Rgb;

class PictureLoad : public testing::Test {
protected:
    std::string fixture(const std::string& name, const FixtureShape& shape)
    {
        const std::string path = folder.file(name);
        test::writeBytes(path, test::makeJpeg(shape));
        return path;
    }

    // A gradient picture of that size, written once per test.
    std::string sized(unsigned width, unsigned height)
    {
        const std::string name = std::to_string(width) + "x" + std::to_string(height) + ".jpg";
        if (std::filesystem::exists(folder.file(name)))
            return folder.file(name);
        return fixture(name, { .width = width, .height = height, .quality = 30 });
    }

    // Pixel (x, y) of the picture's display DIB as R, G, B.
    static Rgb pixelAt(const Picture& picture, unsigned x, unsigned y)
    {
        // Layout::Dib makes row(y) find picture row y among the bottom-up stored rows; each pixel
        // is three bytes blue, green, red, hence the reversed order on return.
        const PixelRows<const std::uint8_t> rows { picture.pixels()->data(), picture.width(),
            picture.height(), Layout::Dib };
        const std::uint8_t* p = rows.row(y) + std::size_t { x } * 3;
        return { p[2], p[1], p[0] };
    }

    test::TempFolder folder;
};

TEST_F(PictureLoad, ReducesWhileDecodingByTheLargerRatioOrTheSmallerForPanoramas)
{
    // For ordinary pictures the denominator is the larger per-side quotient file / target, rounded
    // down to 1, 2, 4 or 8: 3000 x 2000 towards 640 x 480 gives 4.69 and 4.17, so 4 and 750 x 500;
    // towards 200 x 100 gives 15 and 20, so 8 and 375 x 250. A panorama takes the smaller
    // quotient, so 4000 x 1000 towards 1024 x 768 gives 3.9 and 1.3 and stays whole. A target
    // width of 0 also leaves the picture whole.
    const struct {
        unsigned width;
        unsigned height;
        unsigned targetWidth;
        unsigned targetHeight;
        bool reduce;
        unsigned decodedWidth;
        unsigned decodedHeight;
    } cases[] = {
        { 3000, 2000, 1024, 768, true, 1500, 1000 },
        { 3000, 2000, 640, 480, true, 750, 500 },
        { 3000, 2000, 800, 600, true, 1500, 1000 }, // 1/3 is decoded at 1/2
        { 3000, 2000, 200, 100, true, 375, 250 }, // 1/20 at 1/8
        { 3000, 2000, 1024, 768, false, 3000, 2000 },
        { 4000, 1000, 1024, 768, true, 4000, 1000 }, // panorama: 1/3 and 1/1, the smaller one
        { 300, 200, 1024, 768, true, 300, 200 },
        { 300, 200, 0, 768, true, 300, 200 },
    };
    // Each case rewrites large.jpg under the same path, and capacity 0 keeps an earlier decode
    // from answering for it; the huge screen size keeps the screen step from reducing any further.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
            << c.width << "x" << c.height << " towards " << c.targetWidth << "x" << c.targetHeight);
        const std::string path
            = fixture("large.jpg", { .width = c.width, .height = c.height, .quality = 30 });
        Picture picture;
        picture.setCacheCapacity(0);
        picture.setScreenSize(100000, 100000);
        picture.setReductionTarget(c.targetWidth, c.targetHeight);
        picture.setReduceWhenDecoding(c.reduce);
        ASSERT_TRUE(picture.prepare(path));
        EXPECT_EQ(picture.fileWidth(), c.width);
        EXPECT_EQ(picture.decodedHeight(), c.height);
        EXPECT_EQ(picture.width(), c.decodedWidth);
        EXPECT_EQ(picture.height(), c.decodedHeight);
        // The buffer holds exactly the padded DIB rows of the reduced size.
        EXPECT_EQ(picture.pixels()->size(), dibRowBytes(c.decodedWidth) * c.decodedHeight);
    }
}

TEST_F(PictureLoad, ReducesTheDecodedPictureToTheScreen)
{
    const struct {
        unsigned width;
        unsigned height;
        bool smooth;
        unsigned shownWidth;
        unsigned shownHeight;
    } cases[] = {
        { 3000, 2000, false, 1024, 682 }, // 1500 x 1000 by the smaller ratio 1024/1500
        { 3000, 2000, true, 1024, 682 },
        { 4000, 1000, false, 3072, 768 }, // panorama: the larger ratio, so it still fills the height
        { 1000, 700, false, 1000, 700 },
    };
    // 3000 x 2000 is first decoded at 1/2 to 1500 x 1000 and then fitted to 1024 x 768, its height
    // rounded down from 682.7 to 682; the panorama keeps its decoded 4000 x 1000 and scales by
    // 768/1000 to 3072 x 768; 1000 x 700 already fits.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << (c.smooth ? " smooth" : ""));
        const std::string path
            = fixture("screen.jpg", { .width = c.width, .height = c.height, .quality = 30 });
        Picture picture;
        picture.setCacheCapacity(0);
        picture.setScreenSize(1024, 768);
        picture.setReductionTarget(1024, 768);
        picture.setReduceWhenDecoding(true);
        picture.setSmoothing(c.smooth, c.smooth);
        ASSERT_TRUE(picture.prepare(path));
        EXPECT_EQ(picture.width(), c.shownWidth);
        EXPECT_EQ(picture.height(), c.shownHeight);
        // reduced() must report whether the shown width differs from the file width, so only the
        // 1000 x 700 case is unreduced.
        EXPECT_EQ(picture.reduced(), c.shownWidth != c.width);
    }
}

TEST_F(PictureLoad, GammaIsAppliedExactlyOnceOnEveryRoad)
{
    const std::string path
        = fixture("grey.jpg", { .width = 64, .height = 64, .pixel = [](unsigned, unsigned) {
                                   return Rgb { 128, 128, 128 };
                               } });
    // The picture loaded without gamma gives the uncorrected reference value of the grey.
    Picture plain;
    ASSERT_TRUE(plain.prepare(path));
    const Rgb reference = pixelAt(plain, 10, 10);
    // The table for 200, the value setGamma receives below, is the one each road must apply.
    const GammaTable& table = *gammaTableFor(200);

    const struct {
        const char* road;
        int screen;
        bool smooth;
    } cases[] = { { "no reduction", 0, false }, { "nearest", 16, false }, { "area averaging", 16, true } };
    // Applying the table twice would give table[table[v]] instead; the uniform grey means neither
    // nearest sampling nor averaging alters the value along the way. A screen of 16 forces a
    // reduction of the 64 x 64 fixture, while 1000 avoids one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        Picture picture;
        picture.setGamma(200);
        picture.setSmoothing(c.smooth, false);
        picture.setReduceWhenDecoding(c.screen > 0);
        picture.setScreenSize(c.screen > 0 ? c.screen : 1000, c.screen > 0 ? c.screen : 1000);
        ASSERT_TRUE(picture.prepare(path));
        const Rgb corrected = pixelAt(picture, picture.width() / 2, picture.height() / 2);
        EXPECT_EQ(corrected.r, table[reference.r]);
        EXPECT_EQ(corrected.b, table[reference.b]);
    }
}

TEST_F(PictureLoad, ColourSpacesAllEndAsRgb)
{
    const auto orange = [](unsigned, unsigned) { return Rgb { 240, 120, 20 }; };
    const struct {
        FixtureShape::Colour colour;
        bool greyResult;
    } cases[] = { { FixtureShape::Colour::Rgb, false }, { FixtureShape::Colour::Grey, true },
        { FixtureShape::Colour::Cmyk, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.colour));
        const std::string path
            = fixture("colour.jpg", { .width = 33, .height = 9, .colour = c.colour, .pixel = orange });
        Picture picture;
        picture.setCacheCapacity(0);
        ASSERT_TRUE(picture.prepare(path));
        const Rgb pixel = pixelAt(picture, 16, 4);
        // The grey fixture must end with three equal channels near 240; the other colour spaces
        // must keep the orange within 6 per channel.
        if (c.greyResult) {
            EXPECT_EQ(pixel.r, pixel.g);
            EXPECT_EQ(pixel.g, pixel.b);
            EXPECT_NEAR(pixel.r, 240, 3);
        } else {
            EXPECT_NEAR(pixel.r, 240, 6);
            EXPECT_NEAR(pixel.g, 120, 6);
            EXPECT_NEAR(pixel.b, 20, 6);
        }
    }
}

TEST_F(PictureLoad, TruncatedFileShowsItsUpperPart)
{
    // Red on top, noise below: the cut falls well inside the noisy part of the scan.
    const auto redThenNoise = [](unsigned x, unsigned y) {
        // The noise compresses badly, so most of the JPEG data belongs to rows below 64 and
        // halving the file cuts inside them.
        const unsigned noise = (x * 7919u + y * 104729u) * 2654435761u >> 24;
        return y < 64 ? Rgb { 220, 20, 20 }
                      : Rgb { std::uint8_t(noise), std::uint8_t(noise * 3), std::uint8_t(noise * 5) };
    };
    std::vector<std::uint8_t> bytes = test::makeJpeg({ .width = 64, .height = 256, .pixel = redThenNoise });
    bytes.resize(bytes.size() / 2);
    const std::string path = folder.file("cut.jpg");
    test::writeBytes(path, bytes);

    Picture picture;
    ASSERT_TRUE(picture.prepare(path));
    EXPECT_EQ(picture.width(), 64u);
    // The sizes are still those of the full 64 x 256 picture, even though the data stops partway
    // down.
    EXPECT_EQ(picture.height(), 256u);
    EXPECT_EQ(picture.fileSize(), bytes.size() + 2);
    const Rgb top = pixelAt(picture, 10, 5);
    // The top rows, fully present before the cut, keep their red.
    EXPECT_NEAR(top.r, 220, 6);
    EXPECT_NEAR(top.g, 20, 6);
}

TEST_F(PictureLoad, UnreadableFilesFailWithoutSizes)
{
    const std::string empty = folder.file("empty.jpg");
    test::writeBytes(empty, {});
    const std::string garbage = folder.file("garbage.jpg");
    test::writeBytes(garbage, std::vector<std::uint8_t>(500, 0x42));
    const std::string headerOnly = folder.file("header.jpg");
    test::writeBytes(headerOnly, { 0xFF, 0xD8, 0xFF });

    for (const std::string& path :
        { std::string(), folder.file("missing.jpg"), empty, garbage, headerOnly, folder.path().string() }) {
        SCOPED_TRACE(path);
        Picture picture;
        EXPECT_FALSE(picture.prepare(path));
        EXPECT_FALSE(picture.loaded());
        EXPECT_TRUE(picture.failed());
        EXPECT_FALSE(picture.pixels());
        EXPECT_EQ(picture.fileWidth(), 0u);
        EXPECT_EQ(picture.fileHeight(), 0u);
        EXPECT_FALSE(picture.isCached(path));
    }
}

TEST_F(PictureLoad, FileDateGoesThroughTheApplicationsFormatter)
{
    const std::string path = fixture("dated.jpg", { .width = 8, .height = 8 });
    Picture picture;
    // The formatter supplies only the day; the regex shows that Picture writes the time and the
    // surrounding words itself.
    picture.setDateFormatter([](const exif::DateTime& date) { return "Tag " + std::to_string(date.day); });
    ASSERT_TRUE(picture.prepare(path));
    EXPECT_TRUE(std::regex_match(picture.fileDateText(), std::regex("Tag [0-9]+ um [0-9]{2}:[0-9]{2} Uhr")))
        << picture.fileDateText();
}

TEST(JpegDecoder, RefusesProgressiveFilesWithEndlessScans)
{
    const std::vector<std::uint8_t> progressive
        = test::makeJpeg({ .width = 64, .height = 64, .progressive = true });
    // Repeat the last scan (from its SOS marker up to the end-of-image marker) many times.
    std::size_t lastScan = 0;
    // Finds the last 0xFF 0xDA start-of-scan marker; the assert below checks that one was found
    // past offset 0.
    for (std::size_t i = 0; i + 1 < progressive.size(); ++i) {
        if (progressive[i] == 0xFF && progressive[i + 1] == 0xDA)
            lastScan = i;
    }
    ASSERT_GT(lastScan, 0u);
    const std::vector<std::uint8_t> scan(
        progressive.begin() + static_cast<std::ptrdiff_t>(lastScan), progressive.end() - 2);
    const auto decode = [](const std::vector<std::uint8_t>& bytes) {
        SharedPixels spare;
        // The settings callback ignores its two arguments and returns defaults, so no scaling is
        // asked for.
        return decodeJpeg(
            bytes.data(), bytes.size(), [](unsigned, unsigned) { return DecoderSettings {}; }, spare);
    };
    // Unmodified, the progressive file decodes, so a failure below comes from the repeated scans
    // alone.
    ASSERT_TRUE(decode(progressive));

    for (const int repeats : { 10, 600 }) {
        SCOPED_TRACE(repeats);
        std::vector<std::uint8_t> bytes(progressive.begin(), progressive.end() - 2);
        for (int i = 0; i < repeats; ++i)
            bytes.insert(bytes.end(), scan.begin(), scan.end());
        bytes.insert(bytes.end(), { 0xFF, 0xD9 });
        // Ten extra scans still decode while six hundred are refused, which fits the expectation's
        // limit of 100.
        EXPECT_EQ(decode(bytes).has_value(), repeats < 100);
    }
}

TEST(JpegDecoder, SmallestPictureStaysOnePixelAtAnEighth)
{
    const std::vector<std::uint8_t> bytes = test::makeJpeg({ .width = 1, .height = 1 });
    SharedPixels spare;
    const auto decoded = decodeJpeg(
        bytes.data(), bytes.size(),
        [](unsigned, unsigned) { return DecoderSettings { .scaleDenominator = 8 }; }, spare);
    ASSERT_TRUE(decoded);
    // A 1 x 1 picture at 1/8 stays 1 x 1 rather than shrinking to nothing.
    EXPECT_EQ(decoded->width, 1u);
    EXPECT_EQ(decoded->height, 1u);
}

TEST(JpegDecoder, DenominatorsRoundDownToWhatTheRuleAllows)
{
    const unsigned expected[] = { 1, 1, 2, 2, 4, 4, 4, 4, 8, 8, 8, 8 };
    // The denominator is rounded down to 1, 2, 4 or 8, with 0 treated as 1 and anything from 8
    // upward, 1000 included, held at 8.
    for (unsigned d = 0; d < std::size(expected); ++d)
        EXPECT_EQ(supportedDenominator(d), expected[d]) << d;
    EXPECT_EQ(supportedDenominator(1000), 8u);
}

} // namespace
} // namespace orvan::picture
