#pragma once

#include "ui/controls/panel_control.h"

#include <QPushButton>

namespace orvan::ui {

// A push button of a panel, in the program's flat style; Enter on it is the panel's to handle.
class PanelButton : public PanelControl<QPushButton> {
public:
    PanelButton(PanelControlHost& host, int command, const QString& text, QWidget* parent);
};

} // namespace orvan::ui
