/*
 * Builds TIFF blocks for the EXIF tests from IFDs addressed by index, with IFD0 at index 0, and
 * wraps them into JPEG segments. Entry helpers record tag, type and count, plus either the value
 * bytes or a reference to another IFD, a maker note or a blob. No offset is known until Build lays
 * out every IFD region and then every blob, and writes the header, tables, values and links in a
 * second pass. Counts and fields can be set to any value, so malformed blocks are built the same
 * way as valid ones.
 */
#include "exif/tiff_builder.h"

#include <stdexcept>

namespace orvan::exif::test {

namespace {

constexpr int kTypeSizes[] = { 1, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8 };

// Rounds up to an even size, since TIFF values start on word boundaries: 5 gives 6, and 6 stays 6.
std::size_t Padded(std::size_t size)
{
    return (size + 1) & ~std::size_t { 1 };
}

// Overwrites bytes already in out, so out must already be large enough to hold them.
void Put(std::vector<std::uint8_t>& out, std::size_t pos, const std::vector<std::uint8_t>& bytes)
{
    std::copy(bytes.begin(), bytes.end(), out.begin() + static_cast<std::ptrdiff_t>(pos));
}

} // namespace

// IFD0 exists from the start, so index 0 is always valid.
TiffBuilder::TiffBuilder(bool littleEndian)
    : m_littleEndian(littleEndian)
    , m_ifds(1)
{
}

int TiffBuilder::NewIfd()
{
    m_ifds.emplace_back();
    // The returned index is the handle that entries, links and pointers use.
    return static_cast<int>(m_ifds.size()) - 1;
}

TiffBuilder& TiffBuilder::Prefix(int ifd, std::vector<std::uint8_t> bytes)
{
    // Bytes placed before the entry table. Pointer and Link aim past them, while MakerNote aims at
    // them.
    m_ifds.at(ifd).prefix = std::move(bytes);
    return *this;
}

TiffBuilder& TiffBuilder::CountField(int ifd, std::uint16_t count)
{
    // Replaces only the count written into the table. All entries are still laid out, so the count
    // can disagree with them.
    m_ifds.at(ifd).countField = count;
    return *this;
}

TiffBuilder& TiffBuilder::Link(int from, int to)
{
    // Build writes the target's table offset as the next-IFD link, and 0 when next is negative.
    m_ifds.at(from).next = to;
    return *this;
}

TiffBuilder& TiffBuilder::Add(int ifd, Entry entry)
{
    m_ifds.at(ifd).entries.push_back(std::move(entry));
    return *this;
}

std::vector<std::uint8_t> TiffBuilder::Encode(std::uint32_t value, int size) const
{
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
        // Little-endian puts the low byte first: 42 as two bytes is 2A 00 little-endian and 00 2A
        // big-endian. Bytes of value beyond size are dropped.
        const int shift = 8 * (m_littleEndian ? i : size - 1 - i);
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> shift);
    }
    return bytes;
}

TiffBuilder& TiffBuilder::Ascii(int ifd, std::uint16_t tag, const std::string& text)
{
    // The count includes the terminating NUL, so "X" gives count 2.
    return AsciiCount(ifd, tag, text, static_cast<std::uint32_t>(text.size() + 1));
}

TiffBuilder& TiffBuilder::AsciiCount(int ifd, std::uint16_t tag, const std::string& text, std::uint32_t count)
{
    std::vector<std::uint8_t> data(text.begin(), text.end());
    // Cuts the text or pads it with NULs to exactly count bytes; count 0 leaves no data.
    data.resize(count, 0);
    return Add(ifd, { tag, 2, count, data });
}

std::vector<std::uint8_t> TiffBuilder::EncodeAll(const std::vector<std::uint32_t>& values, int size) const
{
    std::vector<std::uint8_t> data;
    for (const std::uint32_t value : values) {
        const auto bytes = Encode(value, size);
        data.insert(data.end(), bytes.begin(), bytes.end());
    }
    return data;
}

TiffBuilder& TiffBuilder::Shorts(int ifd, std::uint16_t tag, const std::vector<std::uint16_t>& values)
{
    // Widened so EncodeAll can take the values, which are then written two bytes each.
    const std::vector<std::uint32_t> wide(values.begin(), values.end());
    return Add(ifd, { tag, 3, static_cast<std::uint32_t>(values.size()), EncodeAll(wide, 2) });
}

TiffBuilder& TiffBuilder::Longs(int ifd, std::uint16_t tag, const std::vector<std::uint32_t>& values)
{
    return Add(ifd, { tag, 4, static_cast<std::uint32_t>(values.size()), EncodeAll(values, 4) });
}

