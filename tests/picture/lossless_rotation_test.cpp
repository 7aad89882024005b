/*
 * Tests for turning JPEG files without re-encoding: how degrees map to a turn, how the output file
 * is named, how partial edge blocks are trimmed, how the EXIF pixel size and orientation are
 * patched, how application markers are ordered, and that failures write nothing. Each test writes
 * fixtures into a temporary folder and turns them with saveLosslessRotation or
 * Picture::saveRotated. It reads the result back, takes sizes from TurboJPEG's header decoder and
 * takes EXIF blocks from headerSegments. One test compares the scan data with the jpegtran tool's
 * output, and is skipped when that tool is not installed.
 */
#include "jpeg_fixture.h"
#include "picture/derived_name.h"
#include "picture/exif_patch.h"
#include "picture/jpeg_segments.h"
#include "picture/lossless_rotation.h"
#include "picture/picture.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <turbojpeg.h>

namespace orvan::picture {
namespace {

// The six bytes that open an EXIF APP1 payload; they tell an EXIF block from other APP1 segments.
constexpr std::array<std::uint8_t, 6> kExifPrefix { 'E', 'x', 'i', 'f', 0, 0 };
constexpr int kApp0 = 0xE0;
constexpr int kApp1 = 0xE1;

struct Size {
    int width;
    int height;
    bool operator==(const Size&) const = default;
};

// Reads only the frame header through TurboJPEG; subsampling and colourspace are required
// out-parameters and are thrown away.
Size sizeOf(const std::vector<std::uint8_t>& file)
{
    Size size { 0, 0 };
    int subsampling = 0;
    int colourspace = 0;
    tjhandle handle = tjInitDecompress();
    tjDecompressHeader3(handle, file.data(), static_cast<unsigned long>(file.size()), &size.width,
        &size.height, &subsampling, &colourspace);
    tjDestroy(handle);
    return size;
}

// The payloads of the EXIF APP1 segments of a file.
std::vector<std::vector<std::uint8_t>> exifBlocks(const std::vector<std::uint8_t>& file)
{
    std::vector<std::vector<std::uint8_t>> blocks;
    for (const JpegSegment& segment : headerSegments(file)) {
        // The copy runs from the payload offset to the segment end, so it still starts with the
        // "Exif\0\0" prefix.
        if (segment.marker == kApp1 && segmentStartsWith(file, segment, kExifPrefix))
            blocks.emplace_back(file.begin() + static_cast<std::ptrdiff_t>(segment.payload),
                file.begin() + static_cast<std::ptrdiff_t>(segment.end));
    }
    return blocks;
}

class LosslessRotation : public testing::Test {
protected:
    // Each call writes to the same name, so a loop that reuses a name replaces the previous case's
    // file.
    std::string fixture(const std::string& name, const test::FixtureShape& shape)
    {
        const std::string path = folder.file(name);
        test::writeBytes(path, test::makeJpeg(shape));
        return path;
    }

