#pragma once

#include "ui/view/picture_panel.h"

#include <memory>

namespace orvan::ui {

class PictureFileCommands;
class RenamePanel;

// Puts the folder tree's rename panel into the picture view for view mode 8: made when the mode
// is entered, laid over the whole view, given the current picture, and removed when the mode is
// left.
class RenamePanelHost : public PicturePanel {
public:
    RenamePanelHost(CPhotoView& view, FrameServices& frame, PictureFileCommands& files);
    ~RenamePanelHost() override;

    void activate() override;
    void deactivate() override;
    void show(const QString& path) override;
    // Esc leaves the panel wherever the focus is.
    bool keyDown(int key, Qt::KeyboardModifiers modifiers) override;

    RenamePanel* panel() const { return panel_.get(); }

private:
    PictureFileCommands& files_;
    std::unique_ptr<RenamePanel> panel_;
};

} // namespace orvan::ui
