#pragma once

#include "ui/view/picture_panel.h"

namespace orvan::ui {

// Stands in for a panel that is built elsewhere (settings, information, EXIF, red-eye, rename,
// transfer, overview): a white area with the panel's heading, so switching modes works end to end.
class PlaceholderPanel : public PicturePanel {
public:
    PlaceholderPanel(CPhotoView& view, FrameServices& frame, int headingId);
    void show(const QString& path) override;

private:
    int headingId_;
};

} // namespace orvan::ui
