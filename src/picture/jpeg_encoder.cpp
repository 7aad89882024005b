/*
 * Writes packed RGB as a JPEG through an OutputFile, committing only after every library step has
 * succeeded. Optionally, markers are copied from a source file between the compressor's start and
 * the first scanline, since libjpeg accepts extra markers only there. When the written pixels are
 * upright, the copied EXIF blocks are patched first, so their orientation and sizes match the new
 * file.
 */
#include "picture/jpeg_encoder.h"

#include "picture/exif_patch.h"
#include "picture/file_bytes.h"
#include "picture/jpeg_decompressor.h"
#include "picture/orientation.h"
#include "picture/output_file.h"

#include <cstring>

namespace orvan::picture {

namespace {

// Owns one library compressor; fixed in place because the library keeps a pointer to the guard.
class JpegCompressor {
public:
    JpegCompressor() = default;
    ~JpegCompressor()
    {
        if (created_)
            jpeg_destroy_compress(&info_);
    }
    JpegCompressor(const JpegCompressor&) = delete;
    JpegCompressor& operator=(const JpegCompressor&) = delete;

    // As in the decompressor, the handler is installed and the object is marked as created before
    // creation runs under the guard.
    bool open(std::FILE* output)
    {
        info_.err = installErrorGuard(guard_);
        created_ = true;
        output_ = output;
        return run(createStep, this);
    }
    bool run(void (*step)(void* context), void* context) { return runGuarded(guard_, step, context); }
    jpeg_compress_struct& info() { return info_; }

private:
    static void createStep(void* context)
    {
        auto* self = static_cast<JpegCompressor*>(context);
        jpeg_create_compress(&self->info_);
        jpeg_stdio_dest(&self->info_, self->output_);
    }

