#pragma once

#include "ui/common/drawn_item_accessible.h"

namespace orvan::ui {

class CPhotoView;

// What a screen reader learns of the picture view: a graphic named by the "n/m : path" line of
// the shown picture ("Kein Bild" while none is shown), described by its information text; the
// items the current panel draws (menu items) and its controls are its children.
class PhotoViewAccessible : public WidgetWithDrawnItemsAccessible {
public:
    explicit PhotoViewAccessible(CPhotoView* view);

    QString text(QAccessible::Text kind) const override;

    // The interface of `object` if it is a picture view, else nullptr (for the accessibility factory).
    static QAccessibleInterface* create(QObject* object);

private:
    CPhotoView& view() const;
};

} // namespace orvan::ui
