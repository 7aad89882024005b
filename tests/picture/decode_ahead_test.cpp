/*
 * Checks that a decode requested from DecodeAhead and handed to a Picture through adopt gives the
 * same size, flags, texts and pixels as the Picture preparing the file itself. SetUp writes a
 * fresh 96 by 64 JPEG before each test. A result comes back from take only when both the path and
 * the DisplayDecodeSettings match the request, and only the first take of a result gets it.
 */
#include "jpeg_fixture.h"
#include "picture/decode_ahead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace orvan::picture {
namespace {

// Viewing settings applied the same way to the picture that decodes itself and to the one that
// adopts.
struct Look {
    int gamma = 100;
    unsigned target = 0; // reduction target, square; 0: no reduction while decoding
    int screen = 1000;
    bool smooth = false;
};

// Reduction while decoding is switched on exactly when target is non-zero, so a default Look
// decodes at full size.
void configure(Picture& picture, const Look& look)
{
    picture.setGamma(look.gamma);
    picture.setReductionTarget(look.target, look.target);
    picture.setReduceWhenDecoding(look.target > 0);
    picture.setSmoothing(look.smooth, look.smooth);
    picture.setScreenSize(look.screen, look.screen);
}

// Copies the pixel buffer so two pictures can be compared byte for byte, giving an empty vector
// when there are no pixels.
std::vector<std::uint8_t> bytesOf(const Picture& picture)
{
    const SharedPixels& pixels = picture.pixels();
    return pixels ? std::vector<std::uint8_t>(pixels->data(), pixels->data() + pixels->size())
                  : std::vector<std::uint8_t>();
}

class DecodeAheadTest : public testing::Test {
protected:
    void SetUp() override { test::writeBytes(path, test::makeJpeg({ .width = 96, .height = 64 })); }

    test::TempFolder folder;
    // Initialised after folder because members are built in declaration order; the file itself is
    // only written in SetUp.
    const std::string path = folder.file("next.jpg");
    DecodeAhead ahead;
};

TEST_F(DecodeAheadTest, ShowsExactlyWhatThePictureWouldHaveDecodedItself)
{
    const struct {
        const char* name;
        Look look;
    } cases[] = {
        { "full size", {} },
        { "reduced while decoding and to the screen", { .target = 24, .screen = 20 } },
        { "smoothed reduction", { .target = 24, .screen = 20, .smooth = true } },
        { "monitor gamma", { .gamma = 180, .target = 48, .screen = 40 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture own;
        configure(own, c.look);
        ASSERT_TRUE(own.prepare(path));
        // The fixture is 96 pixels wide, so a case is reduced exactly when its screen is below 96:
        // screen 20 gives a reduction, while the default screen of 1000 gives none.
        EXPECT_EQ(own.reduced(), c.look.screen < 96);

        Picture shown;
        configure(shown, c.look);
        // The same settings object is used for request and for take, which is what lets take find
        // the result.
        ahead.request(path, shown.displayDecodeSettings(), {});
        auto decoded = ahead.take(path, shown.displayDecodeSettings());
        ASSERT_TRUE(decoded.has_value());
        shown.adopt(path, std::move(*decoded));
        ASSERT_TRUE(shown.isCached(path));

        // prepare after adopt must rely on the adopted decode, so every property below has to
        // match the self-decoded picture.
        ASSERT_TRUE(shown.prepare(path));
        EXPECT_EQ(shown.width(), own.width());
        EXPECT_EQ(shown.height(), own.height());
        EXPECT_EQ(shown.decodedWidth(), own.decodedWidth());
        EXPECT_EQ(shown.reduced(), own.reduced());
        EXPECT_EQ(shown.fileSize(), own.fileSize());
        EXPECT_EQ(shown.informationTexts().first, own.informationTexts().first);
        EXPECT_EQ(bytesOf(shown), bytesOf(own));
    }
}

TEST_F(DecodeAheadTest, AdoptedDecodeNeedsNoFile)
{
    Picture picture;
    ahead.request(path, picture.displayDecodeSettings(), {});
    auto decoded = ahead.take(path, picture.displayDecodeSettings());
    ASSERT_TRUE(decoded.has_value());
    // Removing the file shows that prepare takes everything from the adopted decode rather than
    // reading the path again.
    std::filesystem::remove(path);
    picture.adopt(path, std::move(*decoded));
    EXPECT_TRUE(picture.prepare(path));
    EXPECT_EQ(picture.width(), 96u);
}

TEST_F(DecodeAheadTest, GivesNothingThatWasNotAskedForOrNoLongerHolds)
{
    const std::string broken = folder.file("broken.jpg");
    // A start-of-image marker followed straight by end-of-image, with no picture data in between,
    // so decoding fails.
    test::writeBytes(broken, { 0xFF, 0xD8, 0xFF, 0xD9 });
    DisplayDecodeSettings brighter;
    brighter.gamma = 180;
    const struct {
        const char* name;
        std::string asked;
        std::function<void()> between;
        std::string taken;
        DisplayDecodeSettings settings;
    } cases[] = {
        { "another file", path, {}, folder.file("other.jpg"), {} },
        { "other settings", path, {}, path, brighter },
        { "forgotten file", path, [&] { ahead.forget(path); }, path, {} },
        { "everything forgotten", path, [&] { ahead.forgetAll(); }, path, {} },
        { "a file that cannot be decoded", broken, {}, broken, {} },
    };
    // Each case requests one file, may then forget it, and takes with a mismatched path or
    // settings; forgetAll at the end keeps one case's result from reaching the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ahead.request(c.asked, {}, {});
        if (c.between)
            c.between();
        EXPECT_FALSE(ahead.take(c.taken, c.settings).has_value());
        ahead.forgetAll();
    }
}

TEST_F(DecodeAheadTest, AResultIsTakenOnce)
{
    ahead.request(path, {}, {});
    EXPECT_TRUE(ahead.take(path, {}).has_value());
    // The first take consumed the result, so the second finds nothing.
    EXPECT_FALSE(ahead.take(path, {}).has_value());
}

} // namespace
} // namespace orvan::picture
