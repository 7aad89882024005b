#pragma once

#include "ui/view/picture_panel.h"

namespace orvan::ui {

// The picture view's panel while the folder holds no picture: once start-up has opened a folder,
// it tells the user that there is no JPEG picture in it.
class StartPanel : public PicturePanel {
public:
    using PicturePanel::PicturePanel;
    void show(const QString& path) override;
};

} // namespace orvan::ui
