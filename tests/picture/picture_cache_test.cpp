/*
 * Tests for the decoded-picture cache inside Picture: which paths survive least-recently-used
 * eviction, what a hit restores, how capacity changes behave, and how a turned picture is stored.
 * Six JPEG files of widths 8, 16, ... 48 let width() reveal which file a result came from. Each
 * case uses a fresh Picture, so no cache state carries over between cases.
 */
#include "jpeg_fixture.h"
#include "picture/picture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace orvan::picture {
namespace {

class PictureCache : public testing::Test {
protected:
    // Files 1..6, each a different size so that a hit can be told from a reload.
    void SetUp() override
    {
        for (unsigned n = 1; n <= 6; ++n) {
            paths.push_back(folder.file(std::to_string(n) + ".jpg"));
            // File n is 8 * n pixels wide, so paths[2] is 24 wide and paths[1] is 16 x 8.
            test::writeBytes(paths.back(), test::makeJpeg({ .width = 8 * n, .height = 8 }));
        }
    }

    test::TempFolder folder;
    std::vector<std::string> paths;
};

TEST_F(PictureCache, EvictsTheLeastRecentlyUsedPath)
{
    const struct {
        const char* name;
        std::vector<int> shown;
        std::vector<int> cached;
        std::vector<int> evicted;
    } cases[] = {
        { "1-2-3-4-1-5 evicts 2", { 1, 2, 3, 4, 1, 5 }, { 1, 3, 4, 5 }, { 2 } },
        { "five files then the first again decodes it again", { 1, 2, 3, 4, 5 }, { 2, 3, 4, 5 }, { 1 } },
        { "a repeated path is one entry", { 1, 1, 1, 2 }, { 1, 2 }, { 3 } },
    };
    // The expectations imply four entries by default: in the first case showing 1 again refreshes
    // it, so 5 pushes out 2, the oldest untouched entry; in the second, five distinct files push
    // out 1; in the third, file 3 was never shown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture;
        for (int n : c.shown)
            ASSERT_TRUE(picture.prepare(paths[n - 1]));
        for (int n : c.cached)
            EXPECT_TRUE(picture.isCached(paths[n - 1])) << n;
        for (int n : c.evicted)
            EXPECT_FALSE(picture.isCached(paths[n - 1])) << n;
    }
}

TEST_F(PictureCache, HitNeedsNoFileAndRestoresTheSizes)
{
    Picture picture;
    ASSERT_TRUE(picture.prepare(paths[2]));
    ASSERT_TRUE(picture.prepare(paths[0]));
    std::filesystem::remove(paths[2]);
    // The file was deleted, so success here can only come from the cache, and the 24-pixel width
    // confirms the sizes were restored with the entry.
    ASSERT_TRUE(picture.prepare(paths[2]));
    EXPECT_EQ(picture.width(), 24u);
    EXPECT_EQ(picture.decodedWidth(), 24u);

    picture.removeFromCache(paths[2]);
    // With the entry gone and the file deleted, nothing is left to load from.
    EXPECT_FALSE(picture.prepare(paths[2]));
}

TEST_F(PictureCache, CapacityZeroKeepsNothingAndAChangeEmptiesIt)
{
    Picture picture;
    picture.setCacheCapacity(0);
    ASSERT_TRUE(picture.prepare(paths[0]));
    // With capacity 0 prepare still succeeds; the decode is simply not kept.
    EXPECT_FALSE(picture.isCached(paths[0]));

    picture.setCacheCapacity(4);
    ASSERT_TRUE(picture.prepare(paths[0]));
    picture.setCacheCapacity(-1); // only stored
    // A negative value leaves the existing entry in place, while the change to 25 below drops it.
    EXPECT_TRUE(picture.isCached(paths[0]));
    picture.setCacheCapacity(25);
    EXPECT_FALSE(picture.isCached(paths[0]));
}

TEST_F(PictureCache, PathsAreKeptExactlyAsGiven)
{
    const std::string upper = folder.file("1.JPG");
    test::writeBytes(upper, test::makeJpeg({ .width = 40, .height = 8 }));
    Picture picture;
    ASSERT_TRUE(picture.prepare(paths[0]));
    ASSERT_TRUE(picture.prepare(upper));
    EXPECT_EQ(picture.width(), 40u);
    ASSERT_TRUE(picture.prepare(paths[0]));
    // Width 8 means the entry stored under the lower-case spelling is returned, not the 40-wide
    // picture stored under the upper-case one.
    EXPECT_EQ(picture.width(), 8u);
}

TEST_F(PictureCache, TurnedPictureStaysTurnedInTheCacheAndOwnsItsBuffer)
{
    Picture picture;
    ASSERT_TRUE(picture.prepare(paths[1])); // 16 x 8
    const SharedPixels before = picture.pixels();
    picture.rotateLeft();
    ASSERT_TRUE(picture.prepare(paths[0]));
    // Returning to paths[1] after another file is served from the cache, which kept the turned 8 x
    // 16 form and the rotation of -90.
    ASSERT_TRUE(picture.prepare(paths[1]));
    EXPECT_EQ(picture.width(), 8u);
    EXPECT_EQ(picture.height(), 16u);
    EXPECT_EQ(picture.rotation(), -90);
    // Compares the shared handles: the turned picture lives in a buffer other than the one taken
    // before turning.
    EXPECT_NE(picture.pixels(), before);

    picture.rotateRight();
    EXPECT_EQ(picture.rotation(), 0);
    ASSERT_EQ(picture.pixels()->size(), before->size());
    // Turning back restores the original bytes exactly.
    EXPECT_TRUE(std::equal(before->data(), before->data() + before->size(), picture.pixels()->data()));

    for (int turn = 0; turn < 4; ++turn)
        picture.rotateRight();
    // Four more right turns count up to 360 rather than wrapping to 0, and still leave the bytes
    // unchanged.
    EXPECT_EQ(picture.rotation(), 360);
    EXPECT_TRUE(std::equal(before->data(), before->data() + before->size(), picture.pixels()->data()));
}

} // namespace
} // namespace orvan::picture
