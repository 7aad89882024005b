/*
 * Encodes and decodes the transfer list file: a count, then each path as a length followed by its
 * bytes, with all numbers little-endian. A count takes two bytes and escapes to four bytes from
 * 0xFFFF up. A length takes one byte, escaping to two bytes from 0xFF up and to four bytes from
 * 0xFFFE up. The encoder is built from put, putCount and putLength. The decoder walks the bytes
 * through a Reader whose every read is bounds-checked and returns nothing when the data runs out.
 */
#include "upload/transfer_list_file.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace orvan::upload {

namespace {

constexpr uint16_t kWide16 = 0xFFFF;
constexpr uint8_t kWide8 = 0xFF;
// A 16-bit length of 0xFFFE marks a wide-character text in this layout; we never write one.
constexpr uint16_t kWideTextMark = 0xFFFE;

void put(std::string& out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void putCount(std::string& out, uint64_t count)
{
    // A count of exactly 0xFFFF must use the long form, because the short value is itself the
    // escape; for example, 70000 is written as FF FF 70 11 01 00.
    if (count < kWide16) {
        put(out, count, 2);
    } else {
        put(out, kWide16, 2);
        put(out, count, 4);
    }
}

void putLength(std::string& out, uint64_t length)
{
    if (length < kWide8) {
        put(out, length, 1);
    } else if (length < kWideTextMark) {
        put(out, kWide8, 1);
        put(out, length, 2);
    } else {
        put(out, kWide8, 1);
        put(out, kWide16, 2);
        put(out, length, 4);
    }
}

// Bounds-checked little-endian reading from the file's bytes.
class Reader {
public:
    explicit Reader(std::string_view bytes)
        : bytes_(bytes)
    {
    }

    std::optional<uint32_t> number(int size)
    {
        if (left() < static_cast<size_t>(size))
            return std::nullopt;
        uint32_t value = 0;
        for (int i = 0; i < size; ++i)
            value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
        pos_ += size;
        return value;
    }

    std::optional<std::string> text(uint32_t length)
    {
        if (left() < length)
            return std::nullopt;
        std::string result(bytes_.substr(pos_, length));
        pos_ += length;
        return result;
    }

    std::optional<uint32_t> count()
    {
        const auto small = number(2);
        if (!small || *small != kWide16)
            return small;
        return number(4);
    }

    size_t left() const { return bytes_.size() - pos_; }

    std::optional<uint32_t> length()
    {
        const auto small = number(1);
        if (!small || *small != kWide8)
            return small;
        const auto middle = number(2);
        // A wide-text length is refused rather than read, so such a file decodes only up to that
        // path.
        if (!middle || *middle == kWideTextMark)
            return std::nullopt;
        if (*middle != kWide16)
            return middle;
        return number(4);
    }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
};

} // namespace

std::string encodeTransferList(const std::vector<std::string>& paths)
{
    std::string out;
    putCount(out, paths.size());
    for (const std::string& path : paths) {
        putLength(out, path.size());
        out += path;
    }
    return out;
}

DecodedTransferList decodeTransferList(std::string_view bytes, size_t mostPaths)
{
    DecodedTransferList result;
    Reader reader(bytes);
    const auto count = reader.count();
    if (!count)
        return result;
    // Every path takes at least its one length byte.
    const bool believable = *count <= mostPaths && *count <= reader.left();
    // Reading stops at mostPaths even when the count claims more paths than that.
    const size_t readable = std::min<size_t>(*count, mostPaths);
    for (size_t i = 0; i < readable; ++i) {
        const auto length = reader.length();
        if (!length)
            return result;
        auto path = reader.text(*length);
        if (!path)
            return result;
        result.paths.push_back(std::move(*path));
    }
    // A path list that ends early returns before this line, so complete stays false in that case.
    result.complete = believable;
    return result;
}

} // namespace orvan::upload
