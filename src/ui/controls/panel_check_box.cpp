/*
 * Passes the text both to the panel base and to the check box's own label.
 */
#include "ui/controls/panel_check_box.h"

namespace orvan::ui {

PanelCheckBox::PanelCheckBox(PanelControlHost& host, int command, const QString& text, QWidget* parent)
    : PanelControl(host, command, text, parent)
{
    setText(text);
}

} // namespace orvan::ui
