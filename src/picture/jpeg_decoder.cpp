/*
 * Decodes an in-memory JPEG into packed RGB. Every library call runs as a step through
 * JpegDecompressor::run, so a library error ends the decode with no result. The header comes
 * first, and its size is passed to onHeader to choose scaling and quality. The start step then
 * fixes the output size, which sizes the buffer. readScanlinesStep fills that buffer and widens
 * greyscale and CMYK rows on the way.
 */
#include "picture/jpeg_decoder.h"

#include "picture/jpeg_decompressor.h"

#include <vector>

namespace orvan::picture {

namespace {

// A decoded picture larger than this is refused rather than risking the whole memory.
constexpr std::size_t kMaxDecodedBytes = std::size_t { 1 } << 30;

// Everything the scanline step needs, passed through the step's single context pointer.
struct ScanlineJob {
    j_decompress_ptr info;
    std::uint8_t* output;
    std::size_t outputRowBytes;
    std::uint8_t* scratchRow; // holds one row of 1 or 4 components before it is widened
};

// Greyscale: every sample becomes red = green = blue.
void expandGrey(const std::uint8_t* grey, std::uint8_t* rgb, JDIMENSION width)
{
    // Writes three output bytes for each input sample.
    for (JDIMENSION x = 0; x < width; ++x, rgb += 3) {
        rgb[0] = grey[x];
        rgb[1] = grey[x];
        rgb[2] = grey[x];
    }
}

// CMYK (and YCCK, which the library turns into CMYK). Files with an Adobe marker store the
// inks inverted, as nearly all CMYK JPEGs do.
void convertCmyk(const std::uint8_t* cmyk, std::uint8_t* rgb, JDIMENSION width, bool inverted)
{
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        // With inverted inks, 255 in the file means no ink. Inverted c = 200 and k = 255 give 200
        // × 255 / 255 = 200; without inversion the stored values are complemented first.
        const unsigned k = inverted ? cmyk[3] : 255u - cmyk[3];
        for (int c = 0; c < 3; ++c) {
            const unsigned ink = inverted ? cmyk[c] : 255u - cmyk[c];
            rgb[c] = static_cast<std::uint8_t>(ink * k / 255);
        }
    }
}

void startStep(void* context)
{
    jpeg_start_decompress(static_cast<j_decompress_ptr>(context));
}

void readScanlinesStep(void* context)
{
    auto* job = static_cast<ScanlineJob*>(context);
    j_decompress_ptr info = job->info;
    const int components = info->output_components;
    // Progress is taken from output_scanline, so the loop always resumes where the library
    // stopped, even after a short read.
    while (info->output_scanline < info->output_height) {
        std::uint8_t* target = job->output + std::size_t { info->output_scanline } * job->outputRowBytes;
        if (components == 3) {
            JSAMPROW rows[4];
            // Up to four RGB rows are decoded straight into the output: a height of 10 reads 4, 4
            // and then 2 rows.
            const JDIMENSION wanted = info->output_height - info->output_scanline;
            const JDIMENSION count = wanted < 4 ? wanted : 4;
            for (JDIMENSION i = 0; i < count; ++i)
                rows[i] = target + i * job->outputRowBytes;
            jpeg_read_scanlines(info, rows, count);
            continue;
        }
        // One and four components cannot go straight into 3-byte pixels, so one row at a time is
        // decoded into the scratch row and then widened.
        JSAMPROW row = job->scratchRow;
        if (jpeg_read_scanlines(info, &row, 1) != 1)
            continue;
        if (components == 1)
            expandGrey(row, target, info->output_width);
        else
            convertCmyk(row, target, info->output_width, info->saw_Adobe_marker);
    }
    // Finishing checks the rest of the data; an error here still fails the whole decode through
    // the guard.
    jpeg_finish_decompress(info);
}

} // namespace

unsigned supportedDenominator(unsigned denominator)
{
    // The largest supported value not above the request: 5 gives 4, 3 gives 2, 100 gives 8.
    for (unsigned supported : { 8u, 4u, 2u }) {
        if (denominator >= supported)
            return supported;
    }
    // 0 and 1 both mean no reduction.
    return 1;
}

std::optional<DecodedPicture> decodeJpeg(
    const std::uint8_t* data, std::size_t size, const HeaderHandler& onHeader, SharedPixels& spare)
{
    // The decompressor destroys the library object on every return below.
    JpegDecompressor decompressor;
    if (!decompressor.open(data, size) || !decompressor.readHeader())
        return std::nullopt;
    jpeg_decompress_struct& info = decompressor.info();

    // onHeader sees the size stored in the file, before any reduction.
    const DecoderSettings settings = onHeader(info.image_width, info.image_height);
    // Scaling is only ever by 1/denominator.
    info.scale_num = 1;
    info.scale_denom = supportedDenominator(settings.scaleDenominator);
    info.dct_method = settings.fastIntegerTransform ? JDCT_IFAST : JDCT_ISLOW;
    info.do_fancy_upsampling = settings.fancyUpsampling ? TRUE : FALSE;
    info.do_block_smoothing = settings.blockSmoothing ? TRUE : FALSE;
    // Only grey and CMYK keep their own output space; everything else is decoded to RGB by the
    // library.
    switch (info.jpeg_color_space) {
    case JCS_GRAYSCALE:
        info.out_color_space = JCS_GRAYSCALE;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        info.out_color_space = JCS_CMYK;
        break;
    default:
        info.out_color_space = JCS_RGB;
        break;
    }
    // Starting the decompression computes output_width, output_height and output_components, so
    // the buffer can only be sized after this.
    if (!decompressor.run(startStep, &info))
        return std::nullopt;

    const int components = info.output_components;
    const auto bytes = packedBytes(info.output_width, info.output_height);
    // Only 1, 3 and 4 components have a conversion path; any other count is refused before
    // allocating.
    if (!bytes || *bytes > kMaxDecodedBytes || (components != 1 && components != 3 && components != 4))
        return std::nullopt;
    DecodedPicture picture { allocateReusing(*bytes, spare), info.output_width, info.output_height };
    if (!picture.pixels)
        return std::nullopt;
    // RGB needs no scratch, so the vector stays empty and its data pointer is unused.
    std::vector<std::uint8_t> scratch(components == 3 ? 0 : std::size_t { info.output_width } * components);
    ScanlineJob job { &info, picture.pixels->data(), std::size_t { info.output_width } * 3, scratch.data() };
    if (!decompressor.run(readScanlinesStep, &job))
        return std::nullopt;
    return picture;
}

} // namespace orvan::picture
