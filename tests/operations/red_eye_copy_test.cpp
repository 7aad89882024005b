/*
 * Checks saveRedEyeCopy, which writes a corrected picture beside its source after a RedEyeEdit has
 * changed it. Each test builds a 64 × 48 JPEG with a red disc and an EXIF APP1 block in a
 * temporary folder, loads it into a RedEyePicture and opens an edit on it. A removal then runs on
 * a selection, and the written copy is decoded again to compare pixels, EXIF bytes and the
 * folder's contents. Saving writes IMG_0042_redeye.jpg next to IMG_0042.JPG and reports Unchanged,
 * leaving an older copy alone, when nothing was removed. It fails without trace when a folder
 * holds the copy's name, and it writes sideways-stored pictures upright.
 */
#include "operations/red_eye_copy.h"

#include "exif/exif_reader.h"
#include "picture/jpeg_fixture.h"
#include "picture/picture_exif.h"
#include "picture/red_eye_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace orvan::operations {
namespace {

namespace fs = std::filesystem;
using namespace picture::test;

// A 24 × 24 selection centred on the eye: (20 + 44) / 2 = 32 and (12 + 36) / 2 = 24.
constexpr RedEyeSelection kEye { 20, 12, 44, 36 };

// A camera picture with a red eye at (32, 24) and an EXIF block, loaded for red-eye removal.
class RedEyeCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        FixtureShape shape = redDiscShape(64, 48, 32, 24, 9);
        // 0xE1 is the JPEG APP1 marker that carries EXIF; the same payload is searched for in the
        // written copy later.
        shape.markers.push_back({ 0xE1, exifPayload(true, 64, 48) });
        original_ = makeJpeg(shape);
        writeBytes(source_, original_);
        ASSERT_TRUE(picture_.prepare(source_.string()));
        edit_ = RedEyeEdit::of(picture_);
        ASSERT_TRUE(edit_);
    }

    // Red, green and blue of the decoded file at (x, y).
    static std::array<int, 3> decodedAt(const fs::path& path, unsigned x, unsigned y)
    {
        picture::RedEyePicture decoded;
        EXPECT_TRUE(decoded.prepare(path.string()));
        // The expectation above has already failed here; zeros are returned so that the caller's
        // checks fail too instead of reading missing pixels.
        if (!decoded.loaded())
            return {};
        const picture::PixelRows<const std::uint8_t> rows { decoded.pixels()->data(), decoded.width(),
            decoded.height(), picture::Layout::Dib };
        // Decoded pixels are stored blue, green, red, so the three bytes are reversed to return
        // red, green, blue.
        const std::uint8_t* p = rows.row(y) + x * 3;
        return { p[2], p[1], p[0] };
    }

    TempFolder folder_;
    fs::path source_ = folder_ / "IMG_0042.JPG";
    fs::path copy_ = folder_ / "IMG_0042_redeye.jpg";
    std::vector<std::uint8_t> original_;
    picture::RedEyePicture picture_;
    std::optional<RedEyeEdit> edit_;
};

TEST_F(RedEyeCopy, WritesTheCorrectedCopyWithTheSourcesMarkers)
{
    ASSERT_EQ(edit_->remove(kEye, 25), RedEyeOutcome::Changed);
    const RedEyeSaveResult saved = saveRedEyeCopy(picture_, *edit_);
    EXPECT_EQ(saved.status, RedEyeSaveStatus::Written);
    EXPECT_EQ(saved.path, copy_.string());

    // The centre of the eye after correction, where red must fall below 70.
    const auto [red, green, blue] = decodedAt(copy_, 32, 24);
    EXPECT_LT(red, 70) << "the eye is still red";
    EXPECT_NEAR(green, 35, 12);
    const auto skin = decodedAt(copy_, 4, 4);
    EXPECT_NEAR(skin[0], kSkin.r, 6);

    // The copy must contain the source's EXIF payload byte for byte, the source must keep its
    // bytes, and the folder must hold only the source and the copy.
    const auto written = readBytes(copy_);
    const auto exif = exifPayload(true, 64, 48);
    EXPECT_NE(std::search(written.begin(), written.end(), exif.begin(), exif.end()), written.end());
    EXPECT_EQ(readBytes(source_), original_);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 2);
}

