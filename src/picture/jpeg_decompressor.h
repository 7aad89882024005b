#pragma once

#include "picture/jpeg_guard.h"

#include <cstddef>
#include <cstdint>

namespace orvan::picture {

// Owns one library decompressor over a memory block and destroys it on every path. Used for
// decoding and for reading the markers of a source file; fixed in place because the library
// keeps a pointer to the error guard. Hostile files are bounded: the library's working memory
// is capped and a progressive file with an absurd number of scans is refused instead of keeping
// the window busy.
class JpegDecompressor {
public:
    static constexpr long kMaxLibraryMemory = 1L << 30;
    static constexpr int kMaxScans = 500;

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
    jpeg_progress_mgr progress_ {};
    bool created_ = false;
};

} // namespace orvan::picture
