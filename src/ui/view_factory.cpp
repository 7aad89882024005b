#include "ui/view_factory.h"

#include "ui/c_photo_view.h"
#include "ui/c_pre_view.h"
#include "ui/placeholder_view.h"

namespace orvan::ui {

FrameViews createFrameViews(FrameServices& frame, QWidget* parent)
{
    FrameViews views;
    auto* tree = new PlaceholderView(frame, QStringLiteral("Ordneransicht"), parent);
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
