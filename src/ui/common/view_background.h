#pragma once

#include "ui/common/frame_state.h"

#include <cstdint>

namespace orvan::ui {

// The colour behind a picture: BackgroundColor on the whole screen, BackgroundColor2 while a
// picture is shown in the window, white behind every other panel.
inline std::uint32_t pictureBackground(const FrameState& state)
{
    if (state.fullScreen)
        return state.settings.backgroundColor;
    return state.viewMode == kModeDisplay ? state.settings.backgroundColor2 : 0xFFFFFF;
}

} // namespace orvan::ui
