#pragma once

#include "picture/picture.h"
#include "ui/common/frame_state.h"

#include <QSize>

namespace orvan::ui {

// How the picture display decodes its pictures, from the frame's settings and the screen's size:
// the one place, so that a decode made before the window exists (the first picture at start)
// matches the one the display would make.
void applyDisplayDecodeSettings(picture::Picture& picture, const FrameState& state, QSize screen);
picture::DisplayDecodeSettings displayDecodeSettings(const FrameState& state, QSize screen);

} // namespace orvan::ui
