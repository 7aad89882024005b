#include "ui/view/photo_view_accessible.h"

#include "ui/common/ui_text.h"
#include "ui/view/c_photo_view.h"
#include "ui/view/picture_display_panel.h"

namespace orvan::ui {

namespace {
constexpr int kNoPicture = 34002;
} // namespace

PhotoViewAccessible::PhotoViewAccessible(CPhotoView* view)
    : QAccessibleWidget(view, QAccessible::Graphic)
{
}

CPhotoView& PhotoViewAccessible::view() const
{
    return *static_cast<CPhotoView*>(widget());
}

QString PhotoViewAccessible::text(QAccessible::Text kind) const
{
    const PictureDisplayPanel& display = view().displayPanel();
    switch (kind) {
    case QAccessible::Name:
        return display.positionText().isEmpty() ? uiText(kNoPicture) : display.positionText();
    case QAccessible::Description:
        return display.informationText();
    default:
        return QAccessibleWidget::text(kind);
    }
}

QAccessibleInterface* PhotoViewAccessible::create(QObject* object)
{
    auto* view = qobject_cast<CPhotoView*>(object);
    return view ? new PhotoViewAccessible(view) : nullptr;
}

} // namespace orvan::ui
