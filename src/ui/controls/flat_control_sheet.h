#pragma once

#include <QColor>
#include <QString>

namespace orvan::ui {

// The program's flat look of the panels' buttons and edits: a one-pixel frame instead of the
// raised edge, black around the control that has the keyboard focus. Given as a style sheet, so
// the rest (tooltips, check boxes) stays the application's style.
QString flatButtonSheet();
QString flatEditSheet(QColor text, QColor background);

} // namespace orvan::ui
