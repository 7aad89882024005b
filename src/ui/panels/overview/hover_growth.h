#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// How the overview's hover preview waits, grows and is placed; plain arithmetic, one timer tick
// at a time.
namespace orvan::ui::hover_growth {

inline constexpr int kTickMilliseconds = 20;
// The pointer rests this many ticks (400 ms) before the picture is decoded.
inline constexpr int kRestTicks = 20;
// The preview starts at the icon's size and grows to at most this long side.
inline constexpr int kStartSize = 80;
inline constexpr int kLargestSide = 300;

// The long side after the tick numbered `tick` (counted from the show; the decode is tick 20):
// from the icon's size it grows by tick − 15 and stops at `target`.
int nextSize(int size, int tick, int target);

// The size drawn for a loaded picture when its long side `target` is shown at `size`.
QSize shownSize(QSize picture, int size, int target);

// Where a preview of `shown` size goes for an icon centred at `anchor` in a list area of `area`
// size (both in list co-ordinates): centred on the icon, pushed inward where it would leave the
// area.
QRect placement(QPoint anchor, QSize shown, QSize area);

} // namespace orvan::ui::hover_growth
