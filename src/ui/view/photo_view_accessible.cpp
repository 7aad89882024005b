/*
 * Supplies the screen-reader interface of the picture view. Its name and description come from the
 * display panel, and its leading children are the items the current panel draws, fetched through
 * panelItem on every request.
 */
#include "ui/view/photo_view_accessible.h"

#include "ui/common/ui_text.h"
#include "ui/view/c_photo_view.h"
#include "ui/view/picture_display_panel.h"
#include "ui/view/picture_panel.h"

namespace orvan::ui {

namespace {
constexpr int kNoPicture = 34002;

// The item at place `index` of what the current panel draws.
std::optional<DrawnItem> panelItem(const CPhotoView& view, int index)
{
    const PicturePanel* panel = view.currentPanel();
    if (!panel || index < 0)
        return std::nullopt;
    // The full item list is fetched on every call, and a copy of the requested entry is returned;
    // no panel, a negative index or an index past the end give no item.
    std::vector<DrawnItem> items = panel->drawnItems();
    if (index >= static_cast<int>(items.size()))
        return std::nullopt;
    return std::move(items[static_cast<std::size_t>(index)]);
}

} // namespace

PhotoViewAccessible::PhotoViewAccessible(CPhotoView* view)
    // The current panel's drawn items (menu items) come before the controls on the view.
    : WidgetWithDrawnItemsAccessible(
        view, QAccessible::Graphic, QAccessible::MenuItem, [view](int index) { return panelItem(*view, index); })
{
}

CPhotoView& PhotoViewAccessible::view() const
{
    // widget() is the CPhotoView given to the constructor.
    return *static_cast<CPhotoView*>(widget());
}

QString PhotoViewAccessible::text(QAccessible::Text kind) const
{
    const PictureDisplayPanel& display = view().displayPanel();
    switch (kind) {
    case QAccessible::Name:
        // The name comes from the display panel even while another panel is current; an empty
        // position text gives the no-picture text instead.
        return display.positionText().isEmpty() ? uiText(kNoPicture) : display.positionText();
    case QAccessible::Description:
        return display.informationText();
    default:
        return WidgetWithDrawnItemsAccessible::text(kind);
    }
}

QAccessibleInterface* PhotoViewAccessible::create(QObject* object)
{
    auto* view = qobject_cast<CPhotoView*>(object);
    // Other objects get nullptr, so the factory lookup passes them on.
    return view ? new PhotoViewAccessible(view) : nullptr;
}

} // namespace orvan::ui
