/*
 * Generates the picture benchmark's JPEGs into orvan-picture-bench under the temporary directory
 * and reuses them on later runs, since each file is written only when it is missing. Synthetic
 * photo-like pixels are compressed with TurboJPEG. Some files get a small hand-built little-endian
 * EXIF block spliced in as an APP1 segment right after SOI. The 12-megapixel set is a folder of
 * hard links that alternate between two base files, one with an embedded thumbnail and one
 * without.
 */
#include "bench_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <turbojpeg.h>

namespace orvan::bench {

namespace {

namespace fs = std::filesystem;

// The folder is created on every call, so callers never find it missing.
fs::path folder()
{
    const fs::path path = fs::temp_directory_path() / "orvan-picture-bench";
    fs::create_directories(path);
    return path;
}

// Sky-like gradients, a few hard-edged shapes and a little noise, so the entropy coder and the
// scalers see something like a camera picture rather than a flat or random field.
std::vector<unsigned char> photoPixels(int width, int height)
{
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A linear congruential step; grain takes the top 4 bits minus 8, giving values from
            // -8 to 7.
            noise = noise * 1664525u + 1013904223u;
            const int grain = static_cast<int>(noise >> 28) - 8;
            const double u = double(x) / width;
            const double v = double(y) / height;
            int r = int(90 + 120 * v + 30 * std::sin(u * 17));
            int g = int(140 + 60 * std::sin(u * 5 + v * 3));
            int b = int(200 - 110 * v);
            // Tiles of 400 × 300 whose column plus row is a multiple of 5 are recoloured. For
            // example, tile (0, 0) is tinted and tile (1, 0) at x = 400 is not.
            if (((x / 400) + (y / 300)) % 5 == 0) {
                r = 230 - r / 3;
                g = g / 2;
            }
            unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            p[0] = static_cast<unsigned char>(std::clamp(r + grain, 0, 255));
            p[1] = static_cast<unsigned char>(std::clamp(g + grain, 0, 255));
            p[2] = static_cast<unsigned char>(std::clamp(b + grain, 0, 255));
        }
    }
    return rgb;
}

