/*
 * Checks ExtractThumbnail on blocks where IFD0 links to IFD1 and a JPEG stream lies in a blob
 * after the IFDs. IFD1's offset and length are used when they are valid and the compression is
 * JPEG or absent; otherwise the stream is found by searching the block, and that search fails on a
 * second start or end marker. Extract pre-fills the output, so each case can see whether a failure
 * left it untouched.
 */
#include "exif/exif_fixtures.h"

#include <gtest/gtest.h>

namespace orvan::exif::test {
namespace {

// Ten bytes that begin with the JPEG start-of-image marker FF D8 and end with the end-of-image
// marker FF D9.
const std::vector<std::uint8_t> kStream { 0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x11, 0x22, 0xFF, 0xD9 };

struct Thumbnail {
    bool found;
    std::vector<std::uint8_t> bytes;
};

Thumbnail Extract(const TiffBuilder& tiff)
{
    ExifReader reader = ReaderFor(tiff.Build());
    // 0xAA marks the buffer as untouched; on success it must hold the stream alone.
    Thumbnail result { false, { 0xAA } };
    result.found = reader.ExtractThumbnail(result.bytes);
    return result;
}

TEST(ExtractThumbnail, FollowsIfd1OrSearchesForTheStream)
{
    struct Case {
        const char* name;
        std::function<void(TiffBuilder&, int ifd1, int blob)> fill;
        bool found;
    };
    // An offset of 10 points into the header, and compression 1 is not JPEG, yet in both cases the
    // stream is still found by the search. A length past the block, a length that is negative as a
    // signed 32-bit value, and an IFD1 with 201 entries all fail outright.
    const std::vector<Case> cases = {
        { "offset and length",
            [](TiffBuilder& t, int ifd1, int blob) {
                t.Shorts(ifd1, 259, { 6 }).BlobPointer(ifd1, 513, blob).Longs(ifd1, 514, { 10 });
            },
            true },
        { "compression absent means JPEG",
            [](TiffBuilder& t, int ifd1, int blob) {
                t.BlobPointer(ifd1, 513, blob).Longs(ifd1, 514, { 10 });
            },
            true },
        { "offset to other bytes: found by the search",
            [](TiffBuilder& t, int ifd1, int) { t.Longs(ifd1, 513, { 10 }).Longs(ifd1, 514, { 10 }); },
            true },
        { "uncompressed: found by the search",
            [](TiffBuilder& t, int ifd1, int blob) {
                t.Shorts(ifd1, 259, { 1 }).BlobPointer(ifd1, 513, blob).Longs(ifd1, 514, { 10 });
            },
            true },
        { "length past the block",
            [](TiffBuilder& t, int ifd1, int blob) {
                t.BlobPointer(ifd1, 513, blob).Longs(ifd1, 514, { 100000 });
            },
            false },
        { "negative length",
            [](TiffBuilder& t, int ifd1, int blob) {
                t.BlobPointer(ifd1, 513, blob).Longs(ifd1, 514, { 0xFFFFFFF0 });
            },
            false },
        { "IFD1 with too many entries",
            [](TiffBuilder& t, int ifd1, int blob) {
                t.BlobPointer(ifd1, 513, blob).Longs(ifd1, 514, { 10 }).CountField(ifd1, 201);
            },
            false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TiffBuilder tiff(false);
        // IFD1 is index 1, and the blob is laid out after all IFD regions.
        const int ifd1 = tiff.NewIfd();
        const int blob = tiff.AddBlob(kStream);
        tiff.Ascii(0, 271, "CAM").Link(0, ifd1);
        c.fill(tiff, ifd1, blob);
        const Thumbnail thumbnail = Extract(tiff);
        EXPECT_EQ(thumbnail.found, c.found);
        EXPECT_EQ(thumbnail.bytes, c.found ? kStream : std::vector<std::uint8_t> { 0xAA });
    }
}

TEST(ExtractThumbnail, SearchFailsOnASecondStartOrEnd)
{
    for (const bool secondStart : { true, false }) {
        SCOPED_TRACE(secondStart ? "second start" : "second end");
        TiffBuilder tiff(true);
        const int ifd1 = tiff.NewIfd();
        // Offset and length 0 give no usable stream, so only the search can find one.
        tiff.Link(0, ifd1).Ascii(0, 271, "CAM").Longs(ifd1, 513, { 0 }).Longs(ifd1, 514, { 0 });
        tiff.AddBlob(kStream);
        // Room behind the second marker, so that only the rule itself can reject it.
        std::vector<std::uint8_t> second(32, 0);
        second[0] = 0xFF;
        second[1] = secondStart ? 0xD8 : 0xD9;
        tiff.AddBlob(second);
        EXPECT_FALSE(Extract(tiff).found);
    }
}

TEST(ExtractThumbnail, NoLinkToIfd1MeansNoThumbnail)
{
    TiffBuilder tiff(true);
    tiff.Ascii(0, 271, "CAM");
    tiff.AddBlob(kStream);
    // The stream is present in the block, but without an IFD1 link it is not returned.
    EXPECT_FALSE(Extract(tiff).found);
}

} // namespace
} // namespace orvan::exif::test
