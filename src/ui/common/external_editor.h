#pragma once

#include <QString>

namespace orvan::ui {

class FrameServices;

// Opens a picture in the external editor that the setting ImageApp names (Alt+click in the strip
// and the picture view). Nothing happens when no editor is set; whether it really opens the
// picture is not checked. True when the editor was started.
bool openInExternalEditor(FrameServices& frame, const QString& picturePath);

} // namespace orvan::ui
