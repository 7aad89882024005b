#pragma once

#include <QToolButton>

namespace orvan::ui {

class PanelControlHost;

// One button of the row over a shown picture: named and described by its command's tip, reached
// with Tab; Tab, Shift+Tab, Enter and Esc go to the display panel first, which moves the focus
// through the row, presses the button or gives the focus back to the view.
class OverlayToolButton : public QToolButton {
public:
    OverlayToolButton(PanelControlHost& host, int command, QWidget* parent);

    int command() const { return command_; }

protected:
    // Tab never reaches keyPressEvent (Qt moves the focus before), so the keys are caught here.
    bool event(QEvent* event) override;

private:
    PanelControlHost& host_;
    int command_;
};

} // namespace orvan::ui
