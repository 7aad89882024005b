#pragma once

#include <QString>
#include <QStringList>

namespace orvan::app {

// What the command line asks for. Every parameter counts as one argument, flags included (a flag
// without its "-" or "/"), so a lone "-nologo" is also looked up as a file named "nologo".
struct StartArguments {
    QStringList entries;
    bool showSplash = true;

    static StartArguments parse(const QStringList& arguments);
    // With exactly one argument: the file or folder it names (wildcards allowed in the file
    // name, the first match in name order is taken); empty when it names nothing that exists.
    QString target(const QString& currentFolder) const;
};

} // namespace orvan::app
