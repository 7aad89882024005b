/*
 * Reads a file's JPEG frame size without decoding, by handing exif::ReadFrameSize a source over an
 * open stream sized by the file system.
 */
#include "picture/picture_size.h"

#include "exif/byte_source.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace orvan::picture {

std::optional<exif::FrameSize> frameSizeOfFile(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    exif::FileSource source(file, size);
    return exif::ReadFrameSize(source);
}

bool largerThanThumbnail(const std::string& path)
{
    const std::optional<exif::FrameSize> frame = frameSizeOfFile(path);
    // Widened to 64 bits before multiplying, so the pixel count cannot wrap.
    return frame && std::uint64_t { frame->width } * frame->height > kThumbnailPixels;
}

} // namespace orvan::picture
