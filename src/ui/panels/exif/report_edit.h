#pragma once

#include "ui/controls/panel_control.h"

#include <QPlainTextEdit>

namespace orvan::ui {

// The EXIF panel's read-only report, in a fixed-pitch font with both scroll bars. It scrolls with
// the arrow and page keys; Space and Backspace step the pictures as everywhere else in the window,
// and Tab, Enter and Esc go to the panel first.
class ReportEdit : public PanelControl<QPlainTextEdit> {
public:
    ReportEdit(PanelControlHost& host, int command, const QString& name, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace orvan::ui
