#include "picture/file_bytes.h"

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace orvan::picture {

namespace {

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
    if (fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    const auto size = static_cast<std::size_t>(status.st_size);
    bytes.reserve(size + extraCapacity);
    bytes.resize(size);
    const std::size_t read = std::fread(bytes.data(), 1, size, file.get());
    if (read == 0)
        return std::nullopt;
    bytes.resize(read);
    return bytes;
}

std::optional<exif::DateTime> earliestFileTime(const std::string& path)
{
    struct statx status { };
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_MTIME | STATX_BTIME, &status) != 0)
        return std::nullopt;
    std::time_t seconds = status.stx_mtime.tv_sec;
    if ((status.stx_mask & STATX_BTIME) && status.stx_btime.tv_sec < seconds)
        seconds = status.stx_btime.tv_sec;
    std::tm local {};
    if (!localtime_r(&seconds, &local))
        return std::nullopt;
    return exif::DateTime { local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
        local.tm_min, local.tm_sec };
}

} // namespace orvan::picture
