#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace orvan::picture {

// A block of pixel bytes. Pictures and their cache entries hold it through SharedPixels, so a
// buffer stays alive as long as any of them still refers to it; nobody frees it by hand.
// The bytes are not cleared on allocation: every producer writes each byte it hands out.
class PixelBuffer {
public:
    // Null when memory is exhausted.
    static std::shared_ptr<PixelBuffer> allocate(std::size_t size);

    std::uint8_t* data() { return bytes_.get(); }
    const std::uint8_t* data() const { return bytes_.get(); }
    std::size_t size() const { return size_; }

    PixelBuffer(std::unique_ptr<std::uint8_t[]> bytes, std::size_t size);

private:
    std::unique_ptr<std::uint8_t[]> bytes_;
    std::size_t size_;
};

using SharedPixels = std::shared_ptr<PixelBuffer>;

// Reuses `spare` when it is big enough and nobody else holds it: touching fresh pages of a large
// block costs a noticeable part of a decode.
SharedPixels allocateReusing(std::size_t size, SharedPixels& spare);

// Row length of a display DIB: 24 bits per pixel, padded to a multiple of 4 bytes.
constexpr std::size_t dibRowBytes(std::size_t width)
{
    return ((width * 24 + 31) / 32) * 4;
}

// Buffer sizes of the two layouts; empty when the size does not fit in memory addressing.
std::optional<std::size_t> packedBytes(std::size_t width, std::size_t height);
std::optional<std::size_t> dibBytes(std::size_t width, std::size_t height);

} // namespace orvan::picture
