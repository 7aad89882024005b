#include "operations/external_editor.h"

#include <QProcess>

namespace orvan::operations {

bool ExternalEditor::open(const QString& editor, const QString& picture)
{
    if (editor.isEmpty() || picture.isEmpty())
        return false;
    // The path is one argument of its own, so blanks and quotes in it need no quoting.
    return QProcess::startDetached(editor, { picture });
}

} // namespace orvan::operations
