/*
 * Converts between UTF-8 and single-byte text and lower-cases UTF-8, all through one decoder that
 * reads a character at a time and rejects malformed sequences, and one encoder. Case mapping goes
 * through the wchar_t ctype facet of a C.UTF-8 locale, looked up once, with ASCII as the fallback.
 */
#include "upload/utf8_text.h"

#include <cstdint>
#include <iterator>
#include <locale>
#include <optional>

namespace orvan::upload {

namespace {

const std::ctype<wchar_t>* unicodeCase()
{
    // The locale is static so the facet pointer stays valid; a system without C.UTF-8 makes the
    // constructor throw, and nullptr then selects the ASCII fallback in lower().
    static const std::ctype<wchar_t>* facet = []() -> const std::ctype<wchar_t>* {
        try {
            static const std::locale locale("C.UTF-8");
            return &std::use_facet<std::ctype<wchar_t>>(locale);
        } catch (const std::exception&) {
            return nullptr;
        }
    }();
    return facet;
}

struct Decoded {
    char32_t code;
    size_t size;
};

std::optional<Decoded> decode(std::string_view text, size_t at)
{
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(at);
    // The lead byte gives the length; a stray continuation byte or a lead from 0xF8 upward gives 0
    // and fails.
    size_t size = lead < 0x80 ? 1
        : (lead >> 5) == 0x6  ? 2
        : (lead >> 4) == 0xE  ? 3
        : (lead >> 3) == 0x1E ? 4
                              : 0;
    if (size == 0 || at + size > text.size())
        return std::nullopt;
    // 0x7F >> size keeps the lead's payload bits: 0x1F, 0x0F or 0x07. For C3 A4, 0xC3 & 0x1F = 3,
    // then (3 << 6) | 0x24 = 0xE4, "ä".
    char32_t code = size == 1 ? lead : lead & (0x7F >> size);
    for (size_t i = 1; i < size; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    static constexpr char32_t kSmallest[] = { 0, 0, 0x80, 0x800, 0x10000 };
    // Rejects overlong forms (C0 80 decodes to 0, below 0x80), surrogates and codes past Unicode's
    // range.
    if (code < kSmallest[size] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return Decoded { code, size };
}

void encode(char32_t code, std::string& out)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The characters of the codes 0x80 to 0x9F, where Windows-1252 differs from Latin-1; 0 where the
// code page leaves the code unused.
constexpr char32_t kWindows1252High[32] = { 0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178 };

std::optional<char> windows1252Code(char32_t code)
{
    // Below 0x80 and from 0xA0 to 0xFF the code page matches the code; the rest is looked up in
    // the table, skipping its unused zero entries.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (size_t i = 0; i < std::size(kWindows1252High); ++i) {
        if (kWindows1252High[i] != 0 && kWindows1252High[i] == code)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

char32_t lower(char32_t code)
{
    if (const auto* facet = unicodeCase())
        return static_cast<char32_t>(facet->tolower(static_cast<wchar_t>(code)));
    return code >= 'A' && code <= 'Z' ? code + ('a' - 'A') : code;
}

} // namespace

bool isValidUtf8(std::string_view text)
{
    for (size_t at = 0; at < text.size();) {
        const auto decoded = decode(text, at);
        if (!decoded)
            return false;
        at += decoded->size;
    }
    return true;
}

std::string bytesToUtf8(std::string_view bytes)
{
    // Each byte is encoded as the character of its number, so 0xE9 becomes C3 A9.
    std::string text;
    for (const char c : bytes)
        encode(static_cast<uint8_t>(c), text);
    return text;
}

std::optional<std::string> utf8ToBytes(std::string_view text)
{
    std::string bytes;
    for (size_t at = 0; at < text.size();) {
        const auto decoded = decode(text, at);
        // Fails on invalid text or any character above 0xFF; otherwise each character becomes the
        // byte of its number.
        if (!decoded || decoded->code > 0xFF)
            return std::nullopt;
        bytes += static_cast<char>(decoded->code);
        at += decoded->size;
    }
    return bytes;
}

std::optional<std::string> utf8ToWindows1252(std::string_view text)
{
    std::string bytes;
    for (size_t at = 0; at < text.size();) {
        const auto decoded = decode(text, at);
        if (!decoded)
            return std::nullopt;
        const auto code = windows1252Code(decoded->code);
        if (!code)
            return std::nullopt;
        bytes += *code;
        at += decoded->size;
    }
    return bytes;
}

std::string lowerCaseUtf8(std::string_view text)
{
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        const auto decoded = decode(text, at);
        if (!decoded) {
            // An invalid byte is copied alone and decoding resumes at the next one.
            out += text[at++];
            continue;
        }
        encode(lower(decoded->code), out);
        at += decoded->size;
    }
    return out;
}

} // namespace orvan::upload
