/*
 * Whole-file reading for the picture code, plus the earlier of a file's creation and modification
 * times. readFileBytes sizes a single buffer from the file's status and reads into it with one
 * call. A unique_ptr with FileCloser closes the file on every return.
 */
#include "picture/file_bytes.h"

#include "exif/exif_date.h"

#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace orvan::picture {

namespace {

// Lets unique_ptr close the FILE with fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path, std::size_t extraCapacity)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;
    struct stat status { };
    // Directories, devices and other non-regular files are refused, and so are empty files,
    // because their reported size cannot be trusted for the one read.
    if (fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    const auto size = static_cast<std::size_t>(status.st_size);
    // Reserving first means the resize that follows, and any append up to extraCapacity bytes, use
    // the same allocation.
    bytes.reserve(size + extraCapacity);
    bytes.resize(size);
    const std::size_t read = std::fread(bytes.data(), 1, size, file.get());
    if (read == 0)
        return std::nullopt;
    // A short read keeps only the bytes that arrived, so the vector never holds unread zeros.
    bytes.resize(read);
    return bytes;
}

std::optional<exif::DateTime> earliestFileTime(const std::string& path)
{
    // Both times come from the exif helpers; EarlierTime picks between them.
    return exif::EarlierTime(exif::FileCreationTime(path), exif::FileModificationTime(path));
}

} // namespace orvan::picture
