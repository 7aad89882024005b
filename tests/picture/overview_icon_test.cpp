/*
 * Tests for turning a decoded display DIB into a fixed 80 x 80 icon and for stamping the transfer
 * badge onto it. The gradient thumbnail stores its own picture coordinates in each pixel's red and
 * green, so every icon pixel can be checked against the source pixel it must have come from.
 * Anything outside the thumbnail must be the given fill colour.
 */
#include "picture/overview_icon.h"

#include "picture/pixel_buffer.h"
#include "resources/artwork.h"

#include <QColor>

#include <gtest/gtest.h>

#include <set>

namespace orvan::picture {
namespace {

// A display DIB (bottom-up rows, blue-green-red) whose picture pixel (x, y) has red x, green y.
DecodedForDisplay gradientThumbnail(unsigned width, unsigned height)
{
    DecodedForDisplay decoded;
    decoded.width = width;
    decoded.height = height;
    // Rows are padded to dibRowBytes, so the buffer is row * height bytes and each row starts at a
    // multiple of row, not of 3 * width.
    const std::size_t row = dibRowBytes(width);
    decoded.dib = PixelBuffer::allocate(row * height);
    for (unsigned y = 0; y < height; ++y) {
        // Picture row y sits at stored row height - 1 - y because DIB rows run bottom-up; bytes go
        // blue, green, red, so blue is fixed at 200.
        std::uint8_t* line = decoded.dib->data() + (height - 1 - y) * row;
        for (unsigned x = 0; x < width; ++x) {
            line[3 * x] = 200;
            line[3 * x + 1] = static_cast<std::uint8_t>(y);
            line[3 * x + 2] = static_cast<std::uint8_t>(x);
        }
    }
    return decoded;
}

// Read as 0x00BBGGRR this is red 255, green 128, blue 0, the fill colour the checks below expect.
constexpr std::uint32_t kOrange = 0x0080FF; // 0x00BBGGRR

TEST(OverviewIcon, CentresTheThumbnailWithTheOddPixelOfMarginRightAndAtTheTop)
{
    struct Case {
        unsigned width, height;
        int left, top;
    };
    // Margins split with the extra pixel on the right and at the top: 61 x 37 leaves 19 columns, 9
    // left and 10 right, and 43 rows, 22 above and 21 below; 1 x 1 lands at left 39, top 40.
    const Case cases[] = {
        { 80, 80, 0, 0 },
        { 80, 60, 0, 10 },
        { 60, 80, 10, 0 },
        { 79, 79, 0, 1 },
        { 61, 37, 9, 22 },
        { 1, 1, 39, 40 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const QImage icon = overviewIcon(gradientThumbnail(c.width, c.height), kOrange);
        ASSERT_EQ(icon.size(), QSize(80, 80));
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 80; ++x) {
                const bool inside = x >= c.left && x < c.left + int(c.width) && y >= c.top
                    && y < c.top + int(c.height);
                // Inside the thumbnail the red and green channels give back the source
                // coordinates, so a one-pixel shift fails at once.
                const QColor expected = inside ? QColor(x - c.left, y - c.top, 200) : QColor(255, 128, 0);
                ASSERT_EQ(icon.pixelColor(x, y), expected) << "at " << x << ", " << y;
            }
        }
    }
}

TEST(OverviewIcon, LargerThumbnailIsCutAndNoPixelsGiveNoIcon)
{
    const QImage icon = overviewIcon(gradientThumbnail(90, 85), kOrange);
    ASSERT_EQ(icon.size(), QSize(80, 80));
    // Pixel 79, 79 carrying source coordinates 79, 79 shows that an oversized thumbnail is cut to
    // its top-left 80 x 80 rather than centred.
    EXPECT_EQ(icon.pixelColor(79, 79), QColor(79, 79, 200));

    DecodedForDisplay empty;
    EXPECT_TRUE(overviewIcon(empty, kOrange).isNull());
    DecodedForDisplay tooShort = gradientThumbnail(10, 10);
    tooShort.height = 20; // the buffer holds fewer rows than it claims
    EXPECT_TRUE(overviewIcon(tooShort, kOrange).isNull());
}

TEST(OverviewIcon, TransferBadgeIsTheGreyFramedOliveTickInTheBottomRightCorner)
{
    QImage icon = overviewIcon(gradientThumbnail(80, 80), kOrange);
    // The badge is drawn into icon itself, which is why icon is not const here.
    putTransferBadge(icon, resources::image(266));
    // Olive columns of the tick by row of the badge.
    const std::set<int> olive[12] = { {}, {}, {}, { 9 }, { 8, 9 }, { 3, 7, 8, 9 }, { 3, 4, 6, 7, 8 },
        { 3, 4, 5, 6, 7 }, { 4, 5, 6 }, { 5 }, {}, {} };
    // The badge fills the 12 x 12 square from 68, 68 to 79, 79: a one-pixel grey frame, olive tick
    // pixels taken from the table, white elsewhere.
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 12; ++column) {
            const bool border = row == 0 || row == 11 || column == 0 || column == 11;
            const QColor expected = border   ? QColor(192, 192, 192)
                : olive[row].contains(column) ? QColor(128, 128, 0)
                                              : QColor(255, 255, 255);
            ASSERT_EQ(icon.pixelColor(68 + column, 68 + row), expected) << "badge " << column << ", " << row;
        }
    }
    // The thumbnail beside the badge is untouched.
    EXPECT_EQ(icon.pixelColor(67, 79), QColor(67, 79, 200));
    EXPECT_EQ(icon.pixelColor(79, 67), QColor(79, 67, 200));
}

} // namespace
} // namespace orvan::picture
