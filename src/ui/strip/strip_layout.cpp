/*
 * Integer arithmetic for the film strip's frame grid.
 */
#include "ui/strip/strip_layout.h"

#include <algorithm>

namespace orvan::ui {

int StripLayout::framePositions() const
{
    // A pitch of zero or less gives 0 rather than dividing by it. With clientWidth 500 and
    // cellWidth 92 the pitch is 100, so the result is (500 - 22 + 8) / 100 = 4.
    return pitch() > 0 ? (clientWidth + 2 * (9 - kLeftMargin) + kSpacing) / pitch() : 0;
}

int StripLayout::pageSize() const
{
    // With the same numbers, (500 - 40 + 8) / 100 = 4 pictures per page move.
    return pitch() > 0 ? (clientWidth - 2 * kLeftMargin + kSpacing) / pitch() : 0;
}

int StripLayout::visibleCount(int count) const
{
    return std::max(0, std::min(count, framePositions()));
}

int StripLayout::slotAt(int x) const
{
    // For example, x 135 with pitch 100 gives (135 - 20) / 100 = slot 1.
    return x >= kLeftMargin && pitch() > 0 ? (x - kLeftMargin) / pitch() : -1;
}

int pictureInSlot(int currentIndex, int currentSlot, int count, int slot)
{
    if (count <= 0)
        return 0;
    // The index wraps around the folder. With current index 0 in slot 2 of 10 pictures, slot 0
    // shows (0 - 2 + 10 + 0) % 10 = 8. A negative remainder, which C++ keeps, is shifted back into
    // range.
    const int index = (currentIndex - currentSlot + count + slot) % count;
    return index < 0 ? index + count : index;
}

int clampedSlot(int slot, int count, int visible)
{
    // The slot is clamped first to the last picture, then to the last visible frame, and never
    // below 0. With count 0 the result is 0.
    if (slot >= count)
        slot = count - 1;
    if (slot >= visible)
        slot = visible - 1;
    return std::max(slot, 0);
}

} // namespace orvan::ui
