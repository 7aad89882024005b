// Feeds arbitrary files to the picture pipeline's own code around the JPEG library: the header
// segment walk, the EXIF size patch, the decoder with its memory source and error exit, the
// reductions of whatever size comes out, and the lossless turn with its EXIF adaptation.
#include "picture/area_scaler.h"
#include "picture/exif_patch.h"
#include "picture/jpeg_decoder.h"
#include "picture/jpeg_segments.h"
#include "picture/lossless_rotation.h"
#include "picture/nearest_scaler.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace orvan::picture;

constexpr std::uint8_t kExifPrefix[] = { 'E', 'x', 'i', 'f', 0, 0 };
// Keeps one run short: larger pictures are decoded at 1/8, and the biggest not at all.
constexpr std::uint64_t kMaxDecodedPixels = 4'000'000;

void patchEveryExifBlock(std::span<const std::uint8_t> file)
{
    for (const JpegSegment& segment : headerSegments(file)) {
        if (segment.marker != 0xE1 || !segmentStartsWith(file, segment, kExifPrefix))
            continue;
        std::vector<std::uint8_t> tiff(file.begin() + static_cast<std::ptrdiff_t>(segment.payload + 6),
            file.begin() + static_cast<std::ptrdiff_t>(segment.end));
        patchExifPixelSize(tiff, 4000, 3000);
        patchExifOrientationUpright(tiff);
    }
}

// The size the frame header states, 0 x 0 when there is none.
std::uint64_t statedPixels(std::span<const std::uint8_t> file)
{
    for (const JpegSegment& segment : headerSegments(file)) {
        const bool frame = segment.marker >= 0xC0 && segment.marker <= 0xCF && segment.marker != 0xC4
            && segment.marker != 0xC8 && segment.marker != 0xCC;
        if (frame && segment.end - segment.payload >= 5) {
            const std::uint8_t* p = file.data() + segment.payload;
            return std::uint64_t((p[1] << 8) | p[2]) * std::uint64_t((p[3] << 8) | p[4]);
        }
    }
    return 0;
}

void decodeAndReduce(std::span<const std::uint8_t> file)
{
    const std::uint64_t stated = statedPixels(file);
    if (stated / 64 > kMaxDecodedPixels)
        return;
    const auto onHeader = [](unsigned width, unsigned height) {
        DecoderSettings settings;
        if (std::uint64_t { width } * height > kMaxDecodedPixels)
            settings.scaleDenominator = 8;
        return settings;
    };
    SharedPixels spare;
    auto decoded = decodeJpeg(file.data(), file.size(), onHeader, spare);
    if (!decoded || !decoded->pixels)
        return;
    unsigned width = decoded->width;
    unsigned height = decoded->height;
    AreaScaler::scale(AreaScaler::Variant::PackedToDib, decoded->pixels, width, height, { 3, 7 });
    nearestToDib(*decoded->pixels, decoded->width, decoded->height, { 2, 5 }, nullptr);
}

void turnLosslessly(std::span<const std::uint8_t> file)
{
    if (file.size() > 200'000)
        return;
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvan-fuzz-XXXXXX").string();
        return ::mkdtemp(pattern.data()) ? pattern : std::string();
    }();
    if (folder.empty())
        return;
    const std::string source = folder + "/picture.jpg";
    {
        std::ofstream out(source, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    if (const auto written = saveLosslessRotation(source, LosslessTurn::Right))
        std::filesystem::remove(*written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> file(data, size);
    patchEveryExifBlock(file);
    decodeAndReduce(file);
    turnLosslessly(file);
    return 0;
}
