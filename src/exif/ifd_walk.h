#pragma once

#include "exif/ifd_entry.h"
#include "exif/tiff_block.h"

#include <cstdint>
#include <optional>
#include <set>

namespace orvan::exif {

// One walk over an IFD and the sub-IFDs its pointers lead to. Keeps the walk finite and short: an
// IFD is walked at most once (a pointer back to one already walked, a cycle, is not followed),
// pointers nest only a few levels deep, and a walk that visits far more entries than any camera
// writes (IFDs overlapping at many offsets) fails.
class IfdWalk {
public:
    // Hands each entry of the IFD at pos to visit, which returns false to fail the walk. False
    // when the IFD's entry count is out of range; true without visiting when the IFD was walked
    // before or lies too deep.
    template <typename Visit> bool Walk(const TiffBlock& block, std::uint64_t pos, Visit&& visit)
    {
        const std::optional<int> count = ReadEntryCount(block, pos);
        if (!count)
            return false;
        if (m_depth >= kMaxDepth || !m_walked.insert(pos).second)
            return true;
        ++m_depth;
        bool ok = true;
        for (int i = 0; i < *count && ok; ++i)
            ok = ++m_visited <= kMaxEntries && visit(ReadEntry(block, pos, i));
        --m_depth;
        return ok;
    }

private:
    // IFD0, the Exif IFD and the GPS IFD need two levels; a little room for odd writers.
    static constexpr int kMaxDepth = 8;
    // Cameras write a few hundred entries at most.
    static constexpr int kMaxEntries = 4096;
    int m_visited = 0;
    std::set<std::uint64_t> m_walked;
    int m_depth = 0;
};

} // namespace orvan::exif
