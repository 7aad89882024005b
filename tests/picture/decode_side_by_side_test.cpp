/*
 * Checks that decodeSideBySide runs a per-file decode over a list and returns one optional result
 * per path, in list order. Each result must equal what a ThumbnailPicture with the same settings
 * gives when it prepares that file alone. Each result is then adopted into the strip picture,
 * which must report it as cached. An empty list must never call the decode.
 */
#include "jpeg_fixture.h"
#include "picture/decode_side_by_side.h"
#include "picture/thumbnail_picture.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvan::picture {
namespace {

constexpr int kApp1 = 0xE1;

// Every picture here gets the same reduction target, reduction while decoding and gamma, so the
// strip's separate decodes and each own decode are comparable.
void configure(ThumbnailPicture& picture)
{
    picture.setReductionTarget(40, 30);
    picture.setReduceWhenDecoding(true);
    picture.setGamma(150);
}

std::vector<std::uint8_t> bytesOf(const SharedPixels& pixels)
{
    return pixels ? std::vector<std::uint8_t>(pixels->data(), pixels->data() + pixels->size())
                  : std::vector<std::uint8_t>();
}

// Files of several kinds decoded side by side give, in their order, exactly what the strip's
// picture would have decoded itself one by one; the ones that fail give nothing.
TEST(DecodeSideBySide, GivesEachFileWhatItsOwnDecodeGivesInOrder)
{
    test::TempFolder folder;
    const std::vector<std::uint8_t> thumbnail = test::makeJpeg({ .width = 40, .height = 30 });
    std::vector<std::string> paths;
    std::vector<bool> decodable;
    // An empty byte vector writes no file, which is how "missing.jpg" stays absent on disk.
    const auto add = [&](const std::string& name, const std::vector<std::uint8_t>& bytes, bool good) {
        paths.push_back(folder.file(name));
        decodable.push_back(good);
        if (!bytes.empty())
            test::writeBytes(paths.back(), bytes);
    };
    // Widths 160, 168 and on up to 200 give every plain file a different size.
    for (unsigned i = 0; i < 6; ++i)
        add("plain" + std::to_string(i) + ".jpg", test::makeJpeg({ .width = 160 + 8 * i, .height = 120 }),
            true);
    // The embedded EXIF thumbnail is 40 by 30, the same as the reduction target set in configure.
    add("camera.jpg",
        test::makeJpeg({ .width = 320,
            .height = 240,
            .markers = { { kApp1, test::exifPayloadWithThumbnail(thumbnail) } } }),
        true);
    add("broken.jpg", { 0xFF, 0xD8, 0xFF, 0xD9 }, false);
    add("missing.jpg", {}, false);

    ThumbnailPicture strip;
    configure(strip);
    auto decoded
        = decodeSideBySide(paths, [&](const std::string& path) { return strip.decodeSeparately(path); });
    // Failed files still take a slot, so indices into decoded line up with paths.
    ASSERT_EQ(decoded.size(), paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        ASSERT_EQ(decoded[i].has_value(), decodable[i]);
        if (!decodable[i])
            continue;
        ThumbnailPicture own;
        configure(own);
        ASSERT_TRUE(own.prepare(paths[i]));
        EXPECT_EQ(decoded[i]->width, own.width());
        EXPECT_EQ(decoded[i]->height, own.height());
        EXPECT_EQ(decoded[i]->texts.first, own.informationTexts().first);
        EXPECT_EQ(bytesOf(decoded[i]->dib), bytesOf(own.pixels()));

        // adopt moves out of the optional, and decoded[i] is not read again afterwards.
        strip.adopt(paths[i], std::move(*decoded[i]));
        EXPECT_TRUE(strip.isCached(paths[i]));
    }
}

TEST(DecodeSideBySide, NoFilesNoWork)
{
    int calls = 0;
    EXPECT_TRUE(decodeSideBySide({}, [&](const std::string&) {
        ++calls;
        return std::optional<DecodedForDisplay>();
    }).empty());
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace orvan::picture
