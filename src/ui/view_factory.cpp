#include "ui/view_factory.h"

#include "ui/box_dialogs.h"
#include "ui/c_photo_view.h"
#include "ui/c_pre_view.h"
#include "ui/selection_view.h"

namespace orvan::ui {

FrameViews createFrameViews(
    FrameServices& frame, std::shared_ptr<upload::ValueStore> settings, QWidget* parent)
{
    FrameViews views;
    auto* tree = new CSelectionView(
        frame, std::move(settings), std::make_unique<BoxDialogs>(parent), systemTopFolders(), parent);
    views.treeWidget = tree;
    views.tree = tree;
    auto* strip = new CPreView(frame, parent);
    views.stripWidget = strip;
    views.strip = strip;
    auto* picture = new CPhotoView(frame, parent);
    picture->setStrip(strip);
    views.pictureWidget = picture;
    views.picture = picture;
    return views;
}

} // namespace orvan::ui
