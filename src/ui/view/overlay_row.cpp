/*
 * Builds the overlay buttons right to left from the facts. Full screen adds a leading
 * stop-slide-show or normal-view button. With the magnifier on, the fixed magnifier row follows;
 * otherwise, outside a slide show, the two rotations and the magnifier button follow, plus 40195
 * when the rotation is not a multiple of 360.
 */
#include "ui/view/overlay_row.h"

#include <utility>

namespace orvan::ui {

namespace {

constexpr int kMagnifier = 40081;

struct Entry {
    int command;
    int bitmap;
};

constexpr Entry kMagnifierRow[] = { { 40082, 222 }, { 40083, 223 }, { 40084, 224 }, { 40085, 225 },
    { 40087, 226 }, { 40086, 227 }, { kMagnifier, 219 } };

} // namespace

std::vector<OverlayButton> OverlayRow::buttons(const OverlayFacts& facts, const QRect& drawing)
{
    std::vector<Entry> entries;
    if (facts.fullScreen)
        entries.push_back(facts.slideShowRunning ? Entry { 40193, 278 } : Entry { 40182, 277 });
    if (facts.magnifierOn) {
        entries.insert(entries.end(), std::begin(kMagnifierRow), std::end(kMagnifierRow));
    } else if (!facts.slideShowRunning) {
        entries.push_back({ 40020, 182 });
        entries.push_back({ 40021, 185 });
        entries.push_back({ kMagnifier, 219 });
        if (facts.rotation % 360 != 0)
            entries.push_back({ 40195, 281 });
    }
    std::vector<OverlayButton> row;
    const int top = drawing.top() + drawing.height() - kRise;
    // For a drawing of 0,0 800x600, the first button stands at 750,544 and the next at 700,544.
    int left = drawing.left() + drawing.width() - kPitch;
    for (const Entry& entry : entries) {
        row.push_back({ entry.command, entry.bitmap, QRect(left, top, kButtonWidth, kButtonHeight) });
        left -= kPitch;
    }
    return row;
}

QPoint OverlayRow::levelTextAt(const std::vector<OverlayButton>& row)
{
    constexpr int kLeftOfButton = 35;
    constexpr int kBelowTop = 8;
    for (const OverlayButton& button : row) {
        if (button.command == kMagnifier)
            return button.frame.topLeft() + QPoint(-kLeftOfButton, kBelowTop);
    }
    // A null point is returned when the row has no magnifier button, which happens during a slide
    // show with the magnifier off.
    return {};
}

} // namespace orvan::ui
