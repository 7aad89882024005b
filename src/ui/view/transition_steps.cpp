/*
 * Turns a transition kind and a picture size into the rectangles to copy, step by step, in picture
 * coordinates. Rectangles may reach past the picture's edges, because the player clips them.
 * transitionFor maps a random number onto one of the seven kinds, and transitionSteps hands the
 * size to the blinds, sweep or random-block builder for that kind.
 */
#include "ui/view/transition_steps.h"

#include <algorithm>
#include <array>

namespace orvan::ui {

namespace {

constexpr int kRandomRange = 32768;
constexpr int kBlindParts = 10;
constexpr int kBlindLine = 2;
constexpr int kSweepLine = 4;
constexpr int kGridSide = 10;
constexpr int kCells = kGridSide * kGridSide;

// Blinds: bands of 2 lines every `length / 10` lines, widened step by step.
std::vector<TransitionStep> blinds(int length, int across, bool rows)
{
    std::vector<TransitionStep> steps;
    // For example, a height of 480 gives a stride of 48, so k runs 0, 2, …, 46 for 24 steps. Each
    // step copies ten 2-line bands at k, k+48, …, k+432. The max keeps the stride at 1 or more for
    // lengths under 10.
    const int stride = std::max(1, length / kBlindParts);
    for (int k = 0; k < stride; k += kBlindLine) {
        TransitionStep step { {}, 2 };
        for (int at = k; at < length; at += stride)
            step.parts.push_back(rows ? QRect(0, at, across, kBlindLine) : QRect(at, 0, kBlindLine, across));
        steps.push_back(std::move(step));
    }
    return steps;
}

QRect line(int at, int across, bool rows)
{
    return rows ? QRect(0, at, across, kSweepLine) : QRect(at, 0, kSweepLine, across);
}

// Lines of 4 from both edges to the middle, or from the middle out to both edges.
std::vector<TransitionStep> sweep(int length, int across, bool rows, bool toMiddle)
{
    std::vector<TransitionStep> steps;
    const auto add = [&](int at) {
        // Each step copies the line at `at` and its mirror at `length - at`. For a length of 480
        // moving to the middle, at runs from 0 to 244 in 62 steps, and the first mirror line, at
        // 480, lies wholly outside and is clipped away.
        steps.push_back({ { line(at, across, rows), line(length - at, across, rows) }, 1 });
    };
    if (toMiddle) {
        for (int at = 0; at <= length / 2 + kSweepLine; at += kSweepLine)
            add(at);
    } else {
        // Running down to -4 lets the last steps reach both edges; the line at -4 and its mirror
        // at length + 4 fall outside.
        for (int at = length / 2; at >= -kSweepLine; at -= kSweepLine)
            add(at);
    }
    return steps;
}

std::vector<TransitionStep> randomBlocks(int width, int height, const RandomSource& random)
{
    const int cellWidth = std::max(1, width / 9);
    const int cellHeight = std::max(1, height / 9);
    std::array<bool, kCells> copied {};
    std::vector<TransitionStep> steps;
    for (int n = 0; n < kCells; ++n) {
        // Scales 0..32767 to a cell 0..99: 16383 gives 1638300 / 32767 = 49, and 32767 gives 100,
        // which the modulo folds to 0.
        int cell = (random() * kCells / (kRandomRange - 1)) % kCells;
        // A cell already taken moves on to the next free one, wrapping after 99. While fewer than
        // 100 cells are copied one is always free, so each of the 100 cells comes out exactly
        // once.
        while (copied[static_cast<std::size_t>(cell)])
            cell = (cell + 1) % kCells;
        copied[static_cast<std::size_t>(cell)] = true;
        steps.push_back({ { QRect((cell % kGridSide) * cellWidth, (cell / kGridSide) * cellHeight, cellWidth,
                              cellHeight) },
            1 });
    }
    return steps;
}

} // namespace

TransitionKind transitionFor(int random)
{
    const int bounded = std::clamp(random, 0, kRandomRange - 1);
    // Clamping keeps out-of-range input within the seven kinds: 10000 gives 70000 / 32768 = 2,
    // RowsToMiddle, and 32767 gives 6, RandomBlocks.
    return static_cast<TransitionKind>(bounded * 7 / kRandomRange);
}

std::vector<TransitionStep> transitionSteps(
    TransitionKind kind, int width, int height, const RandomSource& random)
{
    switch (kind) {
    case TransitionKind::HorizontalBlinds:
        return blinds(height, width, true);
    case TransitionKind::VerticalBlinds:
        return blinds(width, height, false);
    case TransitionKind::RowsToMiddle:
        return sweep(height, width, true, true);
    case TransitionKind::RowsFromMiddle:
        return sweep(height, width, true, false);
    case TransitionKind::ColumnsToMiddle:
        return sweep(width, height, false, true);
    case TransitionKind::ColumnsFromMiddle:
        return sweep(width, height, false, false);
    case TransitionKind::RandomBlocks:
        return randomBlocks(width, height, random);
    }
    // Reached only for a value outside the enumerators, and gives no steps.
    return {};
}

} // namespace orvan::ui
