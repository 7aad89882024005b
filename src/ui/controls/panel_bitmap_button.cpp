/*
 * Paints the button as one of four pixmaps chosen by its state and centres it in the widget; the
 * normal pixmap sets the preferred size.
 */
#include "ui/controls/panel_bitmap_button.h"

#include "resources/artwork.h"

#include <QPainter>

namespace orvan::ui {

PanelBitmapButton::PanelBitmapButton(
    PanelControlHost& host, int command, const QString& name, ButtonBitmaps bitmaps, QWidget* parent)
    : PanelControl(host, command, name, parent)
    , bitmaps_(std::move(bitmaps))
{
    setCursor(resources::cursor(kHandCursor));
}

QSize PanelBitmapButton::sizeHint() const
{
    return bitmaps_.normal.deviceIndependentSize().toSize();
}

const QPixmap& PanelBitmapButton::currentBitmap() const
{
    // A missing picture falls through to the next state: a pressed button without a pressed
    // picture shows the focused picture if it has the focus and one exists, otherwise the normal
    // one.
    if (!isEnabled() && !bitmaps_.disabled.isNull())
        return bitmaps_.disabled;
    if (isDown() && !bitmaps_.pressed.isNull())
        return bitmaps_.pressed;
    if (hasFocus() && !bitmaps_.focused.isNull())
        return bitmaps_.focused;
    return bitmaps_.normal;
}

void PanelBitmapButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap& bitmap = currentBitmap();
    const QSize size = bitmap.deviceIndependentSize().toSize();
    // Halves with integer division: a 21-wide picture in a 24-wide button starts at x 1.
    painter.drawPixmap(
        QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size), bitmap);
}

} // namespace orvan::ui
