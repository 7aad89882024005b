#pragma once

#include "ui/strip/strip_page.h"

namespace orvan::ui {

// The heading over the red-eye panel: its title, the number of the step the user is at and that
// step's instructions.
class RedEyeHeadingPage : public StripPage {
public:
    RedEyeHeadingPage(CPreView& owner, FrameServices& frame);
    void draw() override;

    // The instruction text for a red-eye step.
    static int instructionsFor(int step);
};

} // namespace orvan::ui
