#include "upload/password_scrambler.h"

#include <algorithm>
#include <chrono>

namespace orvan::upload {

namespace {

constexpr char kScrambledMark = '\n';
constexpr char kEndMark[] = "0f";
// Stored values pad short passwords up to this many bytes.
constexpr int kPaddedLength = 20;
// The reader accepts a value only when it is longer than this (without the leading line feed).
constexpr int kShortestReadable = 26;
constexpr int kGroup = 3;
constexpr int kFillerBase = 21;
constexpr int kFillerLowest = 32;
constexpr int kFillerHighest = 232;

char scrambleByte(size_t index, char plain)
{
    return static_cast<char>(static_cast<uint8_t>(index - static_cast<uint8_t>(plain) - 1));
}

char digit(int value)
{
    return static_cast<char>(value < 10 ? '0' + value : 'a' + value - 10);
}

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c < 'a' + kFillerBase - 10)
        return c - 'a' + 10;
    return -1;
}

// Old values always follow their end mark with whole filler groups ("two base-21 digits, then the
// byte they spell"). An "0f" that the scrambled bytes happen to form is not followed by such a
// tail, so the reader passes over it instead of cutting the password short.
bool isFillerTail(const std::string& tail)
{
    if (tail.size() % kGroup != 0)
        return false;
    for (size_t i = 0; i < tail.size(); i += kGroup) {
        const int high = digitValue(tail[i]);
        const int low = digitValue(tail[i + 1]);
        if (high < 0 || low < 0)
            return false;
        const int value = high * kFillerBase + low;
        if (value < kFillerLowest || value > kFillerHighest || static_cast<uint8_t>(tail[i + 2]) != value)
            return false;
    }
    return true;
}

// Groups written after the end mark. Below 19 bytes this is exactly the old padding to 20; from 19
// bytes on, the old padding left the value too short (or without a mark) to be read back, so we
// add just enough groups to pass the reader's length test.
int fillerGroups(int length)
{
    const int padding = std::max(kPaddedLength - length, 0);
    const int shortfall = kShortestReadable - length - 2;
    const int forReading = shortfall > 0 ? (shortfall + kGroup - 1) / kGroup : 0;
    return std::max(padding, forReading);
}

} // namespace

PasswordScrambler::PasswordScrambler()
    : random_(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()))
{
}

PasswordScrambler::PasswordScrambler(uint32_t seed)
    : random_(seed)
{
}

std::string PasswordScrambler::Scramble(const std::string& plain)
{
    if (plain.empty() || plain.front() == kScrambledMark)
        return plain;
    std::string stored(1, kScrambledMark);
    for (size_t i = 0; i < plain.size(); ++i)
        stored += scrambleByte(i, plain[i]);
    stored += kEndMark;
    std::uniform_int_distribution<int> draw(0, 32767);
    for (int group = fillerGroups(static_cast<int>(plain.size())); group > 0; --group) {
        const int value = static_cast<uint8_t>(draw(random_) * 200 / 32767 + kFillerLowest);
        stored += digit(value / kFillerBase);
        stored += digit(value % kFillerBase);
        stored += static_cast<char>(value);
    }
    return stored;
}

std::string PasswordScrambler::Unscramble(const std::string& stored)
{
    if (stored.empty() || stored.front() != kScrambledMark)
        return stored;
    const std::string scrambled = stored.substr(1);
    std::string plain;
    for (size_t i = 0; i < scrambled.size(); ++i) {
        if (scrambled.compare(i, 2, kEndMark) == 0 && isFillerTail(scrambled.substr(i + 2)))
            return scrambled.size() >= kShortestReadable ? plain : std::string();
        plain += scrambleByte(i, scrambled[i]);
    }
    return {};
}

} // namespace orvan::upload
