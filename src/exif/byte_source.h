#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <vector>

namespace orvan::exif {

// Random access to the bytes of a JPEG file, so that the segment search reads only the few bytes
// it needs whether the file is on disk or already in memory.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    // Fills out from pos; false when the bytes are not all there.
    virtual bool Read(std::uint64_t pos, std::span<std::uint8_t> out) = 0;
};

// A file image that the caller keeps in memory.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::span<const std::uint8_t> bytes)
        : m_bytes(bytes)
    {
    }
    std::uint64_t Size() const override { return m_bytes.size(); }
    bool Read(std::uint64_t pos, std::span<std::uint8_t> out) override;

private:
    std::span<const std::uint8_t> m_bytes;
};

// An open file, read through a window of a few kilobytes: the marker walk moves forward in small
// steps, and a file of many tiny segments must not cost one disk read per step.
class FileSource : public ByteSource {
public:
    FileSource(std::ifstream& file, std::uint64_t size)
        : m_file(file)
        , m_size(size)
    {
    }
    std::uint64_t Size() const override { return m_size; }
    bool Read(std::uint64_t pos, std::span<std::uint8_t> out) override;

private:
    static constexpr std::uint64_t kWindowSize = 16 * 1024;

    std::ifstream& m_file;
    std::uint64_t m_size;
    std::vector<std::uint8_t> m_window;
    std::uint64_t m_windowStart = 0;
};

} // namespace orvan::exif
