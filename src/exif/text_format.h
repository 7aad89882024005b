#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace orvan::exif {

// printf-style formatting into a std::string, for the fixed number patterns of the report.
std::string Format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

// Fills the "%s" and "%d" places of a numbered text, in order, with ready-made value texts. The
// numbered texts are data, so they never reach printf.
std::string FillPattern(std::string_view pattern, std::initializer_list<std::string_view> values);

// The label left-aligned in width columns. Columns are counted in characters, not UTF-8 bytes,
// so that labels with umlauts line up in the fixed-pitch report.
std::string PadRight(std::string_view label, std::size_t width);

// Appends a byte of a camera's 8-bit text as a character: Latin-1 bytes become their UTF-8 form,
// so the report stays valid UTF-8.
void AppendLatin1(std::string& text, std::uint8_t byte);

// The whole part of x as a 32-bit number; 0 when x is not a number or lies outside that range.
std::int32_t WholePart(double x);

} // namespace orvan::exif
