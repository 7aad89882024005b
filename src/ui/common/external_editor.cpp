/*
 * Reads the ImageApp setting from the frame's settings store and passes it with the picture path
 * to the external editor operation.
 */
#include "ui/common/external_editor.h"

#include "operations/external_editor.h"
#include "ui/common/frame_services.h"

namespace orvan::ui {

bool openInExternalEditor(FrameServices& frame, const QString& picturePath)
{
    const QString editor = frame.settingsStore().readString(QStringLiteral("ImageApp"));
    return operations::ExternalEditor::open(editor, picturePath);
}

} // namespace orvan::ui
