/*
 * Round-trips path lists through encodeTransferList and decodeTransferList and checks the count
 * and length prefixes at the sizes where their form changes. Decoding returns the whole paths it
 * read plus a complete flag. Truncated input, garbage and a path limit must never yield a partial
 * or invented path. The count limit passed to decode is what stops reading; the data itself may
 * claim any count.
 */
#include "upload/transfer_list_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using orvan::upload::decodeTransferList;
using orvan::upload::encodeTransferList;

namespace {

// The layout itself sets no limit to the count; the list's own limit is tested separately.
constexpr size_t kAnyCount = SIZE_MAX;

// Each int is cast to char, so values up to 0xFF fit into single bytes of the text.
std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int value : values)
        out += static_cast<char>(value);
    return out;
}

TEST(TransferListFile, LengthFormsAtTheirBoundaries)
{
    struct Case {
        size_t length;
        std::string head; // count and length prefix
    };
    const Case cases[] = {
        { 0, bytes({ 1, 0, 0 }) },
        { 254, bytes({ 1, 0, 254 }) },
        { 255, bytes({ 1, 0, 0xFF, 0xFF, 0x00 }) },
        { 300, bytes({ 1, 0, 0xFF, 0x2C, 0x01 }) },
        { 65533, bytes({ 1, 0, 0xFF, 0xFD, 0xFF }) },
        { 65534, bytes({ 1, 0, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00 }) },
        { 70000, bytes({ 1, 0, 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00 }) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::vector<std::string> paths { std::string(c.length, 'p') };
        const std::string encoded = encodeTransferList(paths);
        EXPECT_EQ(encoded.substr(0, c.head.size()), c.head);
        // The encoded size is exactly the prefix plus the path's bytes, so a path has no
        // terminator or padding after it.
        EXPECT_EQ(encoded.size(), c.head.size() + c.length);
        const auto decoded = decodeTransferList(encoded, kAnyCount);
        EXPECT_TRUE(decoded.complete);
        EXPECT_EQ(decoded.paths, paths);
    }
}

TEST(TransferListFile, CountFormsAtTheirBoundaries)
{
    for (size_t count : { size_t(0), size_t(65534), size_t(65535), size_t(70000) }) {
        SCOPED_TRACE(count);
        const std::vector<std::string> paths(count, "a");
        const std::string encoded = encodeTransferList(paths);
        // Computes the expected count prefix. Counts below 65535 take two bytes, low byte first:
        // 65534 gives 0xFE 0xFF. Larger counts take 0xFF 0xFF, then four bytes, low first: 70000 =
        // 0x011170 gives 0x70 0x11 0x01 0x00.
        const std::string head = count < 65535
            ? bytes({ int(count & 0xFF), int(count >> 8) })
            : bytes({ 0xFF, 0xFF, int(count & 0xFF), int((count >> 8) & 0xFF), int(count >> 16), 0 });
        EXPECT_EQ(encoded.substr(0, head.size()), head);
        const auto decoded = decodeTransferList(encoded, kAnyCount);
        EXPECT_TRUE(decoded.complete);
        EXPECT_EQ(decoded.paths.size(), count);
    }
}

TEST(TransferListFile, EveryTruncationKeepsTheWholePathsBeforeIt)
{
    const std::vector<std::string> paths { "/home/anna/a.jpg", std::string(300, 'x'), "/b.jpg" };
    const std::string encoded = encodeTransferList(paths);
    // Every shorter cut, the empty one included, must be reported as incomplete. The paths it
    // returns must match the first whole paths of the list, with no half path at the end.
    for (size_t cut = 0; cut < encoded.size(); ++cut) {
        SCOPED_TRACE(cut);
        const auto decoded = decodeTransferList(std::string_view(encoded).substr(0, cut), kAnyCount);
        EXPECT_FALSE(decoded.complete);
        ASSERT_LE(decoded.paths.size(), paths.size());
        for (size_t i = 0; i < decoded.paths.size(); ++i)
            EXPECT_EQ(decoded.paths[i], paths[i]);
    }
}

TEST(TransferListFile, GarbageNeverClaimsMoreThanTheBytesHold)
{
    struct Case {
        const char* name;
        std::string data;
        size_t paths;
    };
    // The expected count is the number of paths whose bytes are wholly present. For example, the
    // data that claims nine paths but holds two yields those two.
    const Case cases[] = {
        { "huge count, nothing after it", bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF }), 0 },
        { "huge 32-bit length", bytes({ 1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a' }), 0 },
        { "wide text mark", bytes({ 2, 0, 1, 'a', 0xFF, 0xFE, 0xFF, 'b' }), 1 },
        { "count larger than the paths", bytes({ 9, 0, 1, 'a', 1, 'b' }), 2 },
        { "one byte", bytes({ 7 }), 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = decodeTransferList(c.data, kAnyCount);
        EXPECT_FALSE(decoded.complete);
        EXPECT_EQ(decoded.paths.size(), c.paths);
    }
}

TEST(TransferListFile, ReadingStopsAtTheLimitAndKeepsWhatWasRead)
{
    // The count claims far more paths than the zero bytes after it can hold, so only the limit of
    // 100 can stop the reading here.
    const std::vector<std::string> many(150, "/a.jpg");
    std::string zeros = bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F });
    zeros.resize(zeros.size() + 100000, '\0');
    struct Case {
        const char* name;
        std::string data;
        size_t paths;
        bool complete;
    };
    // A list of exactly the limit is complete. A list of 150 yields its first 100 and is marked
    // incomplete.
    const Case cases[] = {
        { "full list", encodeTransferList(std::vector<std::string>(100, "/a.jpg")), 100, true },
        { "more paths than a list holds", encodeTransferList(many), 100, false },
        { "huge count over zeros", zeros, 100, false },
        { "count the bytes cannot hold", bytes({ 5, 0, 1, 'a', 1, 'b' }), 2, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoded = decodeTransferList(c.data, 100);
        EXPECT_EQ(decoded.paths.size(), c.paths);
        EXPECT_EQ(decoded.complete, c.complete);
    }
}

TEST(TransferListFile, BytesOfPathsArePassedThroughUnchanged)
{
    // Non-ASCII characters and bytes that are not valid UTF-8 have to come back byte for byte.
    const std::vector<std::string> paths { "/fotos/Bäume.JPG", std::string("/x\xe4\xff.jpg") };
    EXPECT_EQ(decodeTransferList(encodeTransferList(paths), kAnyCount).paths, paths);
}

} // namespace
