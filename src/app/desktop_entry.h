#pragma once

#include <QByteArray>
#include <QString>

namespace orvan::app {

// The program's freedesktop launcher file: the shortcut on the desktop and in the applications
// menu, and the handler that the default JPEG viewer setting names.
class DesktopEntry {
public:
    // The program file's name up to its first "." plus ".desktop"; empty when that name is empty.
    static QString fileName(const QString& programPath);
    // The Exec value that starts the program on one file, quoted so that blanks, quotes, "$",
    // "`", "\" and "%" in the program path cannot change the command.
    static QString execValue(const QString& programPath);
    static QByteArray content(const QString& programPath);

    // Writes the file anew (executable, so desktops will start it); false on any failure.
    static bool write(const QString& path, const QString& programPath);
    // Points an existing entry at the program's current path. False when nothing was written: the
    // file is missing (an entry that was never made is not made here), has no Exec command, or
    // already names this program.
    static bool updateExec(const QString& path, const QString& programPath);
};

} // namespace orvan::app
