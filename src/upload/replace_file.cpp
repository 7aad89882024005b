/*
 * Provides the two file operations the transfer list needs. One writes a file through a temporary
 * sibling that is renamed over the target. The other reads only a bounded beginning of a file.
 * Writing uses POSIX descriptors so the data can be synced before the rename; reading uses stdio
 * with an owning closer.
 */
#include "upload/replace_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvan::upload {

namespace {

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes while data is left would loop forever, so it counts as a failure,
        // like any error other than an interrupt.
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

bool replaceFile(const std::string& path, std::string_view bytes)
{
    std::string pattern = path + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return false;
    // mkstemp creates the file with mode 0600, so the mode is widened to 0644. Short-circuit
    // evaluation skips the later steps once one fails, but the descriptor is still closed on the
    // next line.
    const bool written = ::fchmod(fd, 0644) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed && std::rename(name.data(), path.c_str()) == 0)
        return true;
    // This removes the temporary file on every failure path, including a failed rename.
    std::remove(name.data());
    return false;
}

bool readFilePrefix(const std::string& path, size_t limit, std::string& bytes)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return false;
    bytes.clear();
    char chunk[65536];
    while (bytes.size() < limit) {
        const size_t wanted = std::min(sizeof chunk, limit - bytes.size());
        const size_t got = std::fread(chunk, 1, wanted, file.get());
        bytes.append(chunk, got);
        // A short read means either end of file or an error; the ferror check below tells the two
        // apart.
        if (got < wanted)
            break;
    }
    return !std::ferror(file.get());
}

} // namespace orvan::upload
