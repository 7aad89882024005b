/*
 * Rewrites single values inside the TIFF structure of an EXIF block in place, never moving or
 * resizing anything. openIfd0 checks the header and finds the first directory. TiffBytes then does
 * every read and write in the structure's own byte order. patchExifPixelSize follows IFD0's EXIF
 * pointer to the sub-directory and rewrites the two dimension entries there.
 * patchExifOrientationUpright rewrites IFD0's orientation entry. Any bound or format check that
 * fails makes both of them stop without writing.
 */
#include "picture/exif_patch.h"

#include <algorithm>
#include <optional>

namespace orvan::picture {

namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kExifPointerTag = 0x8769;
constexpr std::uint16_t kPixelXDimensionTag = 0xA002;
constexpr std::uint16_t kPixelYDimensionTag = 0xA003;
constexpr std::uint16_t kShortType = 3;
constexpr std::uint16_t kLongType = 4;
// An IFD entry holds the tag (2 bytes), the type (2), the value count (4) and then the value
// itself or an offset to it (4).
constexpr std::size_t kEntryBytes = 12;

// Reads and writes numbers in the structure's byte order; every access is checked by the caller
// against the length first.
class TiffBytes {
public:
    TiffBytes(std::span<std::uint8_t> bytes, bool littleEndian)
        : bytes_(bytes)
        , little_(littleEndian)
    {
    }

    // Builds the value byte by byte, with byte i giving bits 8i. Little-endian takes byte i from
    // at+i, big-endian from the other end: bytes 12 34 read as 0x3412 little-endian and as 0x1234
    // big-endian.
    std::uint32_t read(std::size_t at, std::size_t size) const
    {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i)
            value |= std::uint32_t { bytes_[at + (little_ ? i : size - 1 - i)] } << (8 * i);
        return value;
    }

    // The mirror of read: the low byte goes to at when little-endian and to at+size−1 otherwise.
    void write(std::size_t at, std::size_t size, std::uint32_t value)
    {
        for (std::size_t i = 0; i < size; ++i)
            bytes_[at + (little_ ? i : size - 1 - i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }

    // Offset of a directory's first entry and its entry count; 0 entries when out of bounds.
    std::size_t entries(std::size_t directory, std::size_t& count) const
    {
        count = 0;
        // The count needs two bytes at the directory. The 12-byte minimum that openIfd0 checks
        // keeps size − 2 from wrapping round.
        if (directory > bytes_.size() - 2)
            return 0;
        count = read(directory, 2);
        return directory + 2;
    }

    // True when a whole 12-byte entry starting at `at` lies inside the block.
    bool holdsEntry(std::size_t at) const { return at + kEntryBytes <= bytes_.size(); }

    // A 32-bit offset whose upper half must be zero.
    bool readOffset(std::size_t at, std::size_t& offset) const
    {
        // The upper 16 bits lie at at+2 when little-endian and at `at` when big-endian.
        // Little-endian 08 00 00 00 and big-endian 00 00 00 08 both give 8, while any offset of
        // 65536 or more is refused.
        if (read(at + 2 * (little_ ? 1 : 0), 2) != 0)
            return false;
        offset = read(at + 2 * (little_ ? 0 : 1), 2);
        return true;
    }

private:
    std::span<std::uint8_t> bytes_;
    bool little_;
};

// The structure's byte order and the position of IFD0's first entry with its entry count; nothing
// when the header is malformed or IFD0 holds no entries.
struct Ifd0 {
    TiffBytes bytes;
    std::size_t entry;
    std::size_t count;
};

std::optional<Ifd0> openIfd0(std::span<std::uint8_t> tiff)
{
    // Eight header bytes plus room for the first directory's count. Checking this also makes the
    // size − 2 test in entries safe.
    if (tiff.size() < 12)
        return std::nullopt;
    bool little;
    if (tiff[0] == 'I' && tiff[1] == 'I')
        little = true;
    else if (tiff[0] == 'M' && tiff[1] == 'M')
        little = false;
    else
        return std::nullopt;
    TiffBytes bytes(tiff, little);
    // Both byte orders must carry the header number 42.
    if (bytes.read(2, 2) != 0x2A)
        return std::nullopt;
    std::size_t ifd0 = 0;
    if (!bytes.readOffset(4, ifd0))
        return std::nullopt;
    std::size_t count = 0;
    const std::size_t entry = bytes.entries(ifd0, count);
    if (count == 0)
        return std::nullopt;
    return Ifd0 { bytes, entry, count };
}

} // namespace

void patchExifPixelSize(std::span<std::uint8_t> tiff, unsigned width, unsigned height)
{
    std::optional<Ifd0> ifd0 = openIfd0(tiff);
    if (!ifd0)
        return;
    TiffBytes& bytes = ifd0->bytes;
    std::size_t count = ifd0->count;
    std::size_t entry = ifd0->entry;
    std::size_t exifDirectory = 0;
    bool found = false;
    // Walks at most `count` entries and stops at the first one that would run past the block. The
    // same bound guards the loop over the sub-directory below.
    for (; count > 0 && bytes.holdsEntry(entry); --count, entry += kEntryBytes) {
        if (bytes.read(entry, 2) == kExifPointerTag) {
            // The entry's value field holds the offset of the EXIF sub-directory. An offset with a
            // non-zero upper half leaves found false.
            found = bytes.readOffset(entry + 8, exifDirectory);
            break;
        }
    }
    if (!found)
        return;

    entry = bytes.entries(exifDirectory, count);
    // A sub-directory with fewer than two entries is left untouched.
    if (count < 2)
        return;
    for (; count > 0 && bytes.holdsEntry(entry); --count, entry += kEntryBytes) {
        const std::uint32_t tag = bytes.read(entry, 2);
        if (tag != kPixelXDimensionTag && tag != kPixelYDimensionTag)
            continue;
        // The entry becomes LONG with count 1 whatever type it had. A former SHORT value is
        // overwritten across all four value bytes in the structure's byte order, so a width of
        // 4000 reads back as 4000.
        bytes.write(entry + 2, 2, kLongType);
        bytes.write(entry + 4, 4, 1);
        bytes.write(entry + 8, 4, (tag == kPixelXDimensionTag ? width : height) & 0xFFFF);
    }
}

int patchExifOrientationUpright(std::span<std::uint8_t> tiff)
{
    std::optional<Ifd0> ifd0 = openIfd0(tiff);
    if (!ifd0)
        return 0;
    TiffBytes& bytes = ifd0->bytes;
    std::size_t entry = ifd0->entry;
    // Only the first orientation entry counts.
    for (std::size_t count = ifd0->count; count > 0 && bytes.holdsEntry(entry);
         --count, entry += kEntryBytes) {
        if (bytes.read(entry, 2) != kOrientationTag)
            continue;
        const std::uint32_t type = bytes.read(entry + 2, 2);
        // Only a single SHORT or LONG value is changed; any other form returns 0 and writes
        // nothing.
        if (bytes.read(entry + 4, 4) != 1 || (type != kShortType && type != kLongType))
            return 0;
        const std::size_t size = type == kShortType ? 2 : 4;
        // Clamping to 0xFFFF keeps a LONG value within int. A SHORT holding 6 returns 6 after 1
        // has been written in its place.
        const auto before = static_cast<int>(std::min<std::uint32_t>(bytes.read(entry + 8, size), 0xFFFF));
        bytes.write(entry + 8, size, 1);
        return before;
    }
    return 0;
}

} // namespace orvan::picture
