#include "ui/view/transition_steps.h"

#include <QRegion>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace orvan::ui;

TEST(TransitionSteps, RandomNumbersChooseEachKindEquallyOften)
{
    int counts[7] = {};
    for (int r = 0; r < 32768; ++r)
        ++counts[static_cast<int>(transitionFor(r))];
    for (int kind = 0; kind < 7; ++kind)
        EXPECT_NEAR(counts[kind], 32768 / 7, 1) << kind;
    EXPECT_EQ(transitionFor(0), TransitionKind::HorizontalBlinds);
    EXPECT_EQ(transitionFor(32767), TransitionKind::RandomBlocks);
}

// Every transition together with the final copy must have covered the picture; on its own it
// must cover all rows (or columns) it sweeps, so no band of the old picture stays until the end.
TEST(TransitionSteps, EveryKindCoversThePicture)
{
    const TransitionKind kinds[] = { TransitionKind::HorizontalBlinds, TransitionKind::VerticalBlinds,
        TransitionKind::RowsToMiddle, TransitionKind::RowsFromMiddle, TransitionKind::ColumnsToMiddle,
        TransitionKind::ColumnsFromMiddle };
    const QRect picture(0, 0, 640, 480);
    int seed = 0;
    for (const TransitionKind kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        const auto steps
            = transitionSteps(kind, picture.width(), picture.height(), [&seed] { return seed++; });
        ASSERT_FALSE(steps.empty());
        QRegion covered;
        int pause = 0;
        for (const TransitionStep& step : steps) {
            for (const QRect& part : step.parts)
                covered += part.intersected(picture);
            pause += step.pauseMs;
        }
        EXPECT_TRUE(QRegion(picture).subtracted(covered).isEmpty());
        EXPECT_LE(pause, 200) << "the pauses add up to a short transition";
    }
}

TEST(TransitionSteps, RandomBlocksCopyEachCellOnce)
{
    // A generator that keeps hitting the same cell: the next free cell is taken instead.
    const auto steps = transitionSteps(TransitionKind::RandomBlocks, 900, 450, [] { return 12345; });
    ASSERT_EQ(steps.size(), 100u);
    std::set<std::pair<int, int>> cells;
    for (const TransitionStep& step : steps) {
        ASSERT_EQ(step.parts.size(), 1u);
        EXPECT_EQ(step.parts[0].size(), QSize(100, 50));
        cells.insert({ step.parts[0].x(), step.parts[0].y() });
    }
    EXPECT_EQ(cells.size(), 100u);

    const auto tiny = transitionSteps(TransitionKind::RandomBlocks, 3, 3, [] { return 0; });
    EXPECT_EQ(tiny.front().parts[0].size(), QSize(1, 1)) << "cells are at least one pixel";
}

} // namespace
