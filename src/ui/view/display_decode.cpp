/*
 * Sets up a picture for the display: monitor gamma, a reduction target equal to the screen size
 * applied while decoding, and smoothing whenever either the high-quality preview setting or the
 * frame's smoothing is on. displayDecodeSettings runs the same setup on a throwaway Picture and
 * reads back the settings it produced.
 */
#include "ui/view/display_decode.h"

namespace orvan::ui {

void applyDisplayDecodeSettings(picture::Picture& picture, const FrameState& state, QSize screen)
{
    const FrameSettings& settings = state.settings;
    picture.setGamma(settings.monitorGamma);
    picture.setReductionTarget(static_cast<unsigned>(screen.width()), static_cast<unsigned>(screen.height()));
    picture.setReduceWhenDecoding(true);
    const bool smooth = settings.highQualityForPreview || state.smoothing;
    picture.setSmoothing(smooth, smooth);
}

picture::DisplayDecodeSettings displayDecodeSettings(const FrameState& state, QSize screen)
{
    picture::Picture picture;
    applyDisplayDecodeSettings(picture, state, screen);
    return picture.displayDecodeSettings();
}

} // namespace orvan::ui
