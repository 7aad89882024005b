#pragma once

#include "ui/controls/panel_control.h"

#include <QColor>
#include <QLineEdit>

namespace orvan::ui {

// A one-line edit of a panel. It keeps every key it is given, also those it has no use for
// (function keys, Caps Lock), so typing never steps the pictures behind the panel; only Tab,
// Enter and Esc leave it, to the panel first. The frame remembers it while it has the focus.
// Its text and background colours are its own (black on white unless the panel says otherwise).
class PanelEdit : public PanelControl<QLineEdit> {
public:
    PanelEdit(PanelControlHost& host, int command, const QString& name, QWidget* parent);

    void setColours(QColor text, QColor background);
    QColor textColour() const { return text_; }
    QColor backgroundColour() const { return background_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QColor text_ = Qt::black;
    QColor background_ = Qt::white;
};

} // namespace orvan::ui
