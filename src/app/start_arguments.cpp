/*
 * parse keeps every argument in order, with the marker stripped from flags. It turns the splash
 * off for "nologo" (case-sensitive) or "Embedding" and "Automation" (any case). target then
 * resolves a lone entry against the current folder.
 */
#include "app/start_arguments.h"

#include <QDir>
#include <QFileInfo>

namespace orvan::app {

namespace {

// "-name" is a flag; "/name" only when it is not a path that exists (paths begin with "/" here).
bool isFlag(const QString& argument)
{
    // A lone "-" or "/" is not a flag.
    if (argument.size() < 2)
        return false;
    if (argument.startsWith(QLatin1Char('-')))
        return true;
    // For example, "/nologo" is a flag when no file /nologo exists. "/home/x" has a second slash
    // and stays a path, and an existing "/tmp" stays a path.
    return argument.startsWith(QLatin1Char('/')) && !argument.mid(1).contains(QLatin1Char('/'))
        && !QFileInfo::exists(argument);
}

} // namespace

StartArguments StartArguments::parse(const QStringList& arguments)
{
    StartArguments result;
    for (const QString& argument : arguments) {
        if (!isFlag(argument)) {
            result.entries.append(argument);
            continue;
        }
        const QString flag = argument.mid(1);
        result.entries.append(flag);
        if (flag == QLatin1String("nologo")
            || flag.compare(QLatin1String("Embedding"), Qt::CaseInsensitive) == 0
            || flag.compare(QLatin1String("Automation"), Qt::CaseInsensitive) == 0)
            result.showSplash = false;
    }
    return result;
}

QString StartArguments::target(const QString& currentFolder) const
{
    if (entries.size() != 1 || entries.first().isEmpty())
        return QString();
    // A relative entry is taken under currentFolder; an absolute path ignores it.
    const QFileInfo given(QDir(currentFolder), entries.first());
    if (given.exists())
        return given.absoluteFilePath();
    const QString pattern = given.fileName();
    // Wildcards work only in the last part of the path; the folder part is used literally.
    if (!pattern.contains(QLatin1Char('*')) && !pattern.contains(QLatin1Char('?')))
        return QString();
    const QDir folder = given.absoluteDir();
    // Folders match too, and matching is case-sensitive. For example, "*.jpg" over b.jpg and a.jpg
    // gives a.jpg.
    const QStringList matches = folder.entryList(
        { pattern }, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::CaseSensitive, QDir::Name);
    return matches.isEmpty() ? QString() : folder.absoluteFilePath(matches.first());
}

} // namespace orvan::app
