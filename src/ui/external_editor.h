#pragma once

#include <QString>

namespace orvan::ui {

// Opens a picture in the external editor that the setting ImageApp names (Alt+click in the strip
// and the picture view). Nothing happens when no editor is set; whether it starts is not checked
// beyond the start itself. True when a start was attempted and succeeded.
bool openInExternalEditor(const QString& picturePath);

} // namespace orvan::ui
