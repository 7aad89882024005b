/*
 * Gives the panel's line edit its own colours through a style sheet, and keeps keys it has handled
 * from travelling on to its parents.
 */
#include "ui/controls/panel_edit.h"

#include "ui/controls/flat_control_sheet.h"

namespace orvan::ui {

PanelEdit::PanelEdit(PanelControlHost& host, int command, const QString& name, QWidget* parent)
    : PanelControl(host, command, name, parent)
{
    setColours(text_, background_);
}

void PanelEdit::setColours(QColor text, QColor background)
{
    text_ = text;
    background_ = background;
    setStyleSheet(flatEditSheet(text, background));
}

void PanelEdit::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    // Keys that QLineEdit ignored would otherwise propagate to the parent widgets; the panel keys
    // keep whatever verdict QLineEdit gave them.
    if (!isPanelKey(event->key()))
        event->accept();
}

void PanelEdit::focusInEvent(QFocusEvent* event)
{
    // The host is told before QLineEdit handles the focus change.
    host_.editFocused(this);
    QLineEdit::focusInEvent(event);
}

} // namespace orvan::ui