    test::TempFolder folder;
};

// Degrees are taken modulo 360, negative ones included: 450 gives 90 (Right), -90 gives 270
// (Left), -720 gives 0 (None).
TEST(LosslessTurn, RotationNormalisesToTheLibraryCode)
{
    const struct {
        int degrees;
        LosslessTurn turn;
    } cases[] = { { 90, LosslessTurn::Right }, { -90, LosslessTurn::Left }, { 450, LosslessTurn::Right },
        { 180, LosslessTurn::Half }, { -180, LosslessTurn::Half }, { 270, LosslessTurn::Left },
        { 0, LosslessTurn::None }, { 360, LosslessTurn::None }, { -720, LosslessTurn::None } };
    for (const auto& c : cases)
        EXPECT_EQ(losslessTurnFor(c.degrees), c.turn) << c.degrees;
}

// A dot in a directory name is not an extension, only the last extension goes, an existing suffix
// is not recognised, and a name that is only an extension leaves an empty stem.
TEST(DerivedName, ReplacesOnlyTheFileNamesExtension)
{
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        { "/home/anna/Bilder/IMG_0001.JPG", "/home/anna/Bilder/IMG_0001_rotate.jpg" },
        { "/home/a.b/IMG", "/home/a.b/IMG_rotate.jpg" },
        { "/home/a.b/IMG.x.jpeg", "/home/a.b/IMG.x_rotate.jpg" },
        { "/fotos/IMG_rotate.jpg", "/fotos/IMG_rotate_rotate.jpg" },
        { "IMG.jpg", "IMG_rotate.jpg" },
        { "/fotos/.jpg", "/fotos/_rotate.jpg" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(derivedName(c.path, "_rotate.jpg"), c.expected) << c.path;
}

// The default 4:2:0 fixture has 16-pixel MCUs; 1201 = 75 × 16 + 1, so one partial pixel row.
// Turned right, the bottom row becomes the left column and is dropped (width 1200). Turned left,
// it lands on the right and stays (1201). A half turn puts it on top, so it is dropped. A partial
// right column leads after a left turn and trails after a right turn.
TEST_F(LosslessRotation, TrimsPartialEdgesThatWouldLeadAndKeepsTrailingOnes)
{
    const struct {
        unsigned width;
        unsigned height;
        int degrees;
        Size expected;
    } cases[] = {
        { 1600, 1200, 90, { 1200, 1600 } },
        { 1600, 1200, 180, { 1600, 1200 } },
        { 1600, 1200, 270, { 1200, 1600 } },
        { 1600, 1201, 90, { 1200, 1600 } }, // the one-pixel bottom row would lead: dropped
        { 1600, 1201, 270, { 1201, 1600 } }, // it ends up on the right: kept
        { 1600, 1201, 180, { 1600, 1200 } },
        { 1601, 1200, 270, { 1200, 1600 } },
        { 1601, 1200, 90, { 1200, 1601 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " by " << c.degrees);
        const std::string source
            = fixture("IMG.JPG", { .width = c.width, .height = c.height, .quality = 30 });
        Picture picture;
        const auto output = picture.saveRotated(source, losslessTurnFor(c.degrees));
        ASSERT_TRUE(output);
        // The output sits beside the source with "_rotate.jpg"; a ".JPG" extension comes out in
        // lower case.
        EXPECT_EQ(*output, folder.file("IMG_rotate.jpg"));
        EXPECT_EQ(sizeOf(test::readBytes(*output)), c.expected);
    }
}

TEST_F(LosslessRotation, ExifPixelSizeFollowsAChangedSizeOnly)
{
    // Both TIFF byte orders (II little, MM big), each with and without the encoder's own JFIF APP0
    // in front.
    for (const bool little : { true, false }) {
        for (const bool jfifFirst : { false, true }) {
            SCOPED_TRACE(
                testing::Message() << (little ? "II" : "MM") << (jfifFirst ? " behind JFIF" : " first"));
            const std::vector<std::uint8_t> exif = test::exifPayload(little, 1600, 1200);
            const std::string source = fixture("exif.jpg",
                { .width = 1600,
                    .height = 1200,
                    .jfif = jfifFirst,
                    .quality = 20,
                    .markers = { { kApp1, exif } } });

            const auto turned = saveLosslessRotation(source, LosslessTurn::Right);
            ASSERT_TRUE(turned);
            const std::vector<std::uint8_t> file = test::readBytes(*turned);
            const auto segments = headerSegments(file);
            ASSERT_GE(segments.size(), 2u);
            // Without a JFIF header of the source, the EXIF block is the first application marker.
            EXPECT_EQ(segments[jfifFirst ? 1 : 0].marker, kApp1);
            const auto blocks = exifBlocks(file);
            ASSERT_EQ(blocks.size(), 1u);
            // Same structure, but the two size entries are LONG values now.
            std::vector<std::uint8_t> patched = exif;
            // In the fixture's layout this offset is 58: 6 prefix bytes, 8 TIFF header bytes,
            // IFD0's 2-byte count, 2 entries of 12 bytes, the 4-byte next-IFD offset, the EXIF
            // directory's count, and one entry before the width and height entries.
            const std::size_t sizeEntries = 6 + 8 + 2 + 2 * 12 + 4 + 2 + 12;
            const struct {
                std::size_t entry;
                std::uint32_t value;
            } longs[] = { { sizeEntries, 1200 }, { sizeEntries + 12, 1600 } };
            for (const auto& l : longs) {
                // The type is 4 (LONG), written at entry offset 2 in the file's byte order, {4, 0}
                // for II and {0, 4} for MM; the value field starts at entry offset 8.
                const std::uint8_t type[] = { 4, 0 };
                for (int i = 0; i < 2; ++i)
                    patched[l.entry + 2 + i] = type[little ? i : 1 - i];
                // Byte i of the value, least significant first, goes to position i in II and to 3
                // - i in MM.
                for (int i = 0; i < 4; ++i)
                    patched[l.entry + 8 + (little ? i : 3 - i)]
                        = static_cast<std::uint8_t>(l.value >> (8 * i));
            }
            EXPECT_EQ(blocks[0], patched);

            // A half turn keeps the size, so the EXIF block must come through byte for byte.
            const auto half = saveLosslessRotation(source, LosslessTurn::Half);
            ASSERT_TRUE(half);
            EXPECT_EQ(exifBlocks(test::readBytes(*half)).at(0), exif);
        }
    }
}

TEST_F(LosslessRotation, ScanDataMatchesTheReferenceTranscoder)
{
    // The shell's command -v finds jpegtran on the PATH; without it there is nothing to compare
    // against.
    if (std::system("command -v jpegtran > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "jpegtran is not installed";
    // 333 × 251 are not multiples of 16, so trimming applies; the comment marker 0xFE checks that
    // extra markers do not disturb the result.
    const std::string source = fixture("ref.jpg",
        { .width = 333,
            .height = 251,
            .markers = { { kApp1, test::exifPayload(true, 333, 251) }, { 0xFE, { 'c' } } } });
    for (const int degrees : { 90, 180, 270 }) {
        SCOPED_TRACE(degrees);
        const auto ours = saveLosslessRotation(source, losslessTurnFor(degrees));
        ASSERT_TRUE(ours);
        const std::string reference = folder.file("reference.jpg");
        const std::string command = "jpegtran -rotate " + std::to_string(degrees)
            + " -trim -copy all -outfile '" + reference + "' '" + source + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        // Everything after the last header segment: the entropy-coded data and whatever follows
        // it.
        const auto scanOf = [](const std::vector<std::uint8_t>& file) {
            const auto segments = headerSegments(file);
            return std::vector<std::uint8_t>(
                file.begin() + static_cast<std::ptrdiff_t>(segments.back().end), file.end());
        };
        const auto ourFile = test::readBytes(*ours);
        const auto referenceFile = test::readBytes(reference);
        EXPECT_EQ(scanOf(ourFile), scanOf(referenceFile));
        EXPECT_EQ(sizeOf(ourFile), sizeOf(referenceFile));
    }
}

TEST_F(LosslessRotation, SourceJfifHeaderIsKeptInFrontOfTheExifBlock)
{
    // JFIF 1.02 at 300 × 300 dots per inch, written by the camera instead of the encoder.
    const std::vector<std::uint8_t> jfif { 'J', 'F', 'I', 'F', 0, 1, 2, 1, 0x01, 0x2C, 0x01, 0x2C, 0, 0 };
    const std::string source = fixture("dpi.jpg",
        { .width = 64,
            .height = 48,
            .jfif = false,
            .markers = { { kApp0, jfif }, { kApp1, test::exifPayload(true, 64, 48) } } });
    for (const int degrees : { 90, 180 }) {
        SCOPED_TRACE(degrees);
        const auto turned = saveLosslessRotation(source, losslessTurnFor(degrees));
        ASSERT_TRUE(turned);
        const std::vector<std::uint8_t> file = test::readBytes(*turned);
        const auto segments = headerSegments(file);
        ASSERT_GE(segments.size(), 2u);
        ASSERT_EQ(segments[0].marker, kApp0);
        EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + static_cast<std::ptrdiff_t>(segments[0].payload),
                      file.begin() + static_cast<std::ptrdiff_t>(segments[0].end)),
            jfif);
        EXPECT_EQ(segments[1].marker, kApp1);
        EXPECT_EQ(exifBlocks(file).size(), 1u);
    }
}

TEST_F(LosslessRotation, PictureCutShortIsSavedWholeWithItsExifPatched)
{
    const std::vector<std::uint8_t> exif = test::exifPayload(true, 64, 48);
    std::vector<std::uint8_t> cut
        = test::makeJpeg({ .width = 64, .height = 48, .jfif = false, .markers = { { kApp1, exif } } });
    // Removes half of the bytes after the header; with a 600-byte header in a 1000-byte file, the
    // file keeps 800 bytes.
    cut.resize(cut.size() - (cut.size() - headerSegments(cut).back().end) / 2);
    test::writeBytes(folder.file("cut.jpg"), cut);

    const auto turned = saveLosslessRotation(folder.file("cut.jpg"), LosslessTurn::Right);
    ASSERT_TRUE(turned) << "the library only warned about the missing data";
    const std::vector<std::uint8_t> file = test::readBytes(*turned);
    // 64 × 48 turned right is 48 × 64, even though the scan is incomplete.
    EXPECT_EQ(sizeOf(file), (Size { 48, 64 }));
    const auto blocks = exifBlocks(file);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_NE(blocks[0], exif) << "the pixel size entries follow the turn";
    Picture shown;
    EXPECT_TRUE(shown.prepare(*turned));
}

TEST_F(LosslessRotation, FailuresLeaveNoOutputBehind)
{
    std::vector<std::uint8_t> broken = test::makeJpeg({ .width = 64, .height = 64 });
    // Half of the last header segment's start lands inside the header, so no frame can be read.
    broken.resize(headerSegments(broken).back().start / 2); // cut inside the header
    test::writeBytes(folder.file("broken.jpg"), broken);
    test::writeBytes(folder.file("garbage.jpg"), std::vector<std::uint8_t>(300, 0x11));
    test::writeBytes(folder.file("empty.jpg"), {});
    // "missing.jpg" is never written; each failing case must leave no "_rotate" file in the
    // folder.
    for (const char* name : { "missing.jpg", "garbage.jpg", "empty.jpg", "broken.jpg" }) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(saveLosslessRotation(folder.file(name), LosslessTurn::Right));
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().string().find("_rotate"), std::string::npos) << entry.path();
}

TEST(ExifPatch, DamagedStructuresAreLeftAloneWithoutReadingOutside)
{
    const std::vector<std::uint8_t> full = test::exifPayload(true, 1600, 1200, 6);
    // The patch functions take the bare TIFF structure, so the "Exif\0\0" prefix is dropped.
    const std::vector<std::uint8_t> tiff(full.begin() + 6, full.end());
    // Every shortened copy must be handled within its bounds (checked under the sanitizers).
    for (std::size_t length = 0; length < tiff.size(); ++length) {
        std::vector<std::uint8_t> cut(tiff.begin(), tiff.begin() + static_cast<std::ptrdiff_t>(length));
        // Lengths run from 0 to one byte short of the whole structure.
        patchExifPixelSize(cut, 10, 20);
        patchExifOrientationUpright(cut);
    }
    const struct {
        const char* name;
        std::size_t at;
        std::uint8_t value;
        bool orientationReachable;
    } damages[] = { { "unknown byte order", 0, 'X', false }, { "not 42", 2, 43, false },
        { "IFD0 beyond the end", 4, 0xF0, false }, { "IFD0 offset above 16 bits", 6, 1, false },
        { "no entries", 9, 0, false }, { "EXIF pointer above 16 bits", 8 + 2 + 12 + 10, 1, true } };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        std::vector<std::uint8_t> copy = tiff;
        copy[damage.at] = damage.value;
        // The entry count is little-endian at bytes 8 and 9; the table zeroes byte 9, and this
        // zeroes byte 8 so the count is 0.
        if (std::string(damage.name) == "no entries")
            copy[8] = 0;
        const std::vector<std::uint8_t> before = copy;
        patchExifPixelSize(copy, 10, 20);
        EXPECT_EQ(copy, before);
        // A readable orientation is returned (6) and set upright; otherwise the call returns 0.
        EXPECT_EQ(patchExifOrientationUpright(copy), damage.orientationReachable ? 6 : 0);
        // The copy changes exactly when the orientation could be reached, since the pixel size is
        // never patched in a damaged structure.
        EXPECT_EQ(copy == before, !damage.orientationReachable);
    }
}

} // namespace
} // namespace orvan::picture
