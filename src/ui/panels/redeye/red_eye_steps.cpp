/*
 * Pure step transitions for the red-eye heading. afterNewRectangle, afterMarking and afterRemoval
 * return unlisted steps unchanged, while afterReset always gives 1 or 3.
 */
#include "ui/panels/redeye/red_eye_steps.h"

namespace orvan::ui::red_eye_steps {

int afterNewRectangle(int step)
{
    if (step == 2)
        return 1;
    return step == 4 || step == 5 ? 3 : step;
}

int afterMarking(int step)
{
    if (step == 1)
        return 2;
    return step == 3 ? 4 : step;
}

int afterRemoval(int step, bool changed)
{
    if (step == 2)
        return changed ? 3 : 1;
    if (step == 4)
        return changed ? 5 : 3;
    return step;
}

int afterReset(int step, bool differs)
{
    if (step == 2)
        return 1;
    return differs ? 3 : 1;
}

} // namespace orvan::ui::red_eye_steps
