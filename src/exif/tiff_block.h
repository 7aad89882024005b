#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvan::exif {

// The TIFF structure of an EXIF segment, from its byte order mark on, with the one bounded way of
// reading numbers from it. Owned by the ExifReader; the maker-note decoders read through it.
class TiffBlock {
public:
    TiffBlock() = default;
    explicit TiffBlock(std::vector<std::uint8_t> bytes);

    // True when the block starts with "II" or "MM".
    bool HasByteOrder() const { return m_hasByteOrder; }
    bool LittleEndian() const { return m_littleEndian; }
    std::uint32_t Size() const { return static_cast<std::uint32_t>(m_bytes.size()); }

    // Reads size bytes (1 to 4) at pos in the block's byte order; signed extends the sign from the
    // top bit of the field. A field that does not lie wholly inside the block reads as 0.
    std::int32_t ReadNumber(std::uint64_t pos, int size, bool isSigned) const;

    // Where IFD0 starts: the offset that follows the byte order mark and the number 42.
    std::uint32_t Ifd0Offset() const { return static_cast<std::uint32_t>(ReadNumber(4, 4, false)); }

    // True when count bytes from pos lie inside the block.
    bool Contains(std::uint64_t pos, std::uint64_t count) const;

    // The byte at pos, or 0 outside the block.
    std::uint8_t ByteAt(std::uint64_t pos) const { return pos < m_bytes.size() ? m_bytes[pos] : 0; }

    // Up to count bytes from pos, cut at the block's end (empty when pos is outside).
    std::span<const std::uint8_t> Bytes(std::uint64_t pos, std::uint64_t count) const;

private:
    std::vector<std::uint8_t> m_bytes;
    bool m_hasByteOrder = false;
    bool m_littleEndian = false;
};

} // namespace orvan::exif
