#include "ui/view_factory.h"

#include "ui/placeholder_view.h"

namespace orvan::ui {

FrameViews createFrameViews(FrameServices& frame, QWidget* parent)
{
    FrameViews views;
    auto* tree = new PlaceholderView(frame, PlaceholderView::Place::Tree, parent);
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
