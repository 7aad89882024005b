#pragma once

namespace orvan::ui {

// Where the heading strip puts its frames: the film geometry for one client width. Plain
// arithmetic shared by drawing, clicks, tips and the page moves, so they always agree on which
// slot lies where.
struct StripLayout {
    static constexpr int kBandHeight = 14;
    static constexpr int kLeftMargin = 20;
    static constexpr int kSpacing = 8;

    int clientWidth = 0;
    int clientHeight = 0;
    int cellWidth = 0;
    int cellHeight = 0;

    int pitch() const { return cellWidth + kSpacing; }
    // Left edge of frame `slot`; slot -1 is the partial frame at the left edge.
    int frameLeft(int slot) const { return pitch() * slot + kLeftMargin; }
    // Frame positions the width holds (the last one may be cut off).
    int framePositions() const;
    // Pictures one page move skips.
    int pageSize() const;
    // Frames that hold a picture for `count` pictures.
    int visibleCount(int count) const;
    static int centreSlot(int visible) { return (visible - 1) / 2; }
    // Slot under x; -1 left of the margin. A click in the gap right of a frame counts for it.
    int slotAt(int x) const;
};

// Index of the picture shown in `slot` when the current picture sits in `currentSlot`.
int pictureInSlot(int currentIndex, int currentSlot, int count, int slot);

// The current slot brought into the range the next drawing can show.
int clampedSlot(int slot, int count, int visible);

} // namespace orvan::ui
