/*
 * Keeps a libjpeg decompressor inside the error guard. Creation, header reading and every later
 * step go through runGuarded, so a library error unwinds to the guard instead of ending the
 * process. A progress monitor refuses files with too many scans. Calls must come in order: open
 * first, then readHeader, then the caller's own steps.
 */
#include "picture/jpeg_decompressor.h"

#include <jerror.h>

namespace orvan::picture {

namespace {

struct SourceBlock {
    j_decompress_ptr info;
    jpeg_progress_mgr* progress;
    const std::uint8_t* data;
    std::size_t size;
};

// Runs under the guard: it creates the object, attaches the monitor, caps the library's memory and
// sets the whole block as the source.
void createStep(void* context)
{
    auto* block = static_cast<SourceBlock*>(context);
    jpeg_create_decompress(block->info);
    block->info->progress = block->progress;
    // Larger working memory then fails as a library error inside the guard.
    block->info->mem->max_memory_to_use = JpegDecompressor::kMaxLibraryMemory;
    jpeg_mem_src(block->info, block->data, static_cast<unsigned long>(block->size));
}

// The library calls this progress monitor during decoding.
void limitScans(j_common_ptr library)
{
    // Only decompressors get this monitor, so the common pointer always points at a decompress
    // structure.
    const auto* info = reinterpret_cast<j_decompress_ptr>(library);
    // Scan 501 raises a library error, which runGuarded turns into a failed step.
    if (info->input_scan_number > JpegDecompressor::kMaxScans) {
        library->err->msg_code = JERR_NOTIMPL;
        library->err->error_exit(library);
    }
}

void readHeaderStep(void* context)
{
    // TRUE demands an image: a file that holds only tables fails.
    jpeg_read_header(static_cast<j_decompress_ptr>(context), TRUE);
}

} // namespace

JpegDecompressor::~JpegDecompressor()
{
    if (created_)
        jpeg_destroy_decompress(&info_);
}

bool JpegDecompressor::open(const std::uint8_t* data, std::size_t size)
{
    // A second open, a null pointer or an empty block is refused without touching the library.
    if (created_ || !data || size == 0)
        return false;
    // libjpeg needs the error handler in place before the object is created.
    info_.err = installErrorGuard(guard_);
    // The monitor is set up here and attached to the object inside createStep.
    progress_.progress_monitor = limitScans;
    SourceBlock block { &info_, &progress_, data, size };
    // The library marks the object as created before anything can fail inside it, so destroying
    // it afterwards is safe either way.
    created_ = true;
    return run(createStep, &block);
}

// Before a successful open there is nothing to read.
bool JpegDecompressor::readHeader()
{
    return created_ && run(readHeaderStep, &info_);
}

} // namespace orvan::picture
