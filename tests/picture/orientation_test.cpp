#include "exif/exif_reader.h"
#include "jpeg_fixture.h"
#include "picture/dib_conversion.h"
#include "picture/index_sheet.h"
#include "picture/lossless_rotation.h"
#include "picture/orientation.h"
#include "picture/picture.h"
#include "picture/picture_exif.h"
#include "picture/pixel_transform.h"
#include "picture/thumbnail_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace orvan::picture {
namespace {

using test::Rgb;
using Transform = OrientationTransform;

constexpr std::array<Transform, 8> kAll { Transform::Identity, Transform::Mirror, Transform::Turn180,
    Transform::Flip, Transform::Transpose, Transform::Turn90, Transform::Transverse, Transform::Turn270 };

// A picture that no turn or mirror maps onto itself: a 4 × 3 grid of 16-pixel blocks, each in a
// colour of its own, so a block lands on the same MCU whichever way the file is stored.
constexpr unsigned kBlock = 16;
constexpr std::array<Rgb, 12> kBlockColours { { { 230, 30, 30 }, { 30, 200, 40 }, { 40, 60, 220 },
    { 240, 220, 40 }, { 30, 210, 210 }, { 210, 40, 200 }, { 250, 250, 250 }, { 20, 20, 20 }, { 140, 90, 40 },
    { 250, 150, 40 }, { 120, 120, 120 }, { 120, 200, 120 } } };

test::FixtureShape uprightShape()
{
    return { .width = 4 * kBlock, .height = 3 * kBlock, .quality = 90, .pixel = [](unsigned x, unsigned y) {
                // A slope inside each block, so that the coding has more than flat colour to keep.
                const Rgb base = kBlockColours[(y / kBlock) * 4 + x / kBlock];
                const auto shade = [&](std::uint8_t c) {
                    return static_cast<std::uint8_t>(
                        std::clamp(int(c) - 16 + int(x % kBlock + y % kBlock), 0, 255));
                };
                return Rgb { shade(base.r), shade(base.g), shade(base.b) };
            } };
}

// A picture's display pixels as packed RGB, whatever layout it keeps them in.
struct Shown {
    std::vector<std::uint8_t> rgb;
    unsigned width = 0;
    unsigned height = 0;
};

Shown shownOf(const Picture& picture)
{
    const SharedPixels packed = dibToPacked(*picture.pixels(), picture.width(), picture.height());
    return { { packed->data(), packed->data() + packed->size() }, picture.width(), picture.height() };
}

// The largest difference of one colour byte; JPEG coding leaves a few steps between a picture and
// its losslessly turned copy, a wrong orientation dozens.
int largestDifference(const Shown& a, const Shown& b)
{
    int largest = 0;
    for (std::size_t i = 0; i < a.rgb.size() && i < b.rgb.size(); ++i)
        largest = std::max(largest, std::abs(int(a.rgb[i]) - int(b.rgb[i])));
    return largest;
}

constexpr int kJpegTolerance = 12;

// The same size and, within JPEG's tolerance, the same pixels.
void expectSamePicture(const Shown& shown, const Shown& expected)
{
    ASSERT_EQ(shown.width, expected.width);
    ASSERT_EQ(shown.height, expected.height);
    EXPECT_LE(largestDifference(shown, expected), kJpegTolerance);
}

class Orientation : public testing::Test {
protected:
    std::string stored(unsigned orientation)
    {
        const std::string path = folder.file("o" + std::to_string(orientation) + ".jpg");
        test::writeBytes(path, test::storedWithOrientation(uprightShape(), orientation));
        return path;
    }

    std::string upright()
    {
        const std::string path = folder.file("upright.jpg");
        test::writeBytes(path, test::makeJpeg(uprightShape()));
        return path;
    }

