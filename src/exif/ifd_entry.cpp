/*
 * Decodes single 12-byte IFD entries from a TiffBlock and reports the size and number of their
 * values. ReadEntryCount checks an IFD's stated count before any entry is read. ReadEntry then
 * places each entry's values inline or at an offset, and VisitableCount caps how many of them a
 * walk steps through. Every read goes through TiffBlock::ReadNumber in the block's byte order.
 */
#include "exif/ifd_entry.h"

#include <algorithm>
#include <array>

namespace orvan::exif {

namespace {

// Type number 0 is no TIFF type but is accepted with one byte.
constexpr std::array<int, kLastKnownType + 1> kTypeSizes = { 1, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8 };

} // namespace

int IfdEntry::TypeSize() const
{
    // Readable() guards the table index, so a type above 12 gives size 0 instead of reading past
    // kTypeSizes.
    return Readable() ? kTypeSizes[type] : 0;
}

bool IfdEntry::Signed() const
{
    // Types 6 and 8 to 12 count as signed, which covers the signed byte, short, long and rational
    // types and also the two floating types.
    return type == 6 || type >= 8;
}

std::uint64_t IfdEntry::VisitableCount(const TiffBlock& block) const
{
    if (count == 0 || !Readable())
        return 0;
    const std::uint64_t size = static_cast<std::uint64_t>(TypeSize());
    // Example: a 100-byte block, valuePosition 90 and type LONG give inside = 10 / 4 = 2, so a
    // count of 1000 visits 2 values.
    const std::uint64_t inside = valuePosition < block.Size() ? (block.Size() - valuePosition) / size : 0;
    return std::min<std::uint64_t>(count, std::max<std::uint64_t>(inside, 1));
}

std::optional<int> ReadEntryCount(const TiffBlock& block, std::uint64_t pos)
{
    // A 2-byte unsigned read lies between 0 and 65535, so this one test rejects both an empty IFD
    // and an implausibly large one.
    const int count = block.ReadNumber(pos, 2, false);
    if (count < 1 || count > kMaxIfdEntries)
        return std::nullopt;
    return count;
}

IfdEntry ReadEntry(const TiffBlock& block, std::uint64_t ifdPos, int index)
{
    IfdEntry entry;
    entry.position = ifdPos + 2 + 12 * static_cast<std::uint64_t>(index);
    entry.tag = static_cast<std::uint16_t>(block.ReadNumber(entry.position, 2, false));
    entry.type = static_cast<std::uint16_t>(block.ReadNumber(entry.position + 2, 2, false));
    entry.count = static_cast<std::uint32_t>(block.ReadNumber(entry.position + 4, 4, false));
    // Computed wide: a count near 2^32 must not wrap into an inline value.
    const std::uint64_t byteCount
        = static_cast<std::uint64_t>(entry.count) * static_cast<std::uint64_t>(entry.TypeSize());
    // Example: a count of 3 SHORTs is 6 bytes, so the values lie at the stored offset. A count of
    // 2 SHORTs is 4 bytes and sits in the entry at position + 8.
    entry.valuePosition = byteCount <= 4
        ? entry.position + 8
        : static_cast<std::uint32_t>(block.ReadNumber(entry.position + 8, 4, false));
    return entry;
}

std::uint64_t PointedOffset(const TiffBlock& block, const IfdEntry& entry)
{
    return static_cast<std::uint32_t>(block.ReadNumber(entry.position + 8, 4, false));
}

} // namespace orvan::exif
