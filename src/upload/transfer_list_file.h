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

// Reads as many whole paths as the bytes hold. Every length is checked against the bytes that are
// left, so a damaged file never makes it allocate more than the file's own size.
DecodedTransferList decodeTransferList(std::string_view bytes);

} // namespace orvan::upload
