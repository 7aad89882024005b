#pragma once

#include "ui/common/frame_state.h"

namespace orvan::ui {
class FrameServices;
struct FrameViews;
} // namespace orvan::ui

namespace orvan::app {

// The panels that open over the picture view (information, settings, EXIF, rename, red eye,
// transfer) and the overview page: their command opens the panel, remembering the mode to return
// to, and closes it again. Owned by the frame; works through the frame's services and views.
class FramePanels {
public:
    FramePanels(ui::FrameServices& frame, const ui::FrameViews& views);

    // Opens or closes the panel of a panel command; false for any other command.
    bool toggle(int command);
    // The settings panel closes; with `accepted` its values are applied first. The tree gets
    // back the folder it showed before, without opening it again.
    void closeSettings(bool accepted);

    // The display and overview modes show no panel and no magnifier.
    static void closeAll(ui::FrameState& state);

private:
    void toggle(bool ui::FrameState::*shown, int ui::FrameState::*modeBefore, int mode);
    void toggleSettings();
    void toggleExif();
    void toggleRename();
    void toggleOverview();

    ui::FrameServices& frame_;
    const ui::FrameViews& views_;
};

} // namespace orvan::app
