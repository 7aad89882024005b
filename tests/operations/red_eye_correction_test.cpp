/*
 * Checks correctRedEye on pixel rows held in memory. Block builds a uniformly filled picture in
 * DIB or packed layout and hides the channel order, so every case is written in red, green, blue.
 * The cases fix which pixels count as red at a given intensity and that a corrected pixel's red
 * becomes the mean of its green and blue. Selections one pixel wide or high, empty, inverted or
 * reaching outside the picture return Invalid with no byte changed. More than one pixel in a
 * hundred must be red, and only the ellipse inscribed in the selection changes, up to a 6000 ×
 * 4000 picture.
 */
#include "operations/red_eye_correction.h"

#include "picture/pixel_buffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvan::operations {
namespace {

using picture::Layout;

struct Rgb {
    int r;
    int g;
    int b;
    bool operator==(const Rgb&) const = default;
};

// A picture held in memory in either layout, addressed by top-down pixel coordinates.
class Block {
public:
    // bytes_ is declared before rows_, so the vector is sized before rows_ takes its data pointer,
    // and nothing resizes it afterwards.
    Block(unsigned width, unsigned height, Rgb fill, Layout layout = Layout::Dib)
        : bytes_(picture::rowBytes(layout, width) * height, 0)
        , rows_ { bytes_.data(), width, height, layout }
    {
        for (unsigned y = 0; y < height; ++y)
            for (unsigned x = 0; x < width; ++x)
                set(x, y, fill);
    }
    void set(unsigned x, unsigned y, Rgb c)
    {
        std::uint8_t* p = rows_.row(y) + x * 3;
        // DIB keeps blue, green, red and packed keeps red, green, blue, so red and blue trade
        // places between the two layouts.
        const bool dib = rows_.layout == Layout::Dib;
        p[dib ? 2 : 0] = std::uint8_t(c.r);
        p[1] = std::uint8_t(c.g);
        p[dib ? 0 : 2] = std::uint8_t(c.b);
    }
    Rgb at(unsigned x, unsigned y) const
    {
        const std::uint8_t* p = rows_.row(y) + x * 3;
        const bool dib = rows_.layout == Layout::Dib;
        return { p[dib ? 2 : 0], p[1], p[dib ? 0 : 2] };
    }
    // Selections are in pixel coordinates with right and bottom exclusive, as the outside test
    // further down relies on.
    RedEyeOutcome correct(RedEyeSelection s, int intensity) { return correctRedEye(rows_, s, intensity); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
    picture::PixelRows<std::uint8_t> rows_;
};

constexpr Rgb kGrey { 120, 120, 120 };
constexpr Rgb kRed { 200, 30, 30 };

TEST(RedEyeCorrection, PixelsCountAsRedByIntensity)
{
    struct Case {
        const char* name;
        int intensity;
        Rgb before;
        Rgb after;
    };
    // A corrected pixel's red becomes the mean of green and blue: (80 + 100) / 2 = 90 and (250 +
    // 50) / 2 = 150. An after-value equal to the before-value marks a pixel that does not count as
    // red.
    const Case cases[] = {
        { "red above green at 25", 25, { 200, 80, 100 }, { 90, 80, 100 } },
        { "too little red at 25", 25, { 150, 80, 100 }, { 150, 80, 100 } },
        { "the same pixel counts at 50", 50, { 150, 80, 100 }, { 90, 80, 100 } },
        { "red above blue alone", 25, { 120, 250, 50 }, { 150, 250, 50 } },
        { "equal products are not red", 25, { 100, 45, 200 }, { 100, 45, 200 } },
        { "intensity below the range acts as 1", -7, { 100, 20, 20 }, { 20, 20, 20 } },
        { "intensity above the range acts as 50", 999, { 100, 71, 71 }, { 100, 71, 71 } },
        { "at 50 just red", 50, { 102, 71, 71 }, { 71, 71, 71 } },
    };
    for (const Layout layout : { Layout::Dib, Layout::Packed }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (layout == Layout::Dib ? " (DIB)" : " (packed)"));
            // Every pixel alike, so the one-in-a-hundred rule only decides when nothing is red.
            Block block(5, 5, c.before, layout);
            // When after differs from before, the whole block is expected to be corrected;
            // otherwise no pixel is red and the outcome is TooFewRed.
            const bool red = !(c.before == c.after);
            EXPECT_EQ(block.correct({ 0, 0, 5, 5 }, c.intensity),
                red ? RedEyeOutcome::Changed : RedEyeOutcome::TooFewRed);
            EXPECT_EQ(block.at(2, 2), c.after);
        }
    }
}

