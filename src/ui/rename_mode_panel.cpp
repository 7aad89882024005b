/*
 * Keeps a RenamePanel that is created hidden as a child of the picture view, and lays it over the
 * whole view only while this panel is active. Pictures to show and the rename and cancel commands
 * pass straight through to it.
 */
#include "ui/rename_mode_panel.h"

#include "ui/c_photo_view.h"
#include "ui/rename_panel.h"

#include <QLineEdit>

namespace orvan::ui {

RenameModePanel::RenameModePanel(CPhotoView& view, FrameServices& frame, PictureFileCommands& files)
    : PicturePanel(view, frame)
    , controls_(new RenamePanel(frame, files, &view))
{
    controls_->hide();
}

void RenameModePanel::show(const QString& path)
{
    controls_->showPicture(path);
}

void RenameModePanel::activate()
{
    controls_->setGeometry(view_.rect());
    controls_->QWidget::show();
    controls_->raise();
    // The new-name field gets the focus, so typing starts there as soon as the mode is entered.
    controls_->newNameField()->setFocus();
}

void RenameModePanel::deactivate()
{
    controls_->hide();
}

bool RenameModePanel::command(int id)
{
    switch (id) {
    case kRenameCommand:
        controls_->renameCurrent();
        return true;
    case kCancelCommand:
        controls_->cancel();
        return true;
    // Any other command id returns false, so the caller can handle it elsewhere.
    default:
        return false;
    }
}

} // namespace orvan::ui
