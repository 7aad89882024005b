#pragma once

#include <QString>

namespace orvan::operations {

// Starts the user's picture editor (the ImageApp setting) with one picture. The editor runs on its
// own; whether it really opens the picture is not checked.
class ExternalEditor {
public:
    // False when no editor is set or it could not be started.
    static bool open(const QString& editor, const QString& picture);
};

} // namespace orvan::operations
