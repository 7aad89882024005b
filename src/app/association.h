#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace orvan::app {

// Making the program the standard JPEG viewer, its launcher shortcuts, and keeping the launcher
// pointed at the program after it moved. Folders follow the XDG variables, so tests point them at
// temporary folders.
class Association {
public:
    // Answers the standard-viewer question: true for Yes.
    using Asker = std::function<bool()>;

    // The modal Yes/No box of the question (No is the default button).
    static bool askUser(QWidget* parent);

    // Notes that the question was asked (before asking, so it is asked only once whatever the
    // answer), asks, and on Yes installs the launcher and makes it the JPEG default.
    static void run(const QString& programPath, const Asker& ask);
    static bool install(const QString& programPath);

    // First start: the launcher on the desktop and in the applications menu.
    static void createShortcuts(const QString& programPath);
    // Every start: a launcher that exists is pointed at the program's current path.
    static void refresh(const QString& programPath);

    static QString applicationsEntryPath(const QString& programPath);
    static QString desktopEntryPath(const QString& programPath);
};

} // namespace orvan::app
