#pragma once

#include "ui/common/drawn_item_accessible.h"

namespace orvan::ui {

class CPreView;

// What a screen reader learns of the heading strip: a list "Bildvorschau" with one item per frame
// of the film strip that shows a picture (named by its file name, selected for the current
// picture), followed by the strip's own widgets (the scroll bar). Heading pages have no items.
class PreViewAccessible : public WidgetWithDrawnItemsAccessible {
public:
    explicit PreViewAccessible(CPreView* strip);

    QString text(QAccessible::Text kind) const override;

    // The interface of `object` if it is a heading strip, else nullptr (for the accessibility factory).
    static QAccessibleInterface* create(QObject* object);
};

} // namespace orvan::ui