TEST(RedEyeCorrection, SelectionsWithoutRoomForAnEyeChangeNothing)
{
    const RedEyeSelection cases[] = {
        { 3, 3, 4, 4 }, // 1 × 1
        { 3, 0, 4, 20 }, // 1 × 20
        { 0, 3, 20, 4 }, // 20 × 1
        { 5, 5, 5, 5 }, // empty
        { 9, 9, 2, 2 }, // inverted
        { -1, 0, 10, 10 }, // left of the picture
        { 0, 0, 21, 20 }, // past the right edge
        { 0, 0, 20, 21 }, // past the bottom
    };
    for (const RedEyeSelection& s : cases) {
        SCOPED_TRACE(testing::Message() << s.left << "," << s.top << "," << s.right << "," << s.bottom);
        // Every pixel is red, so only the check on the selection can stop the correction.
        Block block(20, 20, kRed);
        const auto before = block.bytes();
        // An Invalid outcome must leave every byte as it was, row padding included.
        EXPECT_EQ(block.correct(s, 50), RedEyeOutcome::Invalid);
        EXPECT_EQ(block.bytes(), before);
    }
}

TEST(RedEyeCorrection, MoreThanOneInAHundredPixelsMustBeRed)
{
    // 40 × 20 = 800 pixels: 8 red ones are exactly one in a hundred and change nothing.
    for (const int red : { 1, 8, 9, 30 }) {
        SCOPED_TRACE(red);
        // A 60 × 40 grey picture; the selection below is 40 × 20 with its centre at (30, 20).
        Block block(60, 40, kGrey);
        for (int i = 0; i < red; ++i)
            block.set(20 + i % 10, 18 + i / 10, kRed); // around the centre, inside the ellipse
        const auto before = block.bytes();
        const auto outcome = block.correct({ 10, 10, 50, 30 }, 25);
        // Up to 8 red pixels make at most one in a hundred. From 9 on they are corrected to (30,
        // 30, 30), the mean of green and blue, while the grey corner stays as it was.
        if (red <= 8) {
            EXPECT_EQ(outcome, RedEyeOutcome::TooFewRed);
            EXPECT_EQ(block.bytes(), before);
        } else {
            EXPECT_EQ(outcome, RedEyeOutcome::Changed);
            EXPECT_EQ(block.at(20, 18), (Rgb { 30, 30, 30 }));
            EXPECT_EQ(block.at(10, 10), kGrey);
        }
    }
}

TEST(RedEyeCorrection, OnlyTheInscribedEllipseChanges)
{
    // Off-centre selections of even and odd width and height, plus one that covers the whole
    // picture.
    const RedEyeSelection cases[]
        = { { 5, 5, 45, 25 }, { 4, 6, 41, 27 }, { 10, 3, 17, 32 }, { 0, 0, 50, 40 } };
    for (const RedEyeSelection& s : cases) {
        SCOPED_TRACE(testing::Message() << s.left << "," << s.top << "," << s.right << "," << s.bottom);
        Block block(50, 40, kRed);
        ASSERT_EQ(block.correct(s, 25), RedEyeOutcome::Changed);
        const Rgb corrected { 30, 30, 30 };
        // Integer centre of the selection: for { 5, 5, 45, 25 } it is (25, 15).
        const int cx = (s.left + s.right) / 2;
        const int cy = (s.top + s.bottom) / 2;
        // The corners of the rectangle stay; its middle row reaches from edge to edge, its middle
        // column from the second row (the top row's span is empty for an even width) to the bottom.
        for (const auto& [x, y] : { std::pair { s.left, s.top }, { s.right - 1, s.top },
                 { s.left, s.bottom - 1 }, { s.right - 1, s.bottom - 1 } })
            EXPECT_EQ(block.at(x, y), kRed) << x << "," << y;
        for (const auto& [x, y] :
            { std::pair { s.left, cy }, { s.right - 1, cy }, { cx, s.top + 1 }, { cx, s.bottom - 1 } })
            EXPECT_EQ(block.at(x, y), corrected) << x << "," << y;
        // Nothing outside the rectangle.
        for (unsigned y = 0; y < 40; ++y) {
            for (unsigned x = 0; x < 50; ++x) {
                const bool outside
                    = int(x) < s.left || int(x) >= s.right || int(y) < s.top || int(y) >= s.bottom;
                if (outside) {
                    ASSERT_EQ(block.at(x, y), kRed) << x << "," << y;
                }
            }
        }
    }
}

TEST(RedEyeCorrection, AWholeTwentyFourMegapixelPictureIsOneEllipse)
{
    // Half axes of 3000 and 2000 around the centre (3000, 2000).
    const unsigned width = 6000;
    const unsigned height = 4000;
    Block block(width, height, kRed);
    ASSERT_EQ(block.correct({ 0, 0, int(width), int(height) }, 25), RedEyeOutcome::Changed);
    const Rgb corrected { 30, 30, 30 };
    EXPECT_EQ(block.at(0, 0), kRed);
    EXPECT_EQ(block.at(width - 1, height - 1), kRed);
    EXPECT_EQ(block.at(0, height / 2), corrected);
    EXPECT_EQ(block.at(width - 1, height / 2), corrected);
    EXPECT_EQ(block.at(width / 2, 1), corrected);
    // Along the diagonal: 0.71 of both half axes lies outside the ellipse, 0.70 inside.
    EXPECT_EQ(block.at(width / 2 - 2130, height / 2 - 1420), kRed);
    EXPECT_EQ(block.at(width / 2 - 2100, height / 2 - 1400), corrected);
}

} // namespace
} // namespace orvan::operations
