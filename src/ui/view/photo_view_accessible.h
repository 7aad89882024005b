#pragma once

#include "ui/common/drawn_item_accessible.h"

#include <QAccessibleWidget>

namespace orvan::ui {

class CPhotoView;

// What a screen reader learns of the picture view: a graphic named by the "n/m : path" line of
// the shown picture ("Kein Bild" while none is shown), described by its information text; the
// items the current panel draws (menu items) and its controls are its children.
class PhotoViewAccessible : public QAccessibleWidget {
public:
    explicit PhotoViewAccessible(CPhotoView* view);

    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // The interface of `object` if it is a picture view, else nullptr (for the accessibility factory).
    static QAccessibleInterface* create(QObject* object);

private:
    CPhotoView& view() const;

    // The current panel's drawn items, before the controls on the view.
    DrawnItemChildren items_;
};

} // namespace orvan::ui
