/*
 * Builds the program's freedesktop launcher file and points an existing one at the program's
 * current path. content() puts the fixed keys around execValue(). Both write() and updateExec()
 * store their bytes through writeFile(), so the whole file is replaced and made executable.
 */
#include "app/desktop_entry.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace orvan::app {

namespace {

constexpr auto kExecKey = "Exec=";

// QSaveFile writes to a temporary file and commit() puts it in place, so a failed step leaves the
// old file as it was; permissions (rwxr-xr-x) are set only after a successful commit.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return false;
    return QFile::setPermissions(path,
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::ExeOther);
}

} // namespace

QString DesktopEntry::fileName(const QString& programPath)
{
    // Cuts at the first dot: "orvan.up.bin" gives "orvan.desktop", while ".orvan" gives an empty
    // name and so an empty result.
    const QString name = QFileInfo(programPath).fileName().section(QLatin1Char('.'), 0, 0);
    return name.isEmpty() ? QString() : name + QStringLiteral(".desktop");
}

QString DesktopEntry::execValue(const QString& programPath)
{
    // Inside the quotes the command line needs \ before " ` $ and \; a literal % is %%; then the
    // desktop file's own string rules double every backslash.
    QString quoted;
    // Example: a$b%c\d becomes a\$b%%c\\d in this pass, and the doubling below turns it into
    // a\\$b%%c\\\\d before the quotes and " %f" are added.
    for (const QChar c : programPath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('"') + quoted + QStringLiteral("\" %f");
}

QByteArray DesktopEntry::content(const QString& programPath)
{
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=Orvan-up\n"
                                  "Comment=Orvan-Transfer-Programm\n");
    text += QLatin1String(kExecKey) + execValue(programPath) + QLatin1Char('\n');
    text += QStringLiteral("MimeType=image/jpeg;\n"
                           "Terminal=false\n"
                           "Categories=Graphics;Viewer;\n");
    return text.toUtf8();
}

bool DesktopEntry::write(const QString& path, const QString& programPath)
{
    return writeFile(path, content(programPath));
}

bool DesktopEntry::updateExec(const QString& path, const QString& programPath)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    const QByteArray wanted = (QLatin1String(kExecKey) + execValue(programPath)).toUtf8();
    bool changed = false;
    for (QByteArray& line : lines) {
        // Kept as they are: lines not starting with Exec=, a bare Exec= with no command, and a
        // line already equal to the wanted one; every other Exec= line is replaced.
        if (!line.startsWith(kExecKey) || line.trimmed() == kExecKey || line == wanted)
            continue;
        line = wanted;
        changed = true;
    }
    // Only a changed line leads to a write, so an up-to-date entry is left untouched and the call
    // returns false.
    return changed && writeFile(path, lines.join('\n'));
}

} // namespace orvan::app
