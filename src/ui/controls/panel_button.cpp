#include "ui/controls/panel_button.h"

#include "ui/controls/flat_control_sheet.h"

namespace orvan::ui {

PanelButton::PanelButton(PanelControlHost& host, int command, const QString& text, QWidget* parent)
    : PanelControl(host, command, text, parent)
{
    setText(text);
    // Enter belongs to the panel, which clicks the control that has the focus.
    setAutoDefault(false);
    setStyleSheet(flatButtonSheet());
}

} // namespace orvan::ui
