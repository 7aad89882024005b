#include "picture/decode_in_order.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace orvan::picture {
namespace {

// A stand-in decode that names its result by the file's number and fails the files marked "x".
std::optional<DecodedPicture> fakeDecode(const std::string& path)
{
    if (path.starts_with("x"))
        return std::nullopt;
    return DecodedPicture { nullptr, static_cast<unsigned>(std::stoul(path)), 1 };
}

std::vector<std::string> numbered(int count)
{
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i)
        paths.push_back(i % 7 == 3 ? "x" + std::to_string(i) : std::to_string(i));
    return paths;
}

TEST(DecodeInOrder, GivesResultsInListOrderWithFailuresEmpty)
{
    for (const std::size_t ahead : { std::size_t { 1 }, std::size_t { 3 }, std::size_t { 100 } }) {
        SCOPED_TRACE(ahead);
        const std::vector<std::string> paths = numbered(40);
        DecodeInOrder decodes(paths, fakeDecode, ahead);
        for (int i = 0; i < 40; ++i) {
            ASSERT_TRUE(decodes.hasNext());
            const auto result = decodes.next();
            if (i % 7 == 3)
                EXPECT_FALSE(result) << i;
            else
                EXPECT_EQ(result ? int(result->width) : -1, i);
        }
        EXPECT_FALSE(decodes.hasNext());
        EXPECT_FALSE(decodes.next());
    }
}

// The helpers never run further ahead of the taker than allowed, so a long list never holds
// more than that many decoded pictures.
TEST(DecodeInOrder, HelpersStayWithinTheAllowedDistance)
{
    constexpr std::size_t kAhead = 4;
    std::atomic<int> started { 0 };
    std::atomic<int> taken { 0 };
    std::atomic<int> furthest { 0 };
    const auto decode = [&](const std::string& path) {
        const int distance = ++started - taken;
        for (int seen = furthest; distance > seen && !furthest.compare_exchange_weak(seen, distance);) { }
        return fakeDecode(path);
    };
    {
        DecodeInOrder decodes(numbered(30), decode, kAhead);
        while (decodes.hasNext()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++taken; // counted before the result is handed over, which may let a helper go on
            decodes.next();
        }
    }
    EXPECT_EQ(started, 30);
    EXPECT_LE(furthest, int(kAhead));
}

TEST(DecodeInOrder, EndsWithoutWaitingForResultsNeverTaken)
{
    std::atomic<int> started { 0 };
    {
        DecodeInOrder decodes(
            numbered(1000),
            [&](const std::string& path) {
                ++started;
                return fakeDecode(path);
            },
            5);
        EXPECT_EQ(decodes.next()->width, 0u);
    }
    EXPECT_LE(started, 6);
}

} // namespace
} // namespace orvan::picture