std::vector<unsigned char> compress(const std::vector<unsigned char>& rgb, int width, int height, int quality)
{
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // A pitch of 0 means tightly packed rows of width × 3 bytes. The chroma is subsampled 4:2:0,
    // as the header states.
    tjCompress2(handle, rgb.data(), width, 0, height, TJPF_RGB, &jpeg, &size, TJSAMP_420, quality, 0);
    std::vector<unsigned char> bytes(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(handle);
    return bytes;
}

// Values are written low byte first, matching the "II" byte order declared in the blocks.
void put16(std::vector<unsigned char>& out, unsigned value)
{
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}

void put32(std::vector<unsigned char>& out, std::uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

void putEntry(std::vector<unsigned char>& out, unsigned tag, std::uint32_t value)
{
    put16(out, tag);
    // Type 4 is LONG; with a count of 1 the value fits in the entry's own 4-byte field.
    put16(out, 4);
    put32(out, 1);
    put32(out, value);
}

// The JPEG with an APP1 EXIF block right after SOI holding `tiff`.
std::vector<unsigned char> withExif(
    const std::vector<unsigned char>& jpeg, const std::vector<unsigned char>& tiff)
{
    std::vector<unsigned char> file { 0xFF, 0xD8, 0xFF, 0xE1 };
    // The JPEG length is big-endian and counts its own two bytes. A 100-byte block gives 102,
    // written as 0x00 0x66, so the block must stay within 65533 bytes.
    const std::size_t length = tiff.size() + 2;
    file.push_back(static_cast<unsigned char>(length >> 8));
    file.push_back(static_cast<unsigned char>(length & 0xFF));
    file.insert(file.end(), tiff.begin(), tiff.end());
    // Skips the source file's own SOI, since one has already been written above.
    file.insert(file.end(), jpeg.begin() + 2, jpeg.end());
    return file;
}

// An EXIF block whose IFD1 holds `thumbnail`.
std::vector<unsigned char> thumbnailExif(const std::vector<unsigned char>& thumbnail)
{
    // TIFF offsets count from the first 'I', which is byte 6 of this vector.
    std::vector<unsigned char> tiff { 'E', 'x', 'i', 'f', 0, 0, 'I', 'I' };
    put16(tiff, 42);
    put32(tiff, 8);
    put16(tiff, 0); // IFD0 without entries
    // IFD0 at offset 8 takes a 2-byte count plus a 4-byte next pointer, so IFD1 starts at 14.
    put32(tiff, 14); // IFD1
    put16(tiff, 2);
    // The thumbnail follows IFD1's 2-byte count, two 12-byte entries and a 4-byte next pointer: 14
    // + 2 + 24 + 4 = 44.
    putEntry(tiff, 0x0201, 14 + 2 + 24 + 4);
    putEntry(tiff, 0x0202, static_cast<std::uint32_t>(thumbnail.size()));
    put32(tiff, 0);
    tiff.insert(tiff.end(), thumbnail.begin(), thumbnail.end());
    return tiff;
}

// An EXIF block whose IFD0 states the orientation (as a SHORT).
std::vector<unsigned char> orientationExif(int orientation)
{
    std::vector<unsigned char> tiff { 'E', 'x', 'i', 'f', 0, 0, 'I', 'I' };
    put16(tiff, 42);
    put32(tiff, 8);
    // A single entry of type 3 (SHORT). Its value is written with put32, so the little-endian
    // short fills the first two bytes of the field and the rest are zero.
    put16(tiff, 1);
    put16(tiff, 0x0112);
    put16(tiff, 3);
    put32(tiff, 1);
    put32(tiff, static_cast<std::uint32_t>(orientation));
    // A next-IFD offset of 0 ends the chain after IFD0.
    put32(tiff, 0);
    return tiff;
}

void writeFile(const fs::path& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

} // namespace

// Only builds the path and generates nothing, so callers can check whether the file exists yet.
std::string largePhotoPath()
{
    return (folder() / "photo-6000x4000.jpg").string();
}

std::string largePhoto()
{
    const fs::path path = largePhotoPath();
    if (!fs::exists(path))
        writeFile(path, compress(photoPixels(6000, 4000), 6000, 4000, 90));
    return path.string();
}

// Each orientation value gets its own file, built from largePhoto's bytes with an orientation
// block added.
std::string largePhotoWithOrientation(int orientation)
{
    const fs::path path = folder() / ("photo-6000x4000-orientation" + std::to_string(orientation) + ".jpg");
    if (!fs::exists(path)) {
        const std::string plain = largePhoto();
        std::ifstream in(plain, std::ios::binary);
        const std::vector<unsigned char> jpeg { std::istreambuf_iterator<char>(in),
            std::istreambuf_iterator<char>() };
        writeFile(path, withExif(jpeg, orientationExif(orientation)));
    }
    return path.string();
}

std::vector<std::string> twelveMegapixelSet(int count)
{
    const fs::path plain = folder() / "base-plain.jpg";
    const fs::path embedded = folder() / "base-thumbnail.jpg";
    // Both base files are rewritten together if either one is missing, so they always come from
    // the same pixels.
    if (!fs::exists(plain) || !fs::exists(embedded)) {
        const std::vector<unsigned char> jpeg = compress(photoPixels(4000, 3000), 4000, 3000, 90);
        writeFile(plain, jpeg);
        writeFile(embedded, withExif(jpeg, thumbnailExif(compress(photoPixels(160, 120), 160, 120, 85))));
    }
    // Hard links: separate names for the tools, no extra disk space.
    const fs::path set = folder() / "set";
    fs::create_directories(set);
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i) {
        const fs::path file = set / ("IMG_" + std::to_string(1000 + i) + ".jpg");
        // Even indexes link to the file with the thumbnail and odd ones to the plain file. A link
        // left from an earlier run is kept as it is.
        if (!fs::exists(file))
            fs::create_hard_link(i % 2 == 0 ? embedded : plain, file);
        files.push_back(file.string());
    }
    return files;
}

} // namespace orvan::bench