TiffBuilder& TiffBuilder::Rationals(int ifd, std::uint16_t tag,
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& values, bool isSigned)
{
    // Numerator then denominator, four bytes each, so each value takes 8 bytes.
    std::vector<std::uint32_t> parts;
    for (const auto& [n, d] : values) {
        parts.push_back(n);
        parts.push_back(d);
    }
    return Add(ifd,
        { tag, static_cast<std::uint16_t>(isSigned ? 10 : 5), static_cast<std::uint32_t>(values.size()),
            EncodeAll(parts, 4) });
}

TiffBuilder& TiffBuilder::Undefined(int ifd, std::uint16_t tag, const std::vector<std::uint8_t>& bytes)
{
    return Add(ifd, { tag, 7, static_cast<std::uint32_t>(bytes.size()), bytes });
}

TiffBuilder& TiffBuilder::Raw(
    int ifd, std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint32_t field)
{
    // No data is placed, and field is written verbatim as the value field, so type, count and
    // offset can point anywhere.
    Entry entry { tag, type, count, {} };
    entry.kind = Entry::Kind::Field;
    entry.field = field;
    return Add(ifd, std::move(entry));
}

TiffBuilder& TiffBuilder::Pointer(int ifd, std::uint16_t tag, int target)
{
    // Build fills in the offset of the target's entry table, past any prefix.
    Entry entry { tag, 4, 1, {} };
    entry.kind = Entry::Kind::Ifd;
    entry.target = target;
    return Add(ifd, std::move(entry));
}

TiffBuilder& TiffBuilder::MakerNote(int ifd, std::uint16_t tag, int note)
{
    // The count of 0 is replaced in Build by the note's whole region size, and the offset by the
    // region start, prefix included.
    Entry entry { tag, 7, 0, {} };
    entry.kind = Entry::Kind::Note;
    entry.target = note;
    return Add(ifd, std::move(entry));
}

TiffBuilder& TiffBuilder::BlobPointer(int ifd, std::uint16_t tag, int blob)
{
    // Build fills in the blob's start offset.
    Entry entry { tag, 4, 1, {} };
    entry.kind = Entry::Kind::Blob;
    entry.target = blob;
    return Add(ifd, std::move(entry));
}

int TiffBuilder::AddBlob(std::vector<std::uint8_t> bytes)
{
    // Blobs are laid out after every IFD region, in the order added.
    m_blobs.push_back(std::move(bytes));
    return static_cast<int>(m_blobs.size()) - 1;
}

// Prefix, entry table, next link, the values that do not fit their entries, and one spare byte
// (a maker note's count includes a last byte that is not part of it).
std::size_t TiffBuilder::RegionSize(const Ifd& ifd) const
{
    // Example: a prefix of 8 and two entries, one with 5 data bytes, give 8 + 2 + 24 + 4 = 38. The
    // 5 bytes padded to 6 make 44, and 45 padded gives 46. Inline data of four bytes or less adds
    // nothing.
    std::size_t size = ifd.prefix.size() + 2 + 12 * ifd.entries.size() + 4;
    for (const Entry& entry : ifd.entries) {
        if (entry.kind == Entry::Kind::Data && entry.data.size() > 4)
            size += Padded(entry.data.size());
    }
    return Padded(size + 1);
}

