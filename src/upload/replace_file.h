#pragma once

#include <string>
#include <string_view>

namespace orvan::upload {

// Writes `bytes` to a temporary file in the same folder, flushes it to disk and renames it over
// `path`. Either the new contents are in place or the old file is untouched; the temporary file
// never stays behind.
bool replaceFile(const std::string& path, std::string_view bytes);

// Reads at most `limit` bytes of a file; nothing when it cannot be opened.
bool readFilePrefix(const std::string& path, size_t limit, std::string& bytes);

} // namespace orvan::upload
