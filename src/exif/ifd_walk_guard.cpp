/*
 * Admits an IFD to a walk once; each successful Enter needs Leave.
 */
#include "exif/ifd_walk_guard.h"

namespace orvan::exif {

bool IfdWalkGuard::Enter(std::uint64_t pos)
{
    if (m_depth >= kMaxDepth || !m_walked.insert(pos).second)
        return false;
    ++m_depth;
    return true;
}

} // namespace orvan::exif
