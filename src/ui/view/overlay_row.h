#pragma once

#include <QRect>

#include <vector>

namespace orvan::ui {

// One button of the row over a shown picture: its command, its image and where it stands.
struct OverlayButton {
    int command;
    int bitmap;
    QRect frame;
};

// What decides which buttons the row holds.
struct OverlayFacts {
    bool fullScreen = false;
    bool slideShowRunning = false;
    bool magnifierOn = false;
    int rotation = 0;
};

// The buttons over a picture drawn into `drawing`, from right to left: the first stands 50 pixels
// from the right edge and 56 above the bottom, each further one 50 pixels more to the left.
class OverlayRow {
public:
    static constexpr int kButtonWidth = 42;
    static constexpr int kButtonHeight = 36;
    static constexpr int kImageInset = 2;
    static constexpr int kPitch = 50;
    static constexpr int kRise = 56;

    static std::vector<OverlayButton> buttons(const OverlayFacts& facts, const QRect& drawing);
    // Where the magnifier's "%d:1" level is written: left of the magnifier button.
    static QPoint levelTextAt(const std::vector<OverlayButton>& row);
};

} // namespace orvan::ui