std::vector<std::uint8_t> TiffBuilder::Build() const
{
    // First pass: regions follow the 8-byte header in index order, then come the blobs, so pos
    // ends as the block size.
    std::vector<std::size_t> ifdStart;
    std::size_t pos = 8;
    for (const Ifd& ifd : m_ifds) {
        ifdStart.push_back(pos);
        pos += RegionSize(ifd);
    }
    std::vector<std::size_t> blobStart;
    for (const auto& blob : m_blobs) {
        blobStart.push_back(pos);
        pos += Padded(blob.size());
    }

    std::vector<std::uint8_t> out(pos, 0);
    // Header: the byte order mark, then 42 in that order, then IFD0's table offset.
    out[0] = out[1] = m_littleEndian ? 'I' : 'M';
    Put(out, 2, Encode(42, 2));
    Put(out, 4, Encode(static_cast<std::uint32_t>(ifdStart[0] + m_ifds[0].prefix.size()), 4));
    for (std::size_t i = 0; i < m_ifds.size(); ++i) {
        const Ifd& ifd = m_ifds[i];
        Put(out, ifdStart[i], ifd.prefix);
        const std::size_t table = ifdStart[i] + ifd.prefix.size();
        // countField replaces the written count only when it is non-negative.
        const auto count
            = ifd.countField >= 0 ? static_cast<std::uint32_t>(ifd.countField) : ifd.entries.size();
        Put(out, table, Encode(static_cast<std::uint32_t>(count), 2));
        // Out-of-line values start after the next-IFD link, in entry order.
        std::size_t data = table + 2 + 12 * ifd.entries.size() + 4;
        for (std::size_t e = 0; e < ifd.entries.size(); ++e) {
            const Entry& entry = ifd.entries[e];
            const std::size_t at = table + 2 + 12 * e;
            std::uint32_t entryCount = entry.count;
            std::uint32_t field = entry.field;
            switch (entry.kind) {
            case Entry::Kind::Data:
                if (entry.data.size() > 4) {
                    Put(out, data, entry.data);
                    field = static_cast<std::uint32_t>(data);
                    data += Padded(entry.data.size());
                } else {
                    // Four bytes or fewer sit left-justified in the value field, padded with
                    // zeros.
                    std::vector<std::uint8_t> inline_(entry.data);
                    inline_.resize(4, 0);
                    Put(out, at + 8, inline_);
                }
                break;
            case Entry::Kind::Field:
                break;
            case Entry::Kind::Ifd:
                field = static_cast<std::uint32_t>(
                    ifdStart.at(entry.target) + m_ifds[entry.target].prefix.size());
                break;
            case Entry::Kind::Note:
                field = static_cast<std::uint32_t>(ifdStart.at(entry.target));
                entryCount = static_cast<std::uint32_t>(RegionSize(m_ifds[entry.target]));
                break;
            case Entry::Kind::Blob:
                field = static_cast<std::uint32_t>(blobStart.at(entry.target));
                break;
            }
            Put(out, at, Encode(entry.tag, 2));
            Put(out, at + 2, Encode(entry.type, 2));
            Put(out, at + 4, Encode(entryCount, 4));
            // Inline data is already in the field, so only offsets and set fields are written
            // here.
            if (entry.kind != Entry::Kind::Data)
                Put(out, at + 8, Encode(field, 4));
            else if (entry.data.size() > 4)
                Put(out, at + 8, Encode(field, 4));
        }
        // Links point past the target's prefix, as Pointer does.
        const std::uint32_t next = ifd.next >= 0
            ? static_cast<std::uint32_t>(ifdStart[ifd.next] + m_ifds[ifd.next].prefix.size())
            : 0;
        Put(out, table + 2 + 12 * ifd.entries.size(), Encode(next, 4));
    }
    for (std::size_t i = 0; i < m_blobs.size(); ++i)
        Put(out, blobStart[i], m_blobs[i]);
    // 65000 bytes plus the six-byte Exif header and the two length bytes stay below the 65535 that
    // a segment's 16-bit length allows.
    if (out.size() > 65000)
        throw std::length_error("TIFF block too large for one segment");
    return out;
}

std::vector<std::uint8_t> Segment(std::uint8_t marker, const std::vector<std::uint8_t>& payload)
{
    // The length counts its own two bytes but not the marker: a 10-byte payload gives 12, written
    // big-endian. A payload above 65533 bytes no longer fits in the 16 bits.
    const std::size_t length = payload.size() + 2;
    std::vector<std::uint8_t> segment { 0xFF, marker, static_cast<std::uint8_t>(length >> 8),
        static_cast<std::uint8_t>(length) };
    segment.insert(segment.end(), payload.begin(), payload.end());
    return segment;
}

std::vector<std::uint8_t> ExifSegment(const std::vector<std::uint8_t>& block)
{
    // The six-byte Exif identifier precedes the TIFF block in an APP1 segment.
    std::vector<std::uint8_t> payload { 'E', 'x', 'i', 'f', 0, 0 };
    payload.insert(payload.end(), block.begin(), block.end());
    return Segment(0xE1, payload);
}

std::vector<std::uint8_t> JpegFile(const std::vector<std::vector<std::uint8_t>>& segments)
{
    // The start-of-image marker, then the segments as given.
    std::vector<std::uint8_t> file { 0xFF, 0xD8 };
    for (const auto& segment : segments)
        file.insert(file.end(), segment.begin(), segment.end());
    // A short start-of-scan segment of length 8, two bytes of scan data and the end-of-image
    // marker close the file.
    const std::vector<std::uint8_t> scan { 0xFF, 0xDA, 0x00, 0x08, 1, 1, 0, 0, 63, 0, 0x12, 0x34, 0xFF,
        0xD9 };
    file.insert(file.end(), scan.begin(), scan.end());
    return file;
}

} // namespace orvan::exif::test
