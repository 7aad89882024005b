/*
 * Checks packed-to-DIB conversion, nearest-neighbour scaling, and DIB turns and mirrors against
 * pictures whose bytes number their own pixels. A packed buffer has three bytes per pixel, top row
 * first. A DIB reverses the byte order to blue, green and red, stores the bottom row first and
 * pads each row to a multiple of four bytes.
 */
#include "picture/dib_conversion.h"
#include "picture/dib_transform.h"
#include "picture/nearest_scaler.h"
#include "picture/pixel_rows.h"

#include <gtest/gtest.h>
#include <vector>

namespace orvan::picture {
namespace {

// A packed picture whose pixel (x, y) holds (x, y, 7).
SharedPixels numberedPacked(unsigned width, unsigned height)
{
    // Coordinates are stored as single bytes, so the pictures in these tests stay under 256 pixels
    // a side.
    SharedPixels buffer = PixelBuffer::allocate(std::size_t { width } * height * 3);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x) {
            std::uint8_t* p = buffer->data() + (std::size_t { y } * width + x) * 3;
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = 7;
        }
    return buffer;
}

std::vector<std::uint8_t> bytesOf(const PixelBuffer& buffer)
{
    return { buffer.data(), buffer.data() + buffer.size() };
}

TEST(DibLayout, RowsArePaddedBottomUpAndBgr)
{
    EXPECT_EQ(dibRowBytes(101), 304u); // 303 data bytes and one padding byte
    // One pixel is 3 bytes, rounded up to 4; four pixels are exactly 12 bytes and need no padding.
    EXPECT_EQ(dibRowBytes(1), 4u);
    EXPECT_EQ(dibRowBytes(4), 12u);

    const SharedPixels packed = numberedPacked(101, 3);
    const SharedPixels dib = packedToDib(*packed, 101, 3, nullptr);
    ASSERT_EQ(dib->size(), 304u * 3);
    // The first row in memory is the bottom row of the picture (y = 2).
    const std::uint8_t* bottom = dib->data();
    // Bytes are blue, green, red: blue is the constant 7, green is y = 2 and red is x = 0.
    EXPECT_EQ(bottom[0], 7);
    EXPECT_EQ(bottom[1], 2);
    EXPECT_EQ(bottom[2], 0);
    // The last pixel starts at byte 300; its red byte at 302 holds x = 100, and byte 303 is the
    // padding.
    EXPECT_EQ(bottom[100 * 3 + 2], 100);
    EXPECT_EQ(bottom[303], 0);
    // Converting back must undo both the row order and the byte order exactly.
    EXPECT_EQ(bytesOf(*dibToPacked(*dib, 101, 3)), bytesOf(*packed));
}

TEST(DibLayout, GammaPassesEveryColourByteButNotThePadding)
{
    SharedPixels packed = PixelBuffer::allocate(3);
    packed->data()[0] = 1;
    packed->data()[1] = 128;
    packed->data()[2] = 255;
    const SharedPixels dib = packedToDib(*packed, 1, 1, gammaTableFor(200));
    // Padding stays 0 while each colour byte goes through the table in reversed order: blue 255
    // stays 255, green 128 becomes 181 and red 1 becomes 16.
    EXPECT_EQ(bytesOf(*dib), (std::vector<std::uint8_t> { 255, 181, 16, 0 }));
}

TEST(NearestScaler, SamplesSourceColumnXTimesDenominatorOverNumerator)
{
    const SharedPixels packed = numberedPacked(10, 6);
    unsigned width = 10;
    unsigned height = 6;
    // At a scale of 1/3, width 10 gives 3 and height 6 gives 2, and output column x samples source
    // column x * 3, so x = 2 reads column 6.
    const SharedPixels dib = nearestToDib(*packed, width, height, { 1, 3 }, nullptr);
    ASSERT_EQ(width, 3u);
    ASSERT_EQ(height, 2u);
    const PixelRows<const std::uint8_t> rows { dib->data(), width, height, Layout::Dib };
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x) {
            EXPECT_EQ(rows.row(y)[x * 3 + 2], x * 3);
            EXPECT_EQ(rows.row(y)[x * 3 + 1], y * 3);
        }

    // A 1/8 reduction of a 1 by 1 picture still yields a buffer and leaves both sizes at 1.
    unsigned one = 1;
    unsigned alsoOne = 1;
    EXPECT_TRUE(nearestToDib(*numberedPacked(1, 1), one, alsoOne, { 1, 8 }, nullptr));
    EXPECT_EQ(one, 1u);
    EXPECT_EQ(alsoOne, 1u);
}

TEST(DibTransform, TurnsAndMirrorsComeBackToTheStart)
{
    const SharedPixels original = packedToDib(*numberedPacked(5, 3), 5, 3, nullptr);
    SharedPixels dib = original;
    unsigned width = 5;
    unsigned height = 3;
    // Each left turn swaps width and height, and four turns must restore the original bytes.
    for (int turn = 0; turn < 4; ++turn) {
        dib = rotateDibLeft(*dib, width, height);
        std::swap(width, height);
    }
    EXPECT_EQ(bytesOf(*dib), bytesOf(*original));

    // One left turn: column x, row y goes to column y, row width - 1 - x.
    const SharedPixels turned = rotateDibLeft(*original, 5, 3);
    const PixelRows<const std::uint8_t> rows { turned->data(), 3, 5, Layout::Dib };
    // Source (4, 1) lands at column 1, row 0 of the 3 by 5 result, so its red byte holds x = 4 and
    // its green byte y = 1.
    EXPECT_EQ(rows.row(5 - 1 - 4)[1 * 3 + 2], 4); // source (4, 1)
    EXPECT_EQ(rows.row(5 - 1 - 4)[1 * 3 + 1], 1);

    SharedPixels mirrored = packedToDib(*numberedPacked(5, 3), 5, 3, nullptr);
    mirrorDibHorizontally(*mirrored, 5, 3);
    // After a horizontal mirror, the first pixel in memory holds what was at x = 4, so its red
    // byte is 4.
    EXPECT_EQ(mirrored->data()[2], 4);
    // Mirroring both ways twice is the identity, so the bytes return to the original.
    mirrorDibVertically(*mirrored, 5, 3);
    mirrorDibHorizontally(*mirrored, 5, 3);
    mirrorDibVertically(*mirrored, 5, 3);
    EXPECT_EQ(bytesOf(*mirrored), bytesOf(*original));
}

} // namespace
} // namespace orvan::picture
