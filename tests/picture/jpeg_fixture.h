#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace orvan::picture::test {

// An RGB colour of a fixture pixel.
struct Rgb {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
};

// How a test JPEG is made.
struct FixtureShape {
    unsigned width = 16;
    unsigned height = 16;
    enum class Colour { Rgb, Grey, Cmyk } colour = Colour::Rgb;
    bool subsample420 = true;
    bool jfif = true;
    int quality = 95;
    bool progressive = false;
    // Markers written after the header, in order: marker code and payload.
    std::vector<std::pair<int, std::vector<std::uint8_t>>> markers {};
    // Colour of pixel (x, y); a smooth gradient by default.
    std::function<Rgb(unsigned x, unsigned y)> pixel {};
};

std::vector<std::uint8_t> makeJpeg(const FixtureShape& shape);

// A skin-coloured picture with a red disc in it: what a red eye is to the red-eye removal.
constexpr Rgb kSkin { 205, 165, 140 };
constexpr Rgb kEyeRed { 215, 35, 45 };
FixtureShape redDiscShape(unsigned width, unsigned height, int centreX, int centreY, int radius);

// An APP1 payload "Exif\0\0" + TIFF whose EXIF sub-directory states the pixel size as SHORTs;
// IFD0 states the orientation.
std::vector<std::uint8_t> exifPayload(
    bool littleEndian, unsigned pixelWidth, unsigned pixelHeight, unsigned orientation = 1);

// An APP1 payload whose second directory (IFD1) points at `thumbnail` as the embedded JPEG.
std::vector<std::uint8_t> exifPayloadWithThumbnail(
    const std::vector<std::uint8_t>& thumbnail, unsigned orientation = 1);

// The upright picture `upright` as a camera with EXIF orientation `orientation` (1 to 8) stores
// it: turned back by the library's lossless transform (sides that are multiples of 16 come
// through whole), behind an EXIF block that states the orientation and the stored size.
std::vector<std::uint8_t> storedWithOrientation(const FixtureShape& upright, unsigned orientation);

void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);

// A fresh folder removed with everything in it at the end of the test.
using TempFolder = orvan::test_support::TemporaryFolder;

} // namespace orvan::picture::test
