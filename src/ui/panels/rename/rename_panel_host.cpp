#include "ui/panels/rename/rename_panel_host.h"

#include "ui/panels/rename/rename_panel.h"
#include "ui/view/c_photo_view.h"

namespace orvan::ui {

RenamePanelHost::RenamePanelHost(CPhotoView& view, FrameServices& frame, PictureFileCommands& files)
    : PicturePanel(view, frame)
    , files_(files)
{
}

RenamePanelHost::~RenamePanelHost() = default;

void RenamePanelHost::activate()
{
    panel_ = std::make_unique<RenamePanel>(frame_, files_, &view_);
    panel_->setGeometry(view_.rect());
    panel_->show();
}

void RenamePanelHost::deactivate()
{
    if (!panel_)
        return;
    // A successful rename switches the mode from inside the panel's own button click: the panel
    // may only go once that click has returned.
    panel_->hide();
    panel_->setParent(nullptr);
    panel_.release()->deleteLater();
}

void RenamePanelHost::show(const QString& path)
{
    if (!panel_)
        return;
    panel_->setGeometry(view_.rect());
    panel_->showPicture(path);
}

bool RenamePanelHost::keyDown(int key, Qt::KeyboardModifiers)
{
    if (key != Qt::Key_Escape || !panel_)
        return false;
    panel_->cancel();
    return true;
}

} // namespace orvan::ui
