#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvan::upload {

// Small conversions of UTF-8 text the upload needs without pulling in a text library.

// Lower-cases character by character (not byte by byte, so "Ä" becomes "ä"), with the mapping of
// the C.UTF-8 locale and ASCII when that locale is missing. Bytes that are not valid UTF-8 are
// kept as they are.
std::string lowerCaseUtf8(std::string_view text);

bool isValidUtf8(std::string_view text);

// Each byte as the character with that number (how an 8-bit code page shows arbitrary bytes),
// and back; the way back fails on characters beyond one byte.
std::string bytesToUtf8(std::string_view bytes);
std::optional<std::string> utf8ToBytes(std::string_view text);

// The text in the Windows-1252 code page, or nothing when a character has no code there or the
// text is not valid UTF-8.
std::optional<std::string> utf8ToWindows1252(std::string_view text);

} // namespace orvan::upload
