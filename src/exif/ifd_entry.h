#pragma once

#include "exif/tiff_block.h"

#include <cstdint>
#include <optional>

namespace orvan::exif {

// Field types of a TIFF entry.
enum FieldType : std::uint16_t {
    kByte = 1,
    kAscii = 2,
    kShort = 3,
    kLong = 4,
    kRational = 5,
    kUndefined = 7,
    kSignedRational = 10,
    kLastKnownType = 12,
};

// One 12-byte entry of an IFD, with where its values lie. Read from any IFD of the block,
// including the maker notes that are laid out as IFDs.
struct IfdEntry {
    std::uint64_t position = 0;
    std::uint16_t tag = 0;
    std::uint16_t type = 0;
    std::uint32_t count = 0;
    // Inside the entry when the values take at most 4 bytes, else at the offset stored there.
    std::uint64_t valuePosition = 0;

    // Entries of an unknown type cannot be read and are skipped.
    bool Readable() const { return type <= kLastKnownType; }
    int TypeSize() const;
    bool Signed() const;
    // The number of values worth visiting: count, but no more than lie inside the block (at least
    // one, which then reads as 0), so that a huge count cannot make a walk run for ever.
    std::uint64_t VisitableCount(const TiffBlock& block) const;
};

// The largest entry count an IFD may state.
constexpr int kMaxIfdEntries = 200;

// The entry count of the IFD at pos, when it is 1 to 200.
std::optional<int> ReadEntryCount(const TiffBlock& block, std::uint64_t pos);

// Entry index of the IFD at ifdPos.
IfdEntry ReadEntry(const TiffBlock& block, std::uint64_t ifdPos, int index);

// The offset that a pointer entry (sub-IFD, thumbnail) holds in its value field.
std::uint64_t PointedOffset(const TiffBlock& block, const IfdEntry& entry);

} // namespace orvan::exif
