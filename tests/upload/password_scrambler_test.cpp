/*
 * Tests PasswordScrambler against the stored layout; oldStoredValue builds values the way existing
 * installations wrote them. Scramble output must round-trip through Unscramble for every length up
 * to 40. For short passwords it must match the old layout up to the filler, and it must never be
 * cut at an end mark that the password bytes themselves form.
 */
#include "upload/password_scrambler.h"

#include <gtest/gtest.h>

using orvan::upload::PasswordScrambler;

namespace {

// A value as existing installations wrote it: mark, scrambled bytes, end mark, and the filler
// group "1b" + byte 32 up to 20 bytes.
std::string oldStoredValue(const std::string& plain)
{
    std::string stored = "\n";
    for (size_t i = 0; i < plain.size(); ++i)
        stored += static_cast<char>(static_cast<unsigned char>(i - static_cast<unsigned char>(plain[i]) - 1));
    // Passwords of 20 bytes or more get neither the end mark nor filler.
    if (plain.size() < 20) {
        stored += "0f";
        for (size_t i = plain.size(); i < 20; ++i)
            stored += "1b ";
    }
    return stored;
}

TEST(PasswordScrambler, ShortPasswordKeepsTheStoredLayout)
{
    PasswordScrambler scrambler(7);
    const std::string stored = scrambler.Scramble("abcde");
    // 1 mark + 5 bytes + "0f" + 15 groups of 3 gives 53.
    ASSERT_EQ(stored.size(), 53u);
    EXPECT_EQ(stored.substr(0, 8),
        "\n\x9e\x9e\x9e\x9e\x9e"
        "0f");
    for (size_t i = 8; i < stored.size(); i += 3) {
        SCOPED_TRACE(i);
        // Each filler group's first two characters are read in base 21, so "1b" gives 1·21 + 11 =
        // 32, and the group's third byte must hold that same value.
        const int value = std::stoi(stored.substr(i, 2), nullptr, 21);
        EXPECT_GE(value, 32);
        EXPECT_LE(value, 232);
        EXPECT_EQ(static_cast<unsigned char>(stored[i + 2]), value);
    }
    EXPECT_EQ(PasswordScrambler::Unscramble(stored), "abcde");
}

TEST(PasswordScrambler, EveryLengthUpToFortySurvives)
{
    PasswordScrambler scrambler(1234);
    std::string plain;
    for (int length = 1; length <= 40; ++length) {
        plain += static_cast<char>('!' + (length * 7) % 90);
        SCOPED_TRACE(plain);
        const std::string stored = scrambler.Scramble(plain);
        if (length <= 18) {
            // The mark, scrambled bytes and end mark must equal the old layout; only the filler
            // after them may differ.
            EXPECT_EQ(stored, oldStoredValue(plain).substr(0, 3 + length) + stored.substr(3 + length));
            // 1 + L + 2 + 3·(20 − L) = 63 − 2L, for example 53 for L = 5.
            EXPECT_EQ(stored.size(), 1u + 62 - 2 * length);
        }
        EXPECT_EQ(PasswordScrambler::Unscramble(stored), plain);
    }
}

TEST(PasswordScrambler, OldValuesReadAsBefore)
{
    struct Case {
        const char* name;
        std::string stored;
        std::string expected;
    };
    const Case cases[] = {
        { "scrambled, 5 characters", oldStoredValue("abcde"), "abcde" },
        { "scrambled, 18 characters", oldStoredValue(std::string(18, 'k')), std::string(18, 'k') },
        { "19 characters never read back", oldStoredValue(std::string(19, 'k')), "" },
        { "20 characters carry no end mark", oldStoredValue(std::string(20, 'k')), "" },
        // The old reader cut this at the "0f" its first two bytes scramble to, and read nothing.
        { "scrambled, end mark inside",
            oldStoredValue("\xcf\x9a"
                           "abc"),
            "\xcf\x9a"
            "abc" },
        { "plain value", "Geheim", "Geheim" },
        { "empty", "", "" },
        { "mark only", "\n", "" },
        { "no end mark", "\nabc", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PasswordScrambler::Unscramble(c.stored), c.expected);
    }
}

TEST(PasswordScrambler, EndMarkFormedByThePasswordDoesNotCutItShort)
{
    // Bytes 0xCF 0x9A at position 0 (and 0xD4 0x9F at position 5) scramble to "0f".
    const std::string cases[] = {
        "\xcf\x9a"
        "abc",
        "hallo\xd4\x9f"
        "welt",
        "\xcf\x9a" + std::string(30, 'q'),
    };
    PasswordScrambler scrambler(99);
    for (const std::string& plain : cases) {
        SCOPED_TRACE(plain);
        const std::string stored = scrambler.Scramble(plain);
        // The stored text holds "0f" at more than one place, so each case really puts one inside
        // the scrambled bytes.
        ASSERT_NE(stored.find("0f"), stored.rfind("0f"));
        EXPECT_EQ(PasswordScrambler::Unscramble(stored), plain);
    }
}

TEST(PasswordScrambler, AlreadyScrambledOrEmptyTextIsNotScrambledAgain)
{
    PasswordScrambler scrambler;
    const std::string stored = scrambler.Scramble("abc");
    // Scrambling a stored value again returns it unchanged, and empty text stays empty.
    EXPECT_EQ(scrambler.Scramble(stored), stored);
    EXPECT_EQ(scrambler.Scramble(""), "");
}

} // namespace
