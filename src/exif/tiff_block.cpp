/*
 * Holds the bytes of a TIFF block and reads from them with bounds checks, so offsets taken from
 * the file never index past the data. The constructor fixes the byte order once, from the first
 * two bytes.
 */
#include "exif/tiff_block.h"

#include <algorithm>
#include <utility>

namespace orvan::exif {

TiffBlock::TiffBlock(std::vector<std::uint8_t> bytes)
    : m_bytes(std::move(bytes))
{
    // Only "II" and "MM" set a byte order. Any other start leaves HasByteOrder false and reads
    // numbers big-endian.
    if (m_bytes.size() >= 2 && m_bytes[0] == m_bytes[1]) {
        m_littleEndian = m_bytes[0] == 'I';
        m_hasByteOrder = m_littleEndian || m_bytes[0] == 'M';
    }
}

bool TiffBlock::Contains(std::uint64_t pos, std::uint64_t count) const
{
    // Written as a subtraction after checking pos, so a huge count or pos cannot overflow pos +
    // count. Contains(Size(), 0) is true.
    return pos <= m_bytes.size() && count <= m_bytes.size() - pos;
}

std::int32_t TiffBlock::ReadNumber(std::uint64_t pos, int size, bool isSigned) const
{
    if (size < 1 || size > 4 || !Contains(pos, static_cast<std::uint64_t>(size)))
        return 0;
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        // Little-endian takes the bytes from the field's end backwards: bytes 0x34 0x12 read as
        // 0x1234.
        const int index = m_littleEndian ? size - 1 - i : i;
        value = (value << 8) | m_bytes[pos + static_cast<std::uint64_t>(index)];
    }
    const int bits = size * 8;
    // Example: size 2, value 0xFFFE, signed: bit 15 is set, the upper 16 bits are filled and the
    // result is -2. Size 4 needs no extension.
    if (isSigned && bits < 32 && (value & (1u << (bits - 1))) != 0)
        value |= ~0u << bits;
    return static_cast<std::int32_t>(value);
}

std::span<const std::uint8_t> TiffBlock::Bytes(std::uint64_t pos, std::uint64_t count) const
{
    // The count is cut at the block's end, so callers may pass lengths taken straight from the
    // file.
    if (pos >= m_bytes.size())
        return {};
    return std::span<const std::uint8_t>(m_bytes).subspan(
        pos, std::min<std::uint64_t>(count, m_bytes.size() - pos));
}

} // namespace orvan::exif
