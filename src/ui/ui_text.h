#pragma once

#include <QFont>
#include <QString>

namespace orvan::ui {

// The face almost every text of the views is written in (text 32803), at a pixel height.
QFont faceFont(int pixelHeight);

// A numbered text of the string table as a QString.
QString textOf(int id);

// The tooltip of a command: the part of its string after "\n", or all of it.
QString commandTip(int command);

} // namespace orvan::ui
