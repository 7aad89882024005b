#include "exif/byte_source.h"

#include <algorithm>

namespace orvan::exif {

bool MemorySource::Read(std::uint64_t pos, std::span<std::uint8_t> out)
{
    if (pos > m_bytes.size() || out.size() > m_bytes.size() - pos)
        return false;
    std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(pos), out.size(), out.begin());
    return true;
}

bool FileSource::Read(std::uint64_t pos, std::span<std::uint8_t> out)
{
    if (pos > m_size || out.size() > m_size - pos)
        return false;
    m_file.clear();
    m_file.seekg(static_cast<std::streamoff>(pos));
    m_file.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return m_file.gcount() == static_cast<std::streamsize>(out.size());
}

} // namespace orvan::exif
