#include "ui/external_editor.h"

#include "app/registry_key.h"

#include <QProcess>

namespace orvan::ui {

bool openInExternalEditor(const QString& picturePath)
{
    app::RegistryKey key;
    key.open();
    const QString editor = key.readString(QStringLiteral("ImageApp"));
    if (editor.isEmpty() || picturePath.isEmpty())
        return false;
    // The path goes as one argument, so spaces and quotes in it need no quoting.
    return QProcess::startDetached(editor, { picturePath });
}

} // namespace orvan::ui
