#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orvan::exif::test {

// Assembles a TIFF block byte by byte in either byte order: IFDs with their entries, values that
// do not fit the entry placed after the IFD, sub-IFD pointers, maker notes laid out as IFDs, and
// free blobs (thumbnails). Offsets are worked out when the block is built.
class TiffBuilder {
public:
    explicit TiffBuilder(bool littleEndian);

    // IFD 0 exists from the start; further IFDs are numbered in order of creation.
    int NewIfd();
    // Bytes written in front of an IFD (the 8-byte header of some maker notes).
    TiffBuilder& Prefix(int ifd, std::vector<std::uint8_t> bytes);
    // Overrides the entry count written for an IFD (its real entries are written regardless).
    TiffBuilder& CountField(int ifd, std::uint16_t count);
    // The next-IFD link of an IFD.
    TiffBuilder& Link(int from, int to);

    TiffBuilder& Ascii(int ifd, std::uint16_t tag, const std::string& text);
    TiffBuilder& AsciiCount(int ifd, std::uint16_t tag, const std::string& text, std::uint32_t count);
    TiffBuilder& Shorts(int ifd, std::uint16_t tag, const std::vector<std::uint16_t>& values);
    TiffBuilder& Longs(int ifd, std::uint16_t tag, const std::vector<std::uint32_t>& values);
    TiffBuilder& Rationals(int ifd, std::uint16_t tag,
        const std::vector<std::pair<std::uint32_t, std::uint32_t>>& values, bool isSigned = false);
    TiffBuilder& Undefined(int ifd, std::uint16_t tag, const std::vector<std::uint8_t>& bytes);
    // An entry with the given type and count whose 4-byte value field holds field as is.
    TiffBuilder& Raw(
        int ifd, std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint32_t field);
    // A LONG entry holding the offset of another IFD (Exif or GPS pointer).
    TiffBuilder& Pointer(int ifd, std::uint16_t tag, int target);
    // An UNDEFINED entry whose bytes are the IFD note (with its prefix and its values).
    TiffBuilder& MakerNote(int ifd, std::uint16_t tag, int note);
    // A LONG entry holding the offset of a blob.
    TiffBuilder& BlobPointer(int ifd, std::uint16_t tag, int blob);

    int AddBlob(std::vector<std::uint8_t> bytes);

    std::vector<std::uint8_t> Build() const;

private:
    struct Entry {
        std::uint16_t tag = 0;
        std::uint16_t type = 0;
        std::uint32_t count = 0;
        std::vector<std::uint8_t> data;
        std::uint32_t field = 0;
        enum class Kind { Data, Field, Ifd, Note, Blob } kind = Kind::Data;
        int target = -1;
    };
    struct Ifd {
        std::vector<std::uint8_t> prefix;
        std::vector<Entry> entries;
        int next = -1;
        int countField = -1;
    };

    TiffBuilder& Add(int ifd, Entry entry);
    std::vector<std::uint8_t> Encode(std::uint32_t value, int size) const;
    std::vector<std::uint8_t> EncodeAll(const std::vector<std::uint32_t>& values, int size) const;
    std::size_t RegionSize(const Ifd& ifd) const;

    bool m_littleEndian;
    std::vector<Ifd> m_ifds;
    std::vector<std::vector<std::uint8_t>> m_blobs;
};

// A JPEG file image: start of image, the given segments, a start of scan and some scan bytes.
std::vector<std::uint8_t> JpegFile(const std::vector<std::vector<std::uint8_t>>& segments);
// An APP1 segment carrying a TIFF block behind the "Exif\0\0" identifier.
std::vector<std::uint8_t> ExifSegment(const std::vector<std::uint8_t>& block);
// Any segment with marker and payload.
std::vector<std::uint8_t> Segment(std::uint8_t marker, const std::vector<std::uint8_t>& payload);

} // namespace orvan::exif::test
