/*
 * Returns the style sheets that give panel buttons and edits a grey one-pixel frame, black while
 * focused; the caller chooses the edit's text and background colours.
 */
#include "ui/controls/flat_control_sheet.h"

namespace orvan::ui {

QString flatButtonSheet()
{
    return QStringLiteral(
        "QPushButton { border: 1px solid rgb(122, 122, 122); background: rgb(240, 240, 240);"
        " color: black; padding: 0px 4px; }"
        "QPushButton:focus { border: 1px solid black; }"
        "QPushButton:pressed { background: rgb(204, 204, 204); }"
        "QPushButton:disabled { color: rgb(128, 128, 128); }");
}

QString flatEditSheet(QColor text, QColor background)
{
    // QColor::name gives "#rrggbb", so any transparency of the given colours is dropped.
    return QStringLiteral("QLineEdit { border: 1px solid rgb(122, 122, 122); color: %1; background: %2;"
                          " padding: 0px 1px; }"
                          "QLineEdit:focus { border: 1px solid black; }")
        .arg(text.name(), background.name());
}

} // namespace orvan::ui
