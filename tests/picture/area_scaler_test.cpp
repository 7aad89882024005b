/*
 * Checks AreaScaler, which resizes 24-bit pixels by a ScaleRatio through area averaging, and
 * ExactDivider, whose results are checked up to the largest area sum. weightTable gives for each
 * destination pixel the run of source pixels it overlaps and the share of each, and scale uses
 * these tables on both axes and updates the width and height it is passed. The tests compare
 * tables and single rows with worked values and check that an unchanged or unusable size hands
 * back the source buffer itself. Every layout variant is compared with referenceScale on random
 * pixels, DIB padding included.
 */
#include "picture/area_scaler.h"

#include <gtest/gtest.h>
#include <random>

namespace orvan::picture {
namespace {

using Variant = AreaScaler::Variant;

// A one-row packed picture of grey pixels with each value in all three channels, so any channel
// can be read as the result.
SharedPixels packedRow(std::initializer_list<std::uint8_t> greys)
{
    SharedPixels buffer = PixelBuffer::allocate(greys.size() * 3);
    std::size_t i = 0;
    for (std::uint8_t v : greys)
        for (int c = 0; c < 3; ++c)
            buffer->data()[i++] = v;
    return buffer;
}

TEST(AreaScaler, WeightTablesShareExactFootprints)
{
    using Entries = std::vector<AreaScaler::AxisEntry>;
    const auto expectTable = [](unsigned n, unsigned m, const Entries& expected) {
        SCOPED_TRACE(testing::Message() << n << " -> " << m);
        const Entries table = AreaScaler::weightTable(n, m);
        ASSERT_EQ(table.size(), expected.size());
        for (std::size_t j = 0; j < table.size(); ++j) {
            EXPECT_EQ(table[j].first, expected[j].first) << j;
            EXPECT_EQ(table[j].last, expected[j].last) << j;
            EXPECT_EQ(table[j].weights, expected[j].weights) << j;
        }
    };
    // On a common scale source pixel i spans [3i, 3i + 3) and destination j spans [5j, 5j + 5).
    // Destination 1 covers [5, 10): 1 of source 1, all 3 of source 2 and 1 of source 3. Each
    // destination's weights add up to the source count, 5.
    expectTable(5, 3, { { 0, 1, { 3, 2 } }, { 1, 3, { 1, 3, 1 } }, { 3, 4, { 2, 3 } } });
    // When enlarging 3 to 5, destination 1 covers [3, 6) against source spans of 5, so it takes 2
    // of source 0 and 1 of source 1.
    expectTable(
        3, 5, { { 0, 0, { 3 } }, { 0, 1, { 2, 1 } }, { 1, 1, { 3 } }, { 1, 2, { 1, 2 } }, { 2, 2, { 3 } } });
}

TEST(AreaScaler, ReducesRowsToTruncatedAverages)
{
    const struct {
        std::initializer_list<std::uint8_t> row;
        ScaleRatio ratio;
        std::vector<std::uint8_t> expected;
    } cases[] = {
        { { 0, 100, 200, 255 }, { 1, 2 }, { 50, 227 } },
        { { 10, 20, 30, 40, 50 }, { 3, 5 }, { 14, 30, 46 } },
        // Enlarging repeats a source pixel where a destination pixel lies inside it.
        { { 0, 90, 30 }, { 5, 3 }, { 0, 30, 90, 50, 30 } },
    };
    // A ratio of 1/2 halves the width, and (200 + 255) / 2 = 227.5 truncates to 227. With 3/5 the
    // first pixel is (10 × 3 + 20 × 2) / 5 = 14. Enlarging by 5/3 gives (90 × 1 + 30 × 2) / 3 = 50
    // for the fourth pixel.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.size());
        SharedPixels source = packedRow(c.row);
        unsigned width = static_cast<unsigned>(c.row.size());
        unsigned height = 1;
        SharedPixels result = AreaScaler::scale(Variant::PackedToPacked, source, width, height, c.ratio);
        // A changed size must give a new buffer, and scale sets width and height to the new size.
        ASSERT_NE(result, source);
        ASSERT_EQ(width, c.expected.size());
        EXPECT_EQ(height, 1u);
        for (unsigned x = 0; x < width; ++x)
            EXPECT_EQ(result->data()[x * 3], c.expected[x]) << x;
    }
}

TEST(AreaScaler, GivesTheSourceBackWhenNothingChanges)
{
    const struct {
        unsigned width;
        unsigned height;
        ScaleRatio ratio;
    } cases[] = { { 4, 4, { 3, 3 } }, { 4, 4, { 1, 0 } }, { 1, 1, { 1, 8 } } };
    // 3/3 keeps the size, 1/0 has a zero denominator, and 1/8 of a single pixel would leave no
    // pixel. Each of these must return the very same buffer and leave width and height alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
            << c.width << "x" << c.height << " by " << c.ratio.numerator << "/" << c.ratio.denominator);
        SharedPixels source = PixelBuffer::allocate(std::size_t { c.width } * c.height * 3);
        unsigned width = c.width;
        unsigned height = c.height;
        EXPECT_EQ(AreaScaler::scale(Variant::PackedToDib, source, width, height, c.ratio), source);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

// Straight from the definition: per source row divide by the source width, then per column by
// the source height, both truncating.
std::vector<std::uint8_t> referenceScale(
    const std::vector<std::uint8_t>& plane, unsigned sw, unsigned sh, unsigned dw, unsigned dh)
{
    // The weights of a horizontal entry add up to sw and those of a vertical entry to sh, so the
    // two divisions below give averages.
    const auto horizontal = AreaScaler::weightTable(sw, dw);
    const auto vertical = AreaScaler::weightTable(sh, dh);
    std::vector<std::uint8_t> out(std::size_t { dw } * dh);
    for (unsigned j = 0; j < dh; ++j) {
        for (unsigned i = 0; i < dw; ++i) {
            std::uint32_t sum = 0;
            for (unsigned r = vertical[j].first; r <= vertical[j].last; ++r) {
                std::uint32_t rowSum = 0;
                for (unsigned c = horizontal[i].first; c <= horizontal[i].last; ++c)
                    rowSum
                        += horizontal[i].weights[c - horizontal[i].first] * plane[std::size_t { r } * sw + c];
                // The row sum is divided by the source width before the vertical weights apply, so
                // the expected values carry both truncations, and the scaler must truncate at the
                // same two points to match.
                sum += vertical[j].weights[r - vertical[j].first] * (rowSum / sw);
            }
            out[std::size_t { j } * dw + i] = static_cast<std::uint8_t>(sum / sh);
        }
    }
    return out;
}

TEST(AreaScaler, MatchesTheDefinitionInEveryLayout)
{
    // A fixed seed makes the random pixels, and any failure, repeat from run to run.
    std::mt19937 random(7);
    const struct {
        unsigned width;
        unsigned height;
        ScaleRatio ratio;
    } cases[] = { { 37, 23, { 1, 3 } }, { 101, 17, { 5, 7 } }, { 9, 13, { 7, 3 } }, { 64, 48, { 19, 64 } },
        { 255, 3, { 2, 1 } }, { 4, 1, { 1, 2 } } };
    for (const auto& c : cases) {
        for (const Variant variant : { Variant::PackedToDib, Variant::DibToDib, Variant::PackedToPacked }) {
            SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " variant " << int(variant));
            // Only DibToDib reads DIB input, and only PackedToPacked writes packed output.
            const Layout in = variant == Variant::DibToDib ? Layout::Dib : Layout::Packed;
            const Layout out = variant == Variant::PackedToPacked ? Layout::Packed : Layout::Dib;
            SharedPixels source = PixelBuffer::allocate(rowBytes(in, c.width) * c.height);
            std::vector<std::vector<std::uint8_t>> planes(3, std::vector<std::uint8_t>(c.width * c.height));
            const PixelRows<std::uint8_t> rows { source->data(), c.width, c.height, in };
            for (unsigned y = 0; y < c.height; ++y)
                for (unsigned x = 0; x < c.width * 3; ++x) {
                    const auto v = static_cast<std::uint8_t>(random());
                    rows.row(y)[x] = v;
                    // Byte x of a row belongs to channel x % 3 of pixel x / 3, and planes keep the
                    // channels in the input's storage order.
                    planes[x % 3][y * c.width + x / 3] = v;
                }
            unsigned width = c.width;
            unsigned height = c.height;
            SharedPixels result = AreaScaler::scale(variant, source, width, height, c.ratio);
            ASSERT_TRUE(result);
            ASSERT_EQ(result->size(), rowBytes(out, width) * height);
            const PixelRows<const std::uint8_t> scaled { result->data(), width, height, out };
            for (int plane = 0; plane < 3; ++plane) {
                const auto expected = referenceScale(planes[plane], c.width, c.height, width, height);
                // When input and output order their channels differently, input channel 0 lands at
                // output offset 2 and the other way round.
                const int at = swapsRedBlue(in, out) ? 2 - plane : plane;
                for (unsigned y = 0; y < height; ++y)
                    for (unsigned x = 0; x < width; ++x)
                        ASSERT_EQ(scaled.row(y)[x * 3 + at], expected[y * width + x])
                            << "plane " << plane << " at " << x << "," << y;
            }
            // DIB rows are padded past width × 3 bytes, and the padding must be zero.
            if (out == Layout::Dib) {
                for (unsigned y = 0; y < height; ++y)
                    for (std::size_t p = width * 3; p < rowBytes(out, width); ++p)
                        EXPECT_EQ(scaled.row(y)[p], 0) << "padding";
            }
        }
    }
}

TEST(ExactDivider, AgreesWithDivisionUpToTheLargestAreaSum)
{
    for (std::uint32_t divisor :
        { 1u, 2u, 3u, 7u, 255u, 1000u, 1620u, 3000u, 4095u, 6000u, 65535u, 8388607u }) {
        const ExactDivider divide(divisor);
        // 255 times the divisor is the largest sum checked; for 8388607 it is 2139094785, which
        // still fits in 32 bits.
        const std::uint32_t largest = 255 * divisor;
        // Numerators around the divisor, around the largest sum, and one in the middle of the
        // range.
        for (std::uint32_t n :
            { 0u, 1u, divisor - 1, divisor, divisor + 1, largest - 1, largest, largest / 2 + 3 })
            ASSERT_EQ(divide(n), n / divisor) << n << " / " << divisor;
        // For divisors whose largest sum is at least 5000, each of the 5000 numerators up to and
        // including that sum is compared as well.
        for (std::uint32_t n = largest; n > largest - 5000 && n < largest + 1; --n)
            ASSERT_EQ(divide(n), n / divisor) << n << " / " << divisor;
    }
}

} // namespace
} // namespace orvan::picture
