#include "samples/exif_block.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

enum Type : std::uint16_t { Ascii = 2, Short = 3, Long = 4, Rational = 5, Undefined = 7, SRational = 10 };

using Bytes = std::vector<std::uint8_t>;

void put16(Bytes& out, std::uint32_t v)
{
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

void put32(Bytes& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

struct Entry {
    std::uint16_t tag;
    Type type;
    std::uint32_t count;
    Bytes value; // little-endian, count items of the type
};

// One image file directory: entries sorted by tag, values longer than four bytes in a data area
// right after the directory, every value starting on an even offset.
class Directory {
public:
    void ascii(std::uint16_t tag, const std::string& text)
    {
        Bytes v(text.begin(), text.end());
        v.push_back(0);
        add({ tag, Ascii, static_cast<std::uint32_t>(v.size()), v });
    }

    void shortValue(std::uint16_t tag, std::uint16_t value)
    {
        Bytes v;
        put16(v, value);
        add({ tag, Short, 1, v });
    }

    void longValue(std::uint16_t tag, std::uint32_t value)
    {
        Bytes v;
        put32(v, value);
        add({ tag, Long, 1, v });
    }

    void rational(std::uint16_t tag, std::uint32_t numerator, std::uint32_t denominator, Type type = Rational)
    {
        Bytes v;
        put32(v, numerator);
        put32(v, denominator);
        add({ tag, type, 1, v });
    }

    void undefined(std::uint16_t tag, const std::string& bytes)
    {
        add({ tag, Undefined, static_cast<std::uint32_t>(bytes.size()), Bytes(bytes.begin(), bytes.end()) });
    }

    std::uint32_t size() const
    {
        std::uint32_t size = 2 + 12 * static_cast<std::uint32_t>(m_entries.size()) + 4;
        for (const auto& e : m_entries) {
            if (e.value.size() > 4)
                size += static_cast<std::uint32_t>((e.value.size() + 1) & ~size_t(1));
        }
        return size;
    }

    // Serialises the directory placed at `offset` (from the TIFF header), linking to `next`.
    Bytes bytes(std::uint32_t offset, std::uint32_t next) const
    {
        Bytes out;
        Bytes data;
        std::uint32_t dataOffset = offset + 2 + 12 * static_cast<std::uint32_t>(m_entries.size()) + 4;
        put16(out, static_cast<std::uint32_t>(m_entries.size()));
        for (const auto& e : m_entries) {
            put16(out, e.tag);
            put16(out, e.type);
            put32(out, e.count);
            if (e.value.size() <= 4) {
                Bytes inline4 = e.value;
                inline4.resize(4, 0);
                out.insert(out.end(), inline4.begin(), inline4.end());
            } else {
                put32(out, dataOffset + static_cast<std::uint32_t>(data.size()));
                data.insert(data.end(), e.value.begin(), e.value.end());
                if (data.size() % 2)
                    data.push_back(0);
            }
        }
        put32(out, next);
        out.insert(out.end(), data.begin(), data.end());
        return out;
    }

private:
    // Adds the entry in tag order; an entry with the same tag is replaced (pointers are set once
    // the layout is known).
    void add(Entry entry)
    {
        const auto at = std::lower_bound(m_entries.begin(), m_entries.end(), entry.tag,
            [](const Entry& e, std::uint16_t tag) { return e.tag < tag; });
        if (at != m_entries.end() && at->tag == entry.tag)
            *at = std::move(entry);
        else
            m_entries.insert(at, std::move(entry));
    }

    std::vector<Entry> m_entries;
};

// APEX values as cameras store them: Tv = log2(1 / t), Av = 2 log2(N), in hundredths.
std::uint32_t apexTimes100(double value)
{
    return static_cast<std::uint32_t>(std::lround(value * 100));
}

void resolution(Directory& ifd)
{
    ifd.rational(0x011A, 72, 1); // XResolution
    ifd.rational(0x011B, 72, 1); // YResolution
    ifd.shortValue(0x0128, 2); // ResolutionUnit: inch
}

} // namespace

QByteArray exifSegment(const Exposure& exposure, const QByteArray& thumbnailJpeg)
{
    const std::uint32_t exifPointer = 0x8769, thumbnailOffset = 0x0201, thumbnailLength = 0x0202;

    Directory ifd0;
    ifd0.ascii(0x010F, exposure.make);
    ifd0.ascii(0x0110, exposure.model);
    ifd0.shortValue(0x0112, 1); // Orientation: as stored
    resolution(ifd0);
    ifd0.ascii(0x0132, exposure.taken); // DateTime
    ifd0.shortValue(0x0213, 1); // YCbCrPositioning: centred
    ifd0.longValue(exifPointer, 0);

    const double seconds = double(exposure.exposureNumerator) / exposure.exposureDenominator;
    const double fNumber = exposure.fNumberTimes10 / 10.0;
    Directory exif;
    exif.rational(0x829A, exposure.exposureNumerator, exposure.exposureDenominator); // ExposureTime
    exif.rational(0x829D, exposure.fNumberTimes10, 10); // FNumber
    exif.shortValue(0x8822, 2); // ExposureProgram: normal program
    exif.shortValue(0x8827, exposure.iso); // ISOSpeedRatings
    exif.undefined(0x9000, "0220"); // ExifVersion
    exif.ascii(0x9003, exposure.taken); // DateTimeOriginal
    exif.ascii(0x9004, exposure.taken); // DateTimeDigitized
    exif.rational(0x9201, apexTimes100(std::log2(1 / seconds)), 100, SRational); // ShutterSpeedValue
    exif.rational(0x9202, apexTimes100(2 * std::log2(fNumber)), 100); // ApertureValue
    exif.rational(0x9204, 0, 1, SRational); // ExposureBiasValue
    exif.rational(0x9206, exposure.subjectDistanceCm, 100); // SubjectDistance in metres
    exif.shortValue(0x9207, 5); // MeteringMode: pattern
    exif.shortValue(0x9209, exposure.flash); // Flash
    exif.rational(0x920A, exposure.focalLengthTimes10, 10); // FocalLength
    exif.undefined(0xA000, "0100"); // FlashpixVersion
    exif.shortValue(0xA001, 1); // ColorSpace: sRGB
    exif.longValue(0xA002, static_cast<std::uint32_t>(exposure.pixels.width())); // PixelXDimension
    exif.longValue(0xA003, static_cast<std::uint32_t>(exposure.pixels.height())); // PixelYDimension

    Directory ifd1;
    ifd1.shortValue(0x0103, 6); // Compression: JPEG
    resolution(ifd1);
    ifd1.longValue(thumbnailOffset, 0);
    ifd1.longValue(thumbnailLength, static_cast<std::uint32_t>(thumbnailJpeg.size()));

    // Offsets count from the TIFF header; the directories follow it in this order.
    const std::uint32_t ifd0At = 8;
    const std::uint32_t exifAt = ifd0At + ifd0.size();
    const std::uint32_t ifd1At = exifAt + exif.size();
    const std::uint32_t thumbnailAt = ifd1At + ifd1.size();
    ifd0.longValue(exifPointer, exifAt);
    ifd1.longValue(thumbnailOffset, thumbnailAt);

    Bytes tiff = { 'I', 'I', 42, 0 };
    put32(tiff, ifd0At);
    for (const Bytes& part : { ifd0.bytes(ifd0At, ifd1At), exif.bytes(exifAt, 0), ifd1.bytes(ifd1At, 0) })
        tiff.insert(tiff.end(), part.begin(), part.end());

    QByteArray segment("Exif\0\0", 6);
    segment.append(reinterpret_cast<const char*>(tiff.data()), static_cast<qsizetype>(tiff.size()));
    segment.append(thumbnailJpeg);
    return segment;
}
