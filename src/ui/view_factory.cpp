#include "ui/view_factory.h"

#include "ui/box_dialogs.h"
#include "ui/c_photo_view.h"
#include "ui/c_pre_view.h"
#include "ui/frame_state.h"
#include "ui/picture_file_commands.h"
#include "ui/rename_panel_host.h"
#include "ui/selection_view.h"

namespace orvan::ui {

FrameViews createFrameViews(FrameServices& frame, QWidget* parent)
{
    FrameViews views;
    auto* tree = new CSelectionView(frame, std::make_unique<BoxDialogs>(parent), systemTopFolders(), parent);
    views.treeWidget = tree;
    views.tree = tree;
    auto* strip = new CPreView(frame, parent);
    views.stripWidget = strip;
    views.strip = strip;
    auto* picture = new CPhotoView(frame, parent);
    picture->setStrip(strip);
    picture->setFolderDropTarget(tree);
    picture->setFileCommands(&tree->fileCommands());
    picture->replacePanel(
        kModeRename, std::make_unique<RenamePanelHost>(*picture, frame, tree->fileCommands()));
    tree->fileCommands().setForgetPicture([picture](const QString& path) { picture->forgetPicture(path); });
    views.pictureWidget = picture;
    views.picture = picture;
    return views;
}

} // namespace orvan::ui