    test::TempFolder folder;
};

TEST(OrientationTransform, EachValueNamesItsTransformAndOthersMeanUpright)
{
    const struct {
        int value;
        Transform transform;
    } cases[] = { { 1, Transform::Identity }, { 2, Transform::Mirror }, { 3, Transform::Turn180 },
        { 4, Transform::Flip }, { 5, Transform::Transpose }, { 6, Transform::Turn90 },
        { 7, Transform::Transverse }, { 8, Transform::Turn270 }, { 0, Transform::Identity },
        { 9, Transform::Identity }, { -6, Transform::Identity }, { 65535, Transform::Identity } };
    for (const auto& c : cases)
        EXPECT_EQ(transformForOrientation(c.value), c.transform) << c.value;
}

// Pixels labelled a to f in a 3 × 2 picture, written as its rows.
std::string labelsAfter(Transform transform, Layout layout)
{
    const unsigned width = 3;
    const unsigned height = 2;
    SharedPixels grid = PixelBuffer::allocate(
        layout == Layout::Packed ? *packedBytes(width, height) : *dibBytes(width, height));
    const PixelRows<std::uint8_t> rows { grid->data(), width, height, layout };
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            std::fill_n(rows.row(y) + x * 3, 3, static_cast<std::uint8_t>('a' + y * width + x));
    const SharedPixels shown = transformPixels(*grid, width, height, layout, transform);
    const bool swapped = swapsSides(transform);
    const unsigned shownWidth = swapped ? height : width;
    const unsigned shownHeight = swapped ? width : height;
    const PixelRows<const std::uint8_t> out { shown->data(), shownWidth, shownHeight, layout };
    std::string text;
    for (unsigned y = 0; y < shownHeight; ++y) {
        text += y > 0 ? "/" : "";
        for (unsigned x = 0; x < shownWidth; ++x)
            text += static_cast<char>(out.row(y)[x * 3]);
        // Row padding of a display DIB is written too (zeros), never left as it was.
        for (std::size_t pad = shownWidth * 3; pad < out.stride(); ++pad)
            EXPECT_EQ(out.row(y)[pad], 0);
    }
    return text;
}

TEST(OrientationTransform, PixelsLandWhereTheTransformShowsThem)
{
    const struct {
        Transform transform;
        const char* rows;
    } cases[] = { { Transform::Identity, "abc/def" }, { Transform::Mirror, "cba/fed" },
        { Transform::Turn180, "fed/cba" }, { Transform::Flip, "def/abc" },
        { Transform::Transpose, "ad/be/cf" }, { Transform::Turn90, "da/eb/fc" },
        { Transform::Transverse, "fc/eb/da" }, { Transform::Turn270, "cf/be/ad" } };
    for (const Layout layout : { Layout::Packed, Layout::Dib }) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "transform " << static_cast<int>(c.transform)
                                            << (layout == Layout::Dib ? " in a DIB" : " packed"));
            EXPECT_EQ(labelsAfter(c.transform, layout), c.rows);
        }
    }
}

TEST(OrientationTransform, CombinedDoesTheFirstThenTheSecond)
{
    const unsigned width = 5;
    const unsigned height = 3;
    SharedPixels grid = PixelBuffer::allocate(*packedBytes(width, height));
    for (std::size_t i = 0; i < grid->size(); ++i)
        grid->data()[i] = static_cast<std::uint8_t>(i);
    for (const Transform first : kAll) {
        const SharedPixels once = transformPixels(*grid, width, height, Layout::Packed, first);
        const unsigned onceWidth = swapsSides(first) ? height : width;
        const unsigned onceHeight = swapsSides(first) ? width : height;
        for (const Transform then : kAll) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(first) << " then " << static_cast<int>(then));
            const SharedPixels twice = transformPixels(*once, onceWidth, onceHeight, Layout::Packed, then);
            const SharedPixels direct
                = transformPixels(*grid, width, height, Layout::Packed, combined(first, then));
            ASSERT_EQ(twice->size(), direct->size());
            EXPECT_TRUE(std::equal(twice->data(), twice->data() + twice->size(), direct->data()));
        }
    }
}

