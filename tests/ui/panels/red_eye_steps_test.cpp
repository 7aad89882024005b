/*
 * Checks the red eye step rules as a table. For each of the five steps, it gives the step that
 * follows a new rectangle, a marking, a removal with and without a change, and a reset whose flag
 * is true or false.
 */
#include "ui/panels/redeye/red_eye_steps.h"

#include <gtest/gtest.h>

namespace {

namespace steps = orvan::ui::red_eye_steps;

// Each row: the step before, then the step after each event.
struct Row {
    int step;
    int newRectangle;
    int marking;
    int removalWithoutChange;
    int removalWithChange;
    int resetStillDiffering;
    int resetUnedited;
};

TEST(RedEyeSteps, EveryEventMovesTheStepAsTheHeadingExplainsIt)
{
    const Row rows[] = {
        { 1, 1, 2, 1, 1, 3, 1 },
        { 2, 1, 2, 1, 3, 1, 1 },
        { 3, 3, 4, 3, 3, 3, 1 },
        { 4, 3, 4, 3, 5, 3, 1 },
        { 5, 3, 5, 5, 5, 3, 1 },
    };
    // Numbering starts at 1, so the first column of the rows runs from kStart to 5.
    EXPECT_EQ(steps::kStart, 1);
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "step " << r.step);
        EXPECT_EQ(steps::afterNewRectangle(r.step), r.newRectangle);
        EXPECT_EQ(steps::afterMarking(r.step), r.marking);
        EXPECT_EQ(steps::afterRemoval(r.step, false), r.removalWithoutChange);
        EXPECT_EQ(steps::afterRemoval(r.step, true), r.removalWithChange);
        EXPECT_EQ(steps::afterReset(r.step, true), r.resetStillDiffering);
        EXPECT_EQ(steps::afterReset(r.step, false), r.resetUnedited);
    }
}

} // namespace
