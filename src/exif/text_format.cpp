/*
 * Small text helpers for the report: printf-style formatting into a std::string, filling of
 * numbered texts, column padding by UTF-8 characters, Latin-1 to UTF-8 conversion, and a
 * range-checked whole part of a double.
 */
#include "exif/text_format.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>

namespace orvan::exif {

std::string Format(const char* pattern, ...)
{
    va_list args;
    va_start(args, pattern);
    va_list copy;
    // The first vsnprintf pass only measures and uses up its va_list, so it is given a copy and
    // args stays fresh for the real write.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, pattern, copy);
    va_end(copy);
    std::string result;
    // A negative length (format error) or an empty result gives an empty string.
    if (length > 0) {
        // One byte more than the text, for the terminating zero vsnprintf writes. The resize after
        // the write drops it again.
        result.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(result.data(), result.size(), pattern, args);
        result.resize(static_cast<std::size_t>(length));
    }
    va_end(args);
    return result;
}

std::string FillPattern(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string result;
    auto next = values.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool isPlace
            = pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == 's' || pattern[i + 1] == 'd');
        // Example: "%d of %s" with {"3", "5"} gives "3 of 5". Places left over once the values run
        // out, and a '%' before any other character, are copied as they stand.
        if (isPlace && next != values.end()) {
            result += *next++;
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

std::string PadRight(std::string_view label, std::size_t width)
{
    std::size_t characters = 0;
    for (const char c : label) {
        // Only UTF-8 continuation bytes (10xxxxxx) are skipped. "Größe" is 7 bytes but 5
        // characters, so width 26 adds 21 blanks. Longer labels are not cut.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++characters;
    }
    std::string result(label);
    if (characters < width)
        result.append(width - characters, ' ');
    return result;
}

void AppendLatin1(std::string& text, std::uint8_t byte)
{
    if (byte < 0x80) {
        text += static_cast<char>(byte);
        return;
    }
    // Example: 0xE9 becomes 0xC3 0xA9.
    text += static_cast<char>(0xC0 | (byte >> 6));
    text += static_cast<char>(0x80 | (byte & 0x3F));
}

std::int32_t WholePart(double x)
{
    const double whole = std::trunc(x);
    // Written as a negated test so that NaN, which fails every comparison, also returns 0. -2.7
    // gives -2; 3e9 gives 0.
    if (!(whole >= std::numeric_limits<std::int32_t>::min()
            && whole <= std::numeric_limits<std::int32_t>::max()))
        return 0;
    return static_cast<std::int32_t>(whole);
}

} // namespace orvan::exif
