#pragma once

#include <cstdio>
#include <string>

namespace orvan::picture {

// A new file written under a temporary name in the target's folder and renamed into place only
// when the writer commits, so a failure or a crash never leaves a half-written file under the
// final name. Without a commit the temporary file is removed.
class OutputFile {
public:
    explicit OutputFile(std::string finalPath);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Null when the temporary file could not be created.
    std::FILE* stream() const { return stream_; }
    // Flushes, closes and renames over the final path; false when any of that fails.
    bool commit();

private:
    void discard();

    std::string finalPath_;
    std::string temporaryPath_;
    std::FILE* stream_ = nullptr;
};

} // namespace orvan::picture
