/*
 * Pure integer arithmetic for the hover preview: the long side after each tick, the size drawn for
 * it, and the rectangle that keeps the preview inside the list.
 */
#include "ui/panels/overview/hover_growth.h"

#include <algorithm>

namespace orvan::ui::hover_growth {

int nextSize(int size, int tick, int target)
{
    const int from = size == 0 ? kStartSize : size;
    // The growth speeds up by one pixel each tick. From size 0 at tick 21 the side is 80 + 21 − 15
    // = 86, then 86 + 7 = 93 at tick 22, and it never goes past `target`.
    return std::min(from + tick - 15, target);
}

QSize shownSize(QSize picture, int size, int target)
{
    if (target <= 0)
        return {};
    // Scaled so that the long side equals `size`, with integer division rounding down: a 300 × 200
    // picture at size 150 gives 150 × 100.
    return { size * picture.width() / target, picture.height() * size / target };
}

namespace {

// The shift that keeps a half-length `half` around `centre` inside 0 .. `length`.
int pushInside(int centre, int half, int length)
{
    // A centre of 30 with a half of 50 shifts by +20. When the shown length exceeds `length`, the
    // first test to hold decides.
    if (centre - half < 0)
        return half - centre;
    if (centre + half > length)
        return length - half - centre;
    return 0;
}

} // namespace

QRect placement(QPoint anchor, QSize shown, QSize area)
{
    const int halfWidth = shown.width() / 2;
    const int halfHeight = shown.height() / 2;
    const int dx = pushInside(anchor.x(), halfWidth, area.width());
    const int dy = pushInside(anchor.y(), halfHeight, area.height());
    // The size is twice each half, so an odd width or height loses one pixel.
    return { anchor.x() + dx - halfWidth, anchor.y() + dy - halfHeight, 2 * halfWidth, 2 * halfHeight };
}

} // namespace orvan::ui::hover_growth
