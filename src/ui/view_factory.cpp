#include "ui/view_factory.h"

#include "ui/box_dialogs.h"
#include "ui/placeholder_view.h"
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
    auto* strip = new PlaceholderView(frame, PlaceholderView::Place::Strip, parent);
    views.stripWidget = strip;
    views.strip = strip;
    auto* picture = new PlaceholderView(frame, PlaceholderView::Place::Picture, parent);
    views.pictureWidget = picture;
    views.picture = picture;
    return views;
}

} // namespace orvan::ui
