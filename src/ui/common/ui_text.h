#pragma once

#include <QFont>
#include <QString>

#include <initializer_list>

namespace orvan::ui {

// The face almost every text of the views is written in (text 32803), at a pixel height.
QFont faceFont(int pixelHeight);

// A numbered text of the string table as a QString.
QString textOf(int id);

// The numbered German text `id` as a QString, its "%s" places filled with `values` in order.
QString uiText(int id, std::initializer_list<QString> values = {});

// The tooltip of a command: its string without a leading "\n"; none for a single blank.
QString commandTip(int command);

} // namespace orvan::ui
