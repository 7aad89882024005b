/*
 * Allocates pixel blocks without throwing and sizes them with overflow checks. allocate turns
 * either allocation failure into null. allocateReusing hands back the spare only when it is the
 * sole owner of exactly the size asked. The byte counters cap every size at kMaxBufferBytes.
 */
#include "picture/pixel_buffer.h"

#include <limits>
#include <new>

namespace orvan::picture {

namespace {

// Keeps a single picture well below what a size_t product could wrap around to.
constexpr std::size_t kMaxBufferBytes = std::size_t { 1 } << 40;

std::optional<std::size_t> checkedProduct(std::size_t a, std::size_t b)
{
    // Dividing the cap cannot overflow where multiplying could: 2^20 × 2^21 exceeds 2^40 and gives
    // empty; a zero factor gives 0.
    if (a != 0 && b > kMaxBufferBytes / a)
        return std::nullopt;
    return a * b;
}

} // namespace

PixelBuffer::PixelBuffer(std::unique_ptr<std::uint8_t[]> bytes, std::size_t size)
    : bytes_(std::move(bytes))
    , size_(size)
{
}

std::shared_ptr<PixelBuffer> PixelBuffer::allocate(std::size_t size)
{
    // A zero size still gets one byte, so data() is never null while size() stays 0.
    std::unique_ptr<std::uint8_t[]> bytes(new (std::nothrow) std::uint8_t[size == 0 ? 1 : size]);
    if (!bytes)
        return nullptr;
    try {
        return std::make_shared<PixelBuffer>(std::move(bytes), size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

SharedPixels allocateReusing(std::size_t size, SharedPixels& spare)
{
    SharedPixels buffer = std::move(spare);
    // Leaves the caller's spare empty whether or not it is reused.
    spare.reset();
    if (buffer && buffer.use_count() == 1 && buffer->size() == size)
        return buffer;
    buffer.reset();
    return PixelBuffer::allocate(size);
}

std::optional<std::size_t> packedBytes(std::size_t width, std::size_t height)
{
    const auto row = checkedProduct(width, 3);
    return row ? checkedProduct(*row, height) : std::nullopt;
}

std::optional<std::size_t> dibBytes(std::size_t width, std::size_t height)
{
    if (width > kMaxBufferBytes / 3)
        return std::nullopt;
    return checkedProduct(dibRowBytes(width), height);
}

} // namespace orvan::picture
