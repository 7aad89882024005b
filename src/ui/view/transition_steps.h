#pragma once

#include <QRect>

#include <functional>
#include <vector>

namespace orvan::ui {

// One step of a slide-show transition: the parts of the new picture to copy to the screen, then
// the pause before the next step.
struct TransitionStep {
    std::vector<QRect> parts;
    int pauseMs = 1;
};

// The seven transitions between slide-show pictures.
enum class TransitionKind {
    HorizontalBlinds,
    VerticalBlinds,
    RowsToMiddle,
    RowsFromMiddle,
    ColumnsToMiddle,
    ColumnsFromMiddle,
    RandomBlocks,
};

// Random numbers in 0..32767, as the library generator gives them.
using RandomSource = std::function<int()>;

// The kind a random number 0..32767 selects (each of the seven equally often).
TransitionKind transitionFor(int random);

// The steps of a transition over a picture of width x height; `random` feeds the random blocks.
std::vector<TransitionStep> transitionSteps(
    TransitionKind kind, int width, int height, const RandomSource& random);

} // namespace orvan::ui
