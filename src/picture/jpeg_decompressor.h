#pragma once

#include "picture/jpeg_guard.h"

#include <cstddef>
#include <cstdint>

namespace orvan::picture {

// Owns one library decompressor over a memory block and destroys it on every path. Used for
// decoding and for reading the markers of a source file; fixed in place because the library
// keeps a pointer to the error guard.
class JpegDecompressor {
public:
    JpegDecompressor() = default;
    ~JpegDecompressor();
    JpegDecompressor(const JpegDecompressor&) = delete;
    JpegDecompressor& operator=(const JpegDecompressor&) = delete;

    // Creates the decompressor and attaches the whole block as its source. The block must stay
    // alive while the decompressor is used.
    bool open(const std::uint8_t* data, std::size_t size);
    // Reads the header; an image is required.
    bool readHeader();
    // Runs a further library step under the error guard.
    bool run(void (*step)(void* context), void* context) { return runGuarded(guard_, step, context); }

    jpeg_decompress_struct& info() { return info_; }

private:
    JpegErrorGuard guard_ {};
    jpeg_decompress_struct info_ {};
    bool created_ = false;
};

} // namespace orvan::picture