    JpegErrorGuard guard_ {};
    jpeg_compress_struct info_ {};
    std::FILE* output_ = nullptr;
    bool created_ = false;
};

// The compressor and the quality for the start step.
struct StartJob {
    j_compress_ptr info;
    int quality;
};

void startStep(void* context)
{
    auto* job = static_cast<StartJob*>(context);
    // Defaults depend on in_color_space, so encodeJpeg sets that before this step runs.
    jpeg_set_defaults(job->info);
    jpeg_set_quality(job->info, job->quality, TRUE);
    // TRUE writes complete tables, so the file stands on its own.
    jpeg_start_compress(job->info, TRUE);
}

struct MarkerJob {
    j_compress_ptr output;
    jpeg_saved_marker_ptr markers;
};

// The length may include the literal's terminating zero, which is how "JFIF" is matched with 5
// bytes.
bool startsWith(const jpeg_saved_marker_ptr marker, const char* prefix, unsigned length)
{
    return marker->data_length >= length && std::memcmp(marker->data, prefix, length) == 0;
}

void writeMarkersStep(void* context)
{
    auto* job = static_cast<MarkerJob*>(context);
    for (jpeg_saved_marker_ptr marker = job->markers; marker; marker = marker->next) {
        // When the library writes its own JFIF header, a copied one would appear twice, so it is
        // skipped.
        if (job->output->write_JFIF_header && marker->marker == JPEG_APP0 && startsWith(marker, "JFIF", 5))
            continue;
        // The same for the Adobe APP14 marker.
        if (job->output->write_Adobe_marker && marker->marker == JPEG_APP0 + 14
            && startsWith(marker, "Adobe", 5))
            continue;
        jpeg_write_marker(job->output, marker->marker, marker->data, marker->data_length);
    }
}

void saveMarkersStep(void* context)
{
    auto* info = static_cast<j_decompress_ptr>(context);
    // Keeps comments and all sixteen APPn markers at up to 0xFFFF bytes. This must be requested
    // before the header is read, which is why copyMarkers runs this step first.
    jpeg_save_markers(info, JPEG_COM, 0xFFFF);
    for (int n = 0; n < 16; ++n)
        jpeg_save_markers(info, JPEG_APP0 + n, 0xFFFF);
}

struct ScanlineJob {
    j_compress_ptr info;
    const std::uint8_t* pixels;
    std::size_t rowBytes;
};

void writeScanlinesStep(void* context)
{
    auto* job = static_cast<ScanlineJob*>(context);
    // One row per call. The row offset is the scanline count times 3 × width bytes.
    while (job->info->next_scanline < job->info->image_height) {
        // The library takes non-const rows but only reads them.
        JSAMPROW row = const_cast<std::uint8_t*>(job->pixels + job->info->next_scanline * job->rowBytes);
        jpeg_write_scanlines(job->info, &row, 1);
    }
    // Finishing flushes the rest of the data to the stream before the file is committed.
    jpeg_finish_compress(job->info);
}

// Makes the saved EXIF blocks describe upright pixels of the written size. Done on the saved
// copies before writing, outside the library's guarded steps.
void uprightExifBlocks(jpeg_saved_marker_ptr markers, unsigned width, unsigned height)
{
    // The six bytes are "Exif" and two zero bytes; the second zero is the literal's own
    // terminator.
    constexpr unsigned kPrefix = 6;
    for (jpeg_saved_marker_ptr marker = markers; marker; marker = marker->next) {
        if (marker->marker != JPEG_APP0 + 1 || !startsWith(marker, "Exif\0", kPrefix))
            continue;
        // startsWith has already made sure the marker holds at least the six-byte prefix, so the
        // length cannot wrap round.
        const std::span<std::uint8_t> tiff(marker->data + kPrefix, marker->data_length - kPrefix);
        // Orientation is always set to 1. The sizes are rewritten only when the former
        // orientation's transform swaps the sides, as judged by swapsSides.
        if (swapsSides(transformForOrientation(patchExifOrientationUpright(tiff))))
            patchExifPixelSize(tiff, width, height);
    }
}

// Copies the source's markers into the started output. A source that cannot be read or parsed
// is skipped: the pixels are what matters.
bool copyMarkers(JpegCompressor& compressor, const std::string& markerSource, bool pixelsUpright)
{
    // The source bytes are declared before the reader, so they outlive the memory source that
    // reads from them.
    const auto source = readFileBytes(markerSource);
    if (!source)
        return true;
    JpegDecompressor reader;
    // Saving markers must come between open and readHeader. Any failure here still lets the encode
    // go on, only without markers.
    if (!reader.open(source->data(), source->size()) || !reader.run(saveMarkersStep, &reader.info())
        || !reader.readHeader())
        return true;
    // The image size set on the compressor is the size of the pixels being written.
    if (pixelsUpright)
        uprightExifBlocks(
            reader.info().marker_list, compressor.info().image_width, compressor.info().image_height);
    // The marker list belongs to the reader's library memory, which stays alive until this step
    // returns.
    MarkerJob job { &compressor.info(), reader.info().marker_list };
    return compressor.run(writeMarkersStep, &job);
}

} // namespace

bool encodeJpeg(const std::string& outputPath, const std::uint8_t* pixels, unsigned width, unsigned height,
    int quality, const std::string& markerSource, bool pixelsUpright)
{
    // Sizes above the library's limit are refused before any output file is created.
    if (!pixels || width == 0 || height == 0 || width > JPEG_MAX_DIMENSION || height > JPEG_MAX_DIMENSION)
        return false;
    // The output is replaced only on commit; every return before that leaves an older file of that
    // name alone.
    OutputFile output(outputPath);
    if (!output.stream())
        return false;
    JpegCompressor compressor;
    if (!compressor.open(output.stream()))
        return false;
    jpeg_compress_struct& info = compressor.info();
    // Three-component RGB input, set before the start step because the library's defaults depend
    // on it.
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    StartJob start { &info, quality };
    if (!compressor.run(startStep, &start))
        return false;
    // An empty markerSource writes only the library's own markers.
    if (!markerSource.empty() && !copyMarkers(compressor, markerSource, pixelsUpright))
        return false;
    ScanlineJob scanlines { &info, pixels, std::size_t { width } * 3 };
    // The scanlines must all be written before the commit makes the file visible.
    return compressor.run(writeScanlinesStep, &scanlines) && output.commit();
}

} // namespace orvan::picture
