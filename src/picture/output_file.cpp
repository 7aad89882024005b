/*
 * Creates a uniquely named temporary file beside the target with mkstemp and wraps it in a stdio
 * stream. commit flushes it to disk, closes it, gives it the rights the umask allows and renames
 * it over the target. discard, also run by the destructor, closes and deletes whatever is left
 * when no commit succeeded.
 */
#include "picture/output_file.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace orvan::picture {

OutputFile::OutputFile(std::string finalPath)
    : finalPath_(std::move(finalPath))
{
    std::string pattern = finalPath_ + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0)
        return;
    temporaryPath_ = name.data();
    stream_ = fdopen(descriptor, "wb");
    if (!stream_) {
        close(descriptor);
        std::remove(temporaryPath_.c_str());
        temporaryPath_.clear();
    }
}

OutputFile::~OutputFile()
{
    discard();
}

void OutputFile::discard()
{
    if (stream_) {
        std::fclose(stream_);
        stream_ = nullptr;
    }
    if (!temporaryPath_.empty()) {
        std::remove(temporaryPath_.c_str());
        temporaryPath_.clear();
    }
}

bool OutputFile::commit()
{
    if (!stream_)
        return false;
    const bool flushed = std::fflush(stream_) == 0 && fsync(fileno(stream_)) == 0;
    const bool closed = std::fclose(stream_) == 0;
    stream_ = nullptr;
    // mkstemp creates the file readable by its owner only; a picture gets the usual rights.
    const mode_t mask = umask(0);
    umask(mask);
    const bool renamed = flushed && closed && chmod(temporaryPath_.c_str(), 0666 & ~mask) == 0
        && std::rename(temporaryPath_.c_str(), finalPath_.c_str()) == 0;
    if (!renamed) {
        discard();
        return false;
    }
    temporaryPath_.clear();
    return true;
}

} // namespace orvan::picture
