/*
 * Builds JPEG test files in memory with libjpeg. A FixtureShape gives the size, colour kind,
 * quality, sampling, progression, JFIF header, extra markers and a pixel function, which defaults
 * to a gradient. Other helpers build EXIF APP1 payloads in either byte order, with or without an
 * embedded thumbnail. storedWithOrientation uses the TurboJPEG lossless transform to store an
 * upright picture turned as an EXIF orientation describes, then inserts the matching APP1 right
 * after the start-of-image marker. writeBytes and readBytes move bytes between vectors and files.
 */
#include "jpeg_fixture.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <turbojpeg.h>

namespace orvan::picture::test {

namespace {

// Values wrap modulo 256 through the uint8_t casts; x = 40 gives 280, which becomes 24 in red.
Rgb gradient(unsigned x, unsigned y)
{
    return { std::uint8_t(x * 7), std::uint8_t(y * 5), std::uint8_t((x + y) * 3) };
}

// TIFF data is either little-endian ("II") or big-endian ("MM"), and the flag picks which byte
// comes first.
void append16(std::vector<std::uint8_t>& out, unsigned value, bool little)
{
    if (little) {
        out.push_back(value & 0xFF);
        out.push_back((value >> 8) & 0xFF);
    } else {
        out.push_back((value >> 8) & 0xFF);
        out.push_back(value & 0xFF);
    }
}

// A 32-bit value written as two 16-bit halves, with the high half first when big-endian.
void append32(std::vector<std::uint8_t>& out, std::uint32_t value, bool little)
{
    if (little) {
        append16(out, value & 0xFFFF, true);
        append16(out, value >> 16, true);
    } else {
        append16(out, value >> 16, false);
        append16(out, value & 0xFFFF, false);
    }
}

// One 12-byte directory entry: a 2-byte tag, a 2-byte type, a 4-byte count and a 4-byte value
// field.
void appendEntry(std::vector<std::uint8_t>& out, unsigned tag, unsigned type, std::uint32_t count,
    std::uint32_t value, bool little)
{
    append16(out, tag, little);
    append16(out, type, little);
    append32(out, count, little);
    if (type == 3) { // SHORT: value in the first two bytes of the field
        append16(out, value, little);
        append16(out, 0, little);
    } else {
        append32(out, value, little);
    }
}

} // namespace

std::vector<std::uint8_t> makeJpeg(const FixtureShape& shape)
{
    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    // Errors go to libjpeg's standard handler, whose default on a fatal error is to exit the
    // process.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest allocates the buffer as it writes; the bytes are copied out and the buffer
    // freed at the end.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = shape.width;
    info.image_height = shape.height;
    const int components = shape.colour == FixtureShape::Colour::Grey ? 1
        : shape.colour == FixtureShape::Colour::Cmyk                  ? 4
                                                                      : 3;
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 4 ? JCS_CMYK : JCS_RGB;
    // Defaults must come after input_components and in_color_space, because jpeg_set_defaults
    // reads them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, shape.quality, TRUE);
    info.write_JFIF_header = shape.jfif ? TRUE : FALSE;
    // Setting the luminance factors to 1 overrides libjpeg's default 2 by 2, so colour is kept at
    // full resolution.
    if (components == 3 && !shape.subsample420) {
        info.comp_info[0].h_samp_factor = 1;
        info.comp_info[0].v_samp_factor = 1;
    }
    if (shape.progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    // Markers must go after jpeg_start_compress and before the first scanline; libjpeg writes its
    // JFIF header, when on, ahead of them.
    for (const auto& [marker, payload] : shape.markers)
        jpeg_write_marker(&info, marker, payload.data(), static_cast<unsigned>(payload.size()));
    const auto colourOf = shape.pixel ? shape.pixel : gradient;
    // One row buffer is reused for every scanline.
    std::vector<std::uint8_t> row(std::size_t { shape.width } * components);
    for (unsigned y = 0; y < shape.height; ++y) {
        for (unsigned x = 0; x < shape.width; ++x) {
            const Rgb c = colourOf(x, y);
            std::uint8_t* p = &row[std::size_t { x } * components];
            // Grey keeps only the red channel.
            if (components == 1) {
                p[0] = c.r;
            } else if (components == 3) {
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
            } else { // CMYK without black, stored inverted behind an Adobe marker as usual
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = 255;
            }
        }
        JSAMPROW rows[1] = { row.data() };
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copies out of libjpeg's buffer before it is freed.
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

// A pixel is in the disc when dx² + dy² ≤ radius²; with radius 3, the offset (2, 2) is inside
// since 8 ≤ 9.
FixtureShape redDiscShape(unsigned width, unsigned height, int centreX, int centreY, int radius)
{
    FixtureShape shape;
    shape.width = width;
    shape.height = height;
    shape.subsample420 = false; // keeps the disc's edge sharp enough to find
    shape.pixel = [=](unsigned x, unsigned y) {
        const int dx = int(x) - centreX;
        const int dy = int(y) - centreY;
        return dx * dx + dy * dy <= radius * radius ? kEyeRed : kSkin;
    };
    return shape;
}

// The payload starts with "Exif" and two zero bytes, then the TIFF header; every offset below
// counts from the byte-order mark, not from "Exif".
std::vector<std::uint8_t> exifPayload(
    bool little, unsigned pixelWidth, unsigned pixelHeight, unsigned orientation)
{
    std::vector<std::uint8_t> out { 'E', 'x', 'i', 'f', 0, 0 };
    out.push_back(little ? 'I' : 'M');
    out.push_back(little ? 'I' : 'M');
    append16(out, 42, little);
    append32(out, 8, little); // IFD0 right after the header
    // IFD0: orientation and the EXIF pointer.
    append16(out, 2, little);
    appendEntry(out, 0x0112, 3, 1, orientation, little);
    // The sub-directory follows IFD0: 8 header bytes, 2 for the count, 2 entries of 12 and 4 for
    // the next link, which puts it at 38.
    appendEntry(out, 0x8769, 4, 1, 8 + 2 + 2 * 12 + 4, little);
    // Zero ends the directory chain.
    append32(out, 0, little);
    // EXIF sub-directory: version, pixel X and Y dimension.
    append16(out, 3, little);
    // The four version bytes read the same forwards and backwards, so the byte order does not
    // change them.
    appendEntry(out, 0x9000, 7, 4, 0x30323230, little);
    appendEntry(out, 0xA002, 3, 1, pixelWidth, little);
    appendEntry(out, 0xA003, 3, 1, pixelHeight, little);
    append32(out, 0, little);
    return out;
}

std::vector<std::uint8_t> exifPayloadWithThumbnail(
    const std::vector<std::uint8_t>& thumbnail, unsigned orientation)
{
    const bool little = true;
    std::vector<std::uint8_t> out { 'E', 'x', 'i', 'f', 0, 0, 'I', 'I' };
    append16(out, 42, little);
    append32(out, 8, little);
    // IFD0 has one entry, so IFD1 begins at 8 + 2 + 12 + 4 = 26.
    const std::uint32_t ifd1 = 8 + 2 + 12 + 4;
    append16(out, 1, little);
    appendEntry(out, 0x0112, 3, 1, orientation, little);
    append32(out, ifd1, little);
    // IFD1 has two entries, so the thumbnail bytes start at 26 + 2 + 24 + 4 = 56, right after its
    // closing zero link.
    const std::uint32_t data = ifd1 + 2 + 2 * 12 + 4;
    append16(out, 2, little);
    // Tags 0x0201 and 0x0202 give the embedded JPEG's offset and length.
    appendEntry(out, 0x0201, 4, 1, data, little);
    appendEntry(out, 0x0202, 4, 1, static_cast<std::uint32_t>(thumbnail.size()), little);
    append32(out, 0, little);
    out.insert(out.end(), thumbnail.begin(), thumbnail.end());
    return out;
}

std::vector<std::uint8_t> storedWithOrientation(const FixtureShape& upright, unsigned orientation)
{
    // The transform that undoes each orientation's: all but the quarter turns undo themselves.
    constexpr std::array<int, 9> kStoring { TJXOP_NONE, TJXOP_NONE, TJXOP_HFLIP, TJXOP_ROT180, TJXOP_VFLIP,
        TJXOP_TRANSPOSE, TJXOP_ROT270, TJXOP_TRANSVERSE, TJXOP_ROT90 };
    FixtureShape shape = upright;
    // The upright source carries no markers, so the stored file holds only the APP1 added below.
    shape.jfif = false;
    shape.markers.clear();
    const std::vector<std::uint8_t> source = makeJpeg(shape);
    tjhandle handle = tjInitTransform();
    tjtransform request {};
    // Index 0 is not a valid orientation and maps to no transform; at() throws for anything above
    // 8.
    request.op = kStoring.at(orientation);
    // TJXOPT_COPYNONE drops every marker of the source.
    request.options = TJXOPT_COPYNONE;
    unsigned char* output = nullptr;
    unsigned long size = 0;
    const int status = tjTransform(
        handle, source.data(), static_cast<unsigned long>(source.size()), 1, &output, &size, &request, 0);
    tjDestroy(handle);
    if (status != 0)
        throw std::runtime_error("cannot transform fixture");
    std::vector<std::uint8_t> stored(output, output + size);
    tjFree(output);
    // Orientations 5 to 8 are the quarter-turn cases whose stored width and height are swapped, so
    // the EXIF pixel sizes are swapped too.
    const bool sideways = orientation >= 5;
    std::vector<std::uint8_t> segment { 0xFF, 0xE1, 0, 0 };
    const std::vector<std::uint8_t> payload = exifPayload(true, sideways ? upright.height : upright.width,
        sideways ? upright.width : upright.height, orientation);
    segment.insert(segment.end(), payload.begin(), payload.end());
    // The big-endian length counts its own two bytes plus the payload, but not the marker.
    segment[2] = static_cast<std::uint8_t>((payload.size() + 2) >> 8);
    segment[3] = static_cast<std::uint8_t>((payload.size() + 2) & 0xFF);
    // Offset 2 is just past the FF D8 start-of-image marker.
    stored.insert(stored.begin() + 2, segment.begin(), segment.end());
    return stored;
}

void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Throws, so no test goes on with a missing or short fixture.
    if (!file)
        throw std::runtime_error("cannot write fixture " + path.string());
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened yields an empty vector.
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}

} // namespace orvan::picture::test
