#include "operations/red_eye_edit.h"

#include "picture/pixel_rows.h"

#include <gtest/gtest.h>

#include <cstring>

namespace orvan::operations {
namespace {

constexpr unsigned kWidth = 30;
constexpr unsigned kHeight = 20;

// An unedited display DIB with a left eye red enough at any intensity and a right eye that only
// counts as red from intensity 50.
picture::SharedPixels twoEyes()
{
    auto dib = picture::PixelBuffer::allocate(*picture::dibBytes(kWidth, kHeight));
    std::memset(dib->data(), 0, dib->size());
    const picture::PixelRows<std::uint8_t> rows { dib->data(), kWidth, kHeight, picture::Layout::Dib };
    for (unsigned y = 0; y < kHeight; ++y) {
        for (unsigned x = 0; x < kWidth; ++x) {
            std::uint8_t* p = rows.row(y) + x * 3;
            const std::uint8_t red = x < 15 ? 200 : 150;
            p[0] = 100; // blue
            p[1] = 80; // green
            p[2] = red;
        }
    }
    return dib;
}

int redAt(const RedEyeEdit& edit, unsigned x, unsigned y)
{
    const picture::PixelRows<const std::uint8_t> rows { edit.working().data(), kWidth, kHeight,
        picture::Layout::Dib };
    return rows.row(y)[x * 3 + 2];
}

constexpr RedEyeSelection kLeftEye { 2, 2, 12, 18 };
constexpr RedEyeSelection kRightEye { 17, 2, 28, 18 };

TEST(RedEyeEdit, EveryRemovalStartsFromTheUneditedPixels)
{
    auto edit = RedEyeEdit::of(twoEyes(), kWidth, kHeight);
    ASSERT_TRUE(edit);
    EXPECT_FALSE(edit->differs());

    EXPECT_EQ(edit->remove(kRightEye, 50), RedEyeOutcome::Changed);
    EXPECT_EQ(redAt(*edit, 22, 10), 90);
    EXPECT_TRUE(edit->differs());
    // The same eye again at 25: the pixel no longer counts, and the earlier result is gone too.
    EXPECT_EQ(edit->remove(kRightEye, 25), RedEyeOutcome::TooFewRed);
    EXPECT_EQ(redAt(*edit, 22, 10), 150);
    EXPECT_FALSE(edit->differs());

    // Removals of different eyes add up; a thin selection neither corrects nor resets anything.
    EXPECT_EQ(edit->remove(kLeftEye, 25), RedEyeOutcome::Changed);
    EXPECT_EQ(edit->remove(kRightEye, 50), RedEyeOutcome::Changed);
    EXPECT_EQ(edit->remove({ 5, 5, 6, 15 }, 50), RedEyeOutcome::Invalid);
    EXPECT_EQ(redAt(*edit, 7, 10), 90);
    EXPECT_EQ(redAt(*edit, 22, 10), 90);
}

TEST(RedEyeEdit, ResetRestoresTheSelectionOrWithoutOneEverything)
{
    auto edit = RedEyeEdit::of(twoEyes(), kWidth, kHeight);
    ASSERT_TRUE(edit);
    ASSERT_EQ(edit->remove(kLeftEye, 50), RedEyeOutcome::Changed);
    ASSERT_EQ(edit->remove(kRightEye, 50), RedEyeOutcome::Changed);

    edit->resetArea(kRightEye);
    EXPECT_EQ(redAt(*edit, 22, 10), 150);
    EXPECT_EQ(redAt(*edit, 7, 10), 90);
    EXPECT_TRUE(edit->differs());

    for (const RedEyeSelection& unmarked : { RedEyeSelection {}, RedEyeSelection { 3, 3, 4, 9 } }) {
        ASSERT_EQ(edit->remove(kLeftEye, 50), RedEyeOutcome::Changed);
        edit->resetArea(unmarked);
        EXPECT_EQ(redAt(*edit, 7, 10), 200);
        EXPECT_FALSE(edit->differs());
    }
}

TEST(RedEyeEdit, NeedsPixelsOfTheStatedSize)
{
    EXPECT_FALSE(RedEyeEdit::of(nullptr, kWidth, kHeight));
    EXPECT_FALSE(RedEyeEdit::of(twoEyes(), kWidth, kHeight + 1));
    EXPECT_FALSE(RedEyeEdit::of(twoEyes(), 0, kHeight));
    EXPECT_TRUE(RedEyeEdit::of(twoEyes(), kWidth, kHeight));
}

} // namespace
} // namespace orvan::operations