TEST_F(Orientation, EveryOrientationIsShownAsTheUprightPicture)
{
    Picture reference;
    ASSERT_TRUE(reference.prepare(upright()));
    const Shown expected = shownOf(reference);
    // A screen narrower than it is high: reducing by the stored sides would overshoot it. The
    // decoder halves the picture, the screen reduction takes it to three quarters of that.
    const auto reducedToScreen = [](Picture& picture) {
        picture.setScreenSize(24, 4 * kBlock);
        picture.setReductionTarget(24, 4 * kBlock);
        picture.setReduceWhenDecoding(true);
        picture.setSmoothing(true, false);
    };
    Picture reducedReference;
    reducedToScreen(reducedReference);
    ASSERT_TRUE(reducedReference.prepare(upright()));
    const Shown expectedReduced = shownOf(reducedReference);
    ASSERT_EQ(expectedReduced.width, 24u);

    for (unsigned orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(testing::Message() << "orientation " << orientation);
        const std::string path = stored(orientation);

        Picture picture;
        ASSERT_TRUE(picture.prepare(path));
        expectSamePicture(shownOf(picture), expected);

        Picture reduced;
        reducedToScreen(reduced);
        ASSERT_TRUE(reduced.prepare(path));
        expectSamePicture(shownOf(reduced), expectedReduced);
    }
}

TEST_F(Orientation, PanoramaStoredOnItsSideIsReducedAsShown)
{
    // A 4 : 1 panorama shown across a wide, low screen: reduced to the screen's height, its width
    // scrolls. Judged by the stored sides it would fit and be shown standing.
    const std::string path = folder.file("panorama.jpg");
    test::writeBytes(path, test::storedWithOrientation({ .width = 192, .height = 48 }, 6));
    Picture picture;
    picture.setScreenSize(64, 32);
    picture.setReductionTarget(64, 32);
    picture.setReduceWhenDecoding(true);
    ASSERT_TRUE(picture.prepare(path));
    EXPECT_TRUE(picture.isPanorama());
    EXPECT_EQ(picture.width(), 128u);
    EXPECT_EQ(picture.height(), 32u);
}

TEST_F(Orientation, LosslessSaveWritesTheShownPictureTurnedUpright)
{
    Picture reference;
    ASSERT_TRUE(reference.prepare(upright()));
    const Shown uprightShown = shownOf(reference);
    SharedPixels uprightPacked = PixelBuffer::allocate(uprightShown.rgb.size());
    std::copy(uprightShown.rgb.begin(), uprightShown.rgb.end(), uprightPacked->data());
    const SharedPixels right = transformPixels(
        *uprightPacked, uprightShown.width, uprightShown.height, Layout::Packed, Transform::Turn90);
    const Shown expected { { right->data(), right->data() + right->size() }, uprightShown.height,
        uprightShown.width };

    for (unsigned orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(testing::Message() << "orientation " << orientation);
        const auto written = saveLosslessRotation(stored(orientation), LosslessTurn::Right);
        ASSERT_TRUE(written);
        const std::vector<std::uint8_t> file = test::readBytes(*written);
        EXPECT_EQ(storedOrientation(file), 1);
        exif::ExifReader exif(file, {}, {});
        ASSERT_TRUE(exif.ReadSummary());
        EXPECT_EQ(exif.PixelWidth(), expected.width);
        EXPECT_EQ(exif.PixelHeight(), expected.height);

        // The pixels themselves are upright: no reader has to turn them.
        Picture saved;
        saved.setUpright(false);
        ASSERT_TRUE(saved.prepare(*written));
        const Shown shown = shownOf(saved);
        expectSamePicture(shown, expected);
    }
}

TEST_F(Orientation, StoredOrderStaysWhenAskedFor)
{
    Picture picture;
    picture.setUpright(false);
    ASSERT_TRUE(picture.prepare(stored(6)));
    EXPECT_EQ(picture.width(), 3 * kBlock);
    EXPECT_EQ(picture.height(), 4 * kBlock);
    const Shown shown = shownOf(picture);
    // Stored turned left: the upright top-right block lies top-left.
    const Rgb corner = kBlockColours[3];
    EXPECT_NEAR(shown.rgb[0], corner.r, kJpegTolerance);
    EXPECT_NEAR(shown.rgb[1], corner.g, kJpegTolerance);
    EXPECT_NEAR(shown.rgb[2], corner.b, kJpegTolerance);

    // Pixels written in the stored order keep the orientation that turns them.
    const std::string copy = folder.file("copy.jpg");
    const SharedPixels packed = dibToPacked(*picture.pixels(), picture.width(), picture.height());
    ASSERT_TRUE(picture.encode(copy, packed->data(), picture.width(), picture.height(), 90));
    EXPECT_EQ(storedOrientation(test::readBytes(copy)), 6);
}

