#pragma once

#include "ui/controls/panel_control.h"

#include <QAbstractButton>
#include <QPixmap>

namespace orvan::ui {

// The four pictures of a picture button.
struct ButtonBitmaps {
    QPixmap normal;
    QPixmap pressed;
    QPixmap focused;
    QPixmap disabled;
};

// A button that shows a picture for each of its states and the hand cursor while the mouse is
// over it. The panel gets every key first, not only the panel keys.
class PanelBitmapButton : public PanelControl<QAbstractButton> {
public:
    static constexpr int kHandCursor = 174;

    PanelBitmapButton(
        PanelControlHost& host, int command, const QString& name, ButtonBitmaps bitmaps, QWidget* parent);

    QSize sizeHint() const override;
    // The picture for the button's state: disabled, pressed, focused or normal, in that order.
    const QPixmap& currentBitmap() const;

protected:
    bool offersToPanel(int) const override { return true; }
    void paintEvent(QPaintEvent* event) override;

private:
    ButtonBitmaps bitmaps_;
};

} // namespace orvan::ui
