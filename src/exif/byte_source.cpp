/*
 * Bounds-checked reads for the two byte sources: MemorySource copies straight from its span, while
 * FileSource serves reads from a cached window of the file and reloads that window at the
 * requested position when a read falls outside it.
 */
#include "exif/byte_source.h"

#include <algorithm>

namespace orvan::exif {

bool MemorySource::Read(std::uint64_t pos, std::span<std::uint8_t> out)
{
    // pos is checked first so that m_bytes.size() - pos cannot wrap; an empty read at the very end
    // succeeds.
    if (pos > m_bytes.size() || out.size() > m_bytes.size() - pos)
        return false;
    std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(pos), out.size(), out.begin());
    return true;
}

bool FileSource::Read(std::uint64_t pos, std::span<std::uint8_t> out)
{
    if (pos > m_size || out.size() > m_size - pos)
        return false;
    const bool inWindow = pos >= m_windowStart && pos - m_windowStart + out.size() <= m_window.size();
    if (!inWindow) {
        // The window is the larger of the read and kWindowSize, cut at the end of the file: a
        // 4-byte read at 10000 in a 20000-byte file loads 10000 bytes.
        m_window.resize(std::min(m_size - pos, std::max<std::uint64_t>(out.size(), kWindowSize)));
        m_windowStart = pos;
        // Clears an earlier end-of-file or failure state, which would otherwise make the seek and
        // the read fail.
        m_file.clear();
        m_file.seekg(static_cast<std::streamoff>(pos));
        m_file.read(reinterpret_cast<char*>(m_window.data()), static_cast<std::streamsize>(m_window.size()));
        if (m_file.gcount() != static_cast<std::streamsize>(m_window.size())) {
            // A short read empties the window, so the next call loads it again instead of serving
            // partial bytes.
            m_window.clear();
            return false;
        }
    }
    std::copy_n(m_window.begin() + static_cast<std::ptrdiff_t>(pos - m_windowStart), out.size(), out.begin());
    return true;
}

} // namespace orvan::exif
