#pragma once

#include <cstdint>
#include <set>

namespace orvan::exif {

// Keeps a walk over sub-IFD pointers finite: an IFD is walked at most once per walk, and pointers
// nest only a few levels deep. A pointer back to an IFD already walked (a cycle) is not followed.
class IfdWalkGuard {
public:
    // True when the IFD at pos may be walked now; the caller then calls Leave() when done.
    bool Enter(std::uint64_t pos);
    void Leave() { --m_depth; }

private:
    // IFD0, the Exif IFD and the GPS IFD need three levels; a little room for odd writers.
    static constexpr int kMaxDepth = 8;
    std::set<std::uint64_t> m_walked;
    int m_depth = 0;
};

} // namespace orvan::exif
