#pragma once

#include "ui/controls/panel_control.h"

#include <QPlainTextEdit>

namespace orvan::ui {

// The transfer panel's read-only log: each line is appended at the end and the log scrolls
// down to it. Tab and Esc go to the panel first.
class TransferLog : public PanelControl<QPlainTextEdit> {
public:
    TransferLog(PanelControlHost& host, const QString& name, QWidget* parent);

    void setLog(const QString& firstLine);
    void appendLine(const QString& line);

protected:
    bool offersToPanel(int key) const override;

private:
    QString text_;
};

} // namespace orvan::ui
