/*
 * Builds a folder of camera-sized benchmark JPEGs. One noisy 3264 × 2448 scan is encoded with
 * libjpeg, and for each missing file CameraBlock builds a TIFF block with TiffBuilder, which
 * ExifSegment wraps. The segment is spliced in after the scan's first two bytes, so every file
 * shares the same scan data and differs only in its EXIF block. Files already present are skipped,
 * and the scan is encoded only when the first missing file is written. BenchPictureFolder chooses
 * the folder from ORVAN_BENCH_DIR, or else a folder under the temporary directory.
 */
#include "bench_pictures.h"

#include "exif/tiff_builder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <jpeglib.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace orvan::bench {

namespace {

// These dimensions are used both for the encoded scan and for the pixel sizes written as tags
// 40962 and 40963, so the EXIF data matches the scan.
constexpr int kWidth = 3264;
constexpr int kHeight = 2448;

// One encoded picture of noisy gradients, shared by every file: the scan data is what makes the
// files camera-sized, and encoding it once keeps the set-up short.
std::vector<std::uint8_t> EncodeScan()
{
    jpeg_compress_struct cinfo {};
    jpeg_error_mgr error {};
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest allocates the output buffer itself and fills in buffer and size when
    // compression finishes; that buffer is released with free by the owner declared below.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = kWidth;
    cinfo.image_height = kHeight;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 92, TRUE);
    // With no JFIF APP0 marker written, the scan starts with SOI followed directly by the tables.
    // The EXIF APP1 segment inserted after byte 2 then becomes the first segment of the file.
    cinfo.write_JFIF_header = FALSE;
    jpeg_start_compress(&cinfo, TRUE);
    // The fixed seed makes every run produce the same scan bytes.
    std::mt19937 random(1);
    std::vector<std::uint8_t> row(kWidth * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        for (int x = 0; x < kWidth * 3; ++x)
            row[x] = static_cast<std::uint8_t>((x / 3 + cinfo.next_scanline) / 24 + random() % 48);
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&cinfo, &pointer, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Takes ownership of the buffer so it is freed when the function returns, after the vector
    // below has copied it.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(buffer, &std::free);
    return std::vector<std::uint8_t>(buffer, buffer + size);
}

// Assembles a camera-like TIFF block: IFD0 points to an EXIF IFD, which holds a maker-note IFD,
// and IFD0 is linked to IFD1, which points to a thumbnail blob. A few values depend on index, so
// the blocks are not identical.
std::vector<std::uint8_t> CameraBlock(int index)
{
    // Even indexes pass true and odd ones false, so alternate files use the two settings of the
    // builder's flag.
    exif::test::TiffBuilder tiff(index % 2 == 0);
    const int exif = tiff.NewIfd();
    const int ifd1 = tiff.NewIfd();
    const int note = tiff.NewIfd();
    // The 12000 filler bytes are bracketed by the JPEG start marker (FF D8) and end marker (FF
    // D9).
    std::vector<std::uint8_t> thumbnail(12000, 0x55);
    thumbnail[0] = 0xFF;
    thumbnail[1] = 0xD8;
    thumbnail[thumbnail.size() - 2] = 0xFF;
    thumbnail[thumbnail.size() - 1] = 0xD9;
    const int blob = tiff.AddBlob(thumbnail);
    // The day is 10 + index % 20, so index 25 gives day 15 and the days cycle from 10 to 29.
    const std::string date = "2004:07:" + std::to_string(10 + index % 20) + " 12:34:56";
    // The exposure rational 10 / (600 + index) and the rational (1500 + index) / 1000 also change
    // from file to file.
    tiff.Ascii(0, 271, "NIKON")
        .Ascii(0, 272, "E990")
        .Shorts(0, 274, { 1 })
        .Rationals(0, 282, { { 300, 1 } })
        .Rationals(0, 283, { { 300, 1 } })
        .Shorts(0, 296, { 2 })
        .Ascii(0, 305, "E990v1.1")
        .Ascii(0, 306, date)
        .Pointer(0, 34665, exif)
        .Link(0, ifd1)
        .Rationals(exif, 33434, { { 10, 600 + static_cast<std::uint32_t>(index) } })
        .Rationals(exif, 33437, { { 56, 10 } })
        .Shorts(exif, 34850, { 2 })
        .Shorts(exif, 34855, { 100 })
        .Undefined(exif, 36864, { '0', '2', '1', '0' })
        .Ascii(exif, 36867, date)
        .Ascii(exif, 36868, date)
        .Rationals(exif, 37377, { { 5906, 1000 } }, true)
        .Rationals(exif, 37378, { { 50, 10 } })
        .Rationals(exif, 37380, { { 0, 10 } }, true)
        .Rationals(exif, 37382, { { 1500 + static_cast<std::uint32_t>(index), 1000 } })
        .Shorts(exif, 37383, { 5 })
        .Shorts(exif, 37385, { 0 })
        .Rationals(exif, 37386, { { 82, 10 } })
        .MakerNote(exif, 37500, note)
        .Undefined(exif, 37510, std::vector<std::uint8_t>(125, 0))
        .Shorts(exif, 40961, { 1 })
        .Longs(exif, 40962, { kWidth })
        .Longs(exif, 40963, { kHeight })
        .Shorts(note, 2, { 100 })
        .Ascii(note, 4, "FINE  ")
        .Ascii(note, 5, "AUTO        ")
        .Rationals(note, 134, { { 100, 100 } })
        .Shorts(ifd1, 259, { 6 })
        .BlobPointer(ifd1, 513, blob)
        .Longs(ifd1, 514, { static_cast<std::uint32_t>(thumbnail.size()) });
    return tiff.Build();
}

} // namespace

// Files are named picture000.jpg, picture001.jpg and so on. A count of zero or less writes nothing
// but still creates the folder.
void WriteBenchPictures(const std::filesystem::path& folder, int count)
{
    std::filesystem::create_directories(folder);
    std::vector<std::uint8_t> scan;
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "picture%03d.jpg", i);
        const std::filesystem::path path = folder / name;
        if (std::filesystem::exists(path))
            continue;
        // The scan is encoded only once a file is actually missing, so a complete folder costs no
        // encoding.
        if (scan.empty())
            scan = EncodeScan();
        const std::vector<std::uint8_t> segment = exif::test::ExifSegment(CameraBlock(i));
        std::ofstream out(path, std::ios::binary);
        // Writes the scan's SOI marker, then the EXIF segment, then everything after SOI.
        out.write(reinterpret_cast<const char*>(scan.data()), 2);
        out.write(
            reinterpret_cast<const char*>(segment.data()), static_cast<std::streamsize>(segment.size()));
        out.write(
            reinterpret_cast<const char*>(scan.data() + 2), static_cast<std::streamsize>(scan.size() - 2));
    }
}

std::filesystem::path BenchPictureFolder()
{
    if (const char* folder = std::getenv("ORVAN_BENCH_DIR"))
        return folder;
    return std::filesystem::temp_directory_path() / "orvan-exif-bench";
}

} // namespace orvan::bench
