#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvan::upload {

// The byte layout of the transfer list file: little-endian, no header; a 16-bit count (0xFFFF
// then a 32-bit count from 65535 on), then each path as a length and its bytes. A length below 255
// is one byte; else 0xFF and a 16-bit length below 65534; else 0xFF, 0xFFFF and a 32-bit length.
std::string encodeTransferList(const std::vector<std::string>& paths);

struct DecodedTransferList {
    std::vector<std::string> paths;
    bool complete = false; // false when the bytes ended early or held a length that cannot be
};

// Reads as many whole paths as the bytes hold, `mostPaths` at most. Every length is checked against
// the bytes that are left, and a count that they cannot hold or that passes `mostPaths` marks the
// list incomplete, so a damaged file never costs more than the paths a list can have.
DecodedTransferList decodeTransferList(std::string_view bytes, size_t mostPaths);

} // namespace orvan::upload
