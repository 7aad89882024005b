#pragma once

#include "ui/controls/panel_control.h"

#include <QCheckBox>

namespace orvan::ui {

// A check box of a panel, in the program's flat style.
class PanelCheckBox : public PanelControl<QCheckBox> {
public:
    PanelCheckBox(PanelControlHost& host, int command, const QString& text, QWidget* parent);
};

} // namespace orvan::ui