TEST_F(RedEyeCopy, ReplacesAnOlderCopyButWritesNothingWithoutAChange)
{
    writeBytes(copy_, { 'o', 'l', 'd' });
    // A selection of skin alone finds too few red pixels, so there is no change to save.
    ASSERT_EQ(edit_->remove({ 0, 0, 8, 8 }, 25), RedEyeOutcome::TooFewRed); // skin only
    EXPECT_EQ(saveRedEyeCopy(picture_, *edit_).status, RedEyeSaveStatus::Unchanged);
    // With the outcome Unchanged, the older copy keeps its three bytes.
    EXPECT_EQ(readBytes(copy_), (std::vector<std::uint8_t> { 'o', 'l', 'd' }));

    ASSERT_EQ(edit_->remove(kEye, 25), RedEyeOutcome::Changed);
    EXPECT_EQ(saveRedEyeCopy(picture_, *edit_).status, RedEyeSaveStatus::Written);
    // A written JPEG of more than 100 bytes has replaced the three-byte older file.
    EXPECT_GT(readBytes(copy_).size(), 100u);
}

TEST_F(RedEyeCopy, AFolderInTheCopysPlaceIsAFailureAndLeavesNoTrace)
{
    ASSERT_EQ(edit_->remove(kEye, 25), RedEyeOutcome::Changed);
    // A folder takes the copy's name, so the copy cannot be written there.
    fs::create_directory(copy_);
    EXPECT_EQ(saveRedEyeCopy(picture_, *edit_).status, RedEyeSaveStatus::Failed);
    EXPECT_TRUE(fs::is_directory(copy_));
    EXPECT_EQ(readBytes(source_), original_);
    // Still two entries, the source and the folder, so no temporary file was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 2);
}

TEST_F(RedEyeCopy, SidewaysStoredPictureIsEditedAndWrittenUpright)
{
    // Upright 64 × 48 with the eye in the top-left quarter; the camera stored it turned left.
    const fs::path sideways = folder_ / "IMG_0043.JPG";
    writeBytes(sideways, storedWithOrientation(redDiscShape(64, 48, 16, 14, 7), 6));
    picture::RedEyePicture picture;
    ASSERT_TRUE(picture.prepare(sideways.string()));
    // prepare reports the upright size, so the selection and the decoded coordinates below are all
    // upright.
    ASSERT_EQ(picture.width(), 64u);
    ASSERT_EQ(picture.height(), 48u);
    std::optional<RedEyeEdit> edit = RedEyeEdit::of(picture);
    ASSERT_TRUE(edit);
    // A 24 × 24 selection around the eye at (16, 14) in upright coordinates.
    ASSERT_EQ(edit->remove({ 4, 2, 28, 26 }, 25), RedEyeOutcome::Changed);
    const RedEyeSaveResult saved = saveRedEyeCopy(picture, *edit);
    ASSERT_EQ(saved.status, RedEyeSaveStatus::Written);

    const auto written = readBytes(saved.path);
    // The copy is stored upright with orientation 1, and its EXIF pixel and frame sizes match the
    // upright 64 × 48.
    EXPECT_EQ(picture::storedOrientation(written), 1);
    exif::ExifReader exif(written, {}, {});
    ASSERT_TRUE(exif.ReadSummary());
    EXPECT_EQ(exif.PixelWidth(), 64u);
    EXPECT_EQ(exif.PixelHeight(), 48u);
    EXPECT_EQ(exif.FrameWidth(), 64u);
    EXPECT_EQ(exif.FrameHeight(), 48u);
    EXPECT_LT(decodedAt(saved.path, 16, 14)[0], 70) << "the eye is still red";
}

} // namespace
} // namespace orvan::operations
