/*
 * Finds the JPEG thumbnail of an EXIF block by following IFD0's link to IFD1 and reading its
 * compression, offset and length entries. When that offset does not land on a start-of-image
 * marker, SearchStream scans the bytes after IFD1 for exactly one start marker and one end marker
 * instead. Either way, the stream is copied only after its bounds have been checked against the
 * block.
 */
#include "exif/thumbnail.h"

#include "exif/exif_tags.h"
#include "exif/ifd_entry.h"

#include <optional>

namespace orvan::exif {

namespace {

constexpr std::int32_t kJpegCompression = 6;

bool IsMarker(const TiffBlock& block, std::uint64_t pos, std::uint8_t marker)
{
    // A 0xFF in the block's last byte cannot start a marker. Contains keeps ByteAt(pos + 1) from
    // returning 0 for the missing byte.
    return block.ByteAt(pos) == 0xFF && block.Contains(pos, 2) && block.ByteAt(pos + 1) == marker;
}

struct Stream {
    std::int64_t start = 0;
    std::int64_t length = 0;
};

// The one start and the one end of image after IFD1; none when either appears twice.
std::optional<Stream> SearchStream(const TiffBlock& block, std::uint64_t from)
{
    std::optional<std::int64_t> start;
    std::optional<std::int64_t> length;
    for (std::uint64_t pos = from; pos < block.Size(); ++pos) {
        if (IsMarker(block, pos, 0xD8)) {
            if (start)
                return std::nullopt;
            start = static_cast<std::int64_t>(pos);
        } else if (IsMarker(block, pos, 0xD9)) {
            if (length)
                return std::nullopt;
            // The length runs from the start marker through both bytes of the end marker. An end
            // seen before any start is measured from 0.
            length = static_cast<std::int64_t>(pos) - start.value_or(0) + 2;
        }
    }
    // With no markers at all, both fields are 0, which ExtractThumbnail rejects later.
    return Stream { start.value_or(0), length.value_or(0) };
}

} // namespace

bool ExtractThumbnail(const TiffBlock& block, std::vector<std::uint8_t>& out)
{
    const std::uint32_t ifd0 = block.Ifd0Offset();
    // The count is two bytes wide, so a missing IFD0 reads as 0 and the link is read right after
    // the offset.
    const int ifd0Count = block.ReadNumber(ifd0, 2, false);
    if (ifd0Count > kMaxIfdEntries)
        return false;
    // An EXIF segment is at most 64 KB long, so only the low 16 bits of the link can be meant.
    const std::uint64_t link = std::uint64_t { ifd0 } + 2 + 12 * static_cast<std::uint64_t>(ifd0Count);
    // Example: a link of 0x00010200 is taken as 0x0200.
    const std::uint64_t ifd1 = static_cast<std::uint32_t>(block.ReadNumber(link, 4, false)) & 0xFFFF;
    if (ifd1 == 0)
        return false;
    const std::optional<int> ifd1Count = ReadEntryCount(block, ifd1);
    if (!ifd1Count)
        return false;

    // An IFD1 with no compression entry is treated as JPEG.
    std::int32_t compression = kJpegCompression;
    Stream stream;
    for (int i = 0; i < *ifd1Count; ++i) {
        const IfdEntry entry = ReadEntry(block, ifd1, i);
        if (entry.tag == kTagCompression)
            compression = block.ReadNumber(entry.position + 8, 2, false);
        else if (entry.tag == kTagThumbnailOffset)
            stream.start = block.ReadNumber(entry.position + 8, 4, false);
        else if (entry.tag == kTagThumbnailLength)
            stream.length = block.ReadNumber(entry.position + 8, 4, false);
    }
    if (compression != kJpegCompression)
        stream = {};
    if (stream.start < 0 || !IsMarker(block, static_cast<std::uint64_t>(stream.start), 0xD8)) {
        const std::optional<Stream> found
            = SearchStream(block, ifd1 + 12 * static_cast<std::uint64_t>(*ifd1Count) + 8);
        if (!found)
            return false;
        stream = *found;
    }
    // Start 0 is refused as well, so an empty search result or a cleared stream never copies from
    // the block's head.
    if (stream.start < 1 || stream.length < 1
        || !block.Contains(
            static_cast<std::uint64_t>(stream.start), static_cast<std::uint64_t>(stream.length)))
        return false;
    const auto bytes
        = block.Bytes(static_cast<std::uint64_t>(stream.start), static_cast<std::uint64_t>(stream.length));
    out.assign(bytes.begin(), bytes.end());
    return true;
}

} // namespace orvan::exif
