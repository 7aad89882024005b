#pragma once

#include "ui/picture_panel.h"

namespace orvan::ui {

class PictureFileCommands;
class RenamePanel;

// The picture view's panel of view mode 8: shows the rename panel's controls over the view while
// the mode is current and hands the panel's commands to it. Owned by the CPhotoView; the controls
// are a child of the view.
class RenameModePanel : public PicturePanel {
public:
    static constexpr int kRenameCommand = 40077;
    static constexpr int kCancelCommand = 40108;

    RenameModePanel(CPhotoView& view, FrameServices& frame, PictureFileCommands& files);

    void show(const QString& path) override;
    void activate() override;
    void deactivate() override;
    bool command(int id) override;

private:
    RenamePanel* controls_;
};

} // namespace orvan::ui