TEST_F(Orientation, EmbeddedThumbnailIsTurnedWithThePicture)
{
    // The camera stores the thumbnail sideways like the picture, in IFD1 without a tag of its own.
    const auto camera = [&](const std::string& name, unsigned orientation) {
        const std::string path = folder.file(name);
        const bool sideways = orientation >= 5;
        test::writeBytes(path,
            test::makeJpeg({ .width = (sideways ? 3 : 4) * kBlock * 4,
                .height = (sideways ? 4 : 3) * kBlock * 4,
                .quality = 30,
                .markers = { { 0xE1,
                    test::exifPayloadWithThumbnail(
                        test::storedWithOrientation(uprightShape(), orientation), orientation) } } }));
        ThumbnailPicture thumbnail;
        thumbnail.setReductionTarget(1000, 1000);
        EXPECT_TRUE(thumbnail.prepare(path));
        return shownOf(thumbnail);
    };
    const Shown expected = camera("upright.jpg", 1);
    ASSERT_EQ(expected.width, 4 * kBlock);
    const Shown shown = camera("sideways.jpg", 8);
    expectSamePicture(shown, expected);
}

// The strip and the overview decode on other threads, each file in a picture of its own made from
// the settings of theirs.
TEST_F(Orientation, DecodesMadeElsewhereAreUprightToo)
{
    ThumbnailPicture thumbnails;
    thumbnails.setReductionTarget(80, 80);
    thumbnails.setReduceWhenDecoding(true);
    const auto shownOfDecode = [](const DecodedForDisplay& decoded) {
        const SharedPixels packed = dibToPacked(*decoded.dib, decoded.width, decoded.height);
        return Shown { { packed->data(), packed->data() + packed->size() }, decoded.width, decoded.height };
    };
    const auto reference = thumbnails.decodeSeparately(upright());
    ASSERT_TRUE(reference);
    const Shown expected = shownOfDecode(*reference);
    for (const unsigned orientation : { 2u, 6u, 7u }) {
        SCOPED_TRACE(orientation);
        const auto decoded = thumbnails.decodeSeparately(stored(orientation));
        ASSERT_TRUE(decoded);
        const Shown shown = shownOfDecode(*decoded);
        expectSamePicture(shown, expected);
    }
}

TEST_F(Orientation, InformationTextStatesTheShownSize)
{
    for (unsigned orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        ThumbnailPicture thumbnail;
        ASSERT_TRUE(thumbnail.prepare(stored(orientation)));
        const std::string tooltip = thumbnail.informationTexts().first;
        EXPECT_NE(tooltip.find("Bildgröße:    64x48 Bildpunkte"), std::string::npos) << tooltip;
    }
}

TEST_F(Orientation, IndexCellHoldsThePictureUpright)
{
    // A cell that the upright picture fills by its width, the stored one by its height.
    IndexLayout layout;
    layout.cellWidth = 2 * kBlock;
    layout.cellHeight = 40;
    const auto packedShown = [](const DecodedPicture& cell) {
        return Shown { { cell.pixels->data(), cell.pixels->data() + cell.pixels->size() }, cell.width,
            cell.height };
    };
    const auto reference = IndexSheet::thumbnail(upright(), layout);
    ASSERT_TRUE(reference);
    ASSERT_EQ(reference->width, 2 * kBlock);
    const Shown expected = packedShown(*reference);
    for (const unsigned orientation : { 5u, 6u }) {
        SCOPED_TRACE(orientation);
        const auto cell = IndexSheet::thumbnail(stored(orientation), layout);
        ASSERT_TRUE(cell);
        expectSamePicture(packedShown(*cell), expected);
    }
}

} // namespace
} // namespace orvan::picture
