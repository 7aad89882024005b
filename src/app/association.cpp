/*
 * Places the program's desktop entry in the XDG applications folder and, if the user has one, the
 * desktop folder. It makes the entry the JPEG default and asks the launcher cache to notice. run()
 * records the question before asking. install() stops at the first failed folder or entry write.
 * createShortcuts() ignores failures. refresh() announces only when the entry's program path was
 * updated.
 */
#include "app/association.h"

#include "app/desktop_entry.h"
#include "app/mime_defaults.h"
#include "app/registry_key.h"
#include "resources/strings.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

namespace orvan::app {

namespace {

const QString kJpegType = QStringLiteral("image/jpeg");

// Empty when the XDG folder is unknown or DesktopEntry gives no file name, so every caller treats
// an empty path as "do nothing".
QString entryIn(const QString& folder, const QString& programPath)
{
    const QString name = DesktopEntry::fileName(programPath);
    if (folder.isEmpty() || name.isEmpty())
        return QString();
    return QDir(folder).filePath(name);
}

// Lets the desktop's launcher cache see the change, where the tool for it is installed.
void announceChange(const QString& applicationsFolder)
{
    // Started detached and not waited for; a missing tool or failed start is ignored.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (!tool.isEmpty())
        QProcess::startDetached(tool, { applicationsFolder });
}

} // namespace

bool Association::askUser(QWidget* parent)
{
    // Only an explicit Yes returns true.
    return QMessageBox::question(parent, QStringLiteral(" Orvan-Up"),
               QString::fromUtf8(resources::text(33037)), QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

QString Association::applicationsEntryPath(const QString& programPath)
{
    return entryIn(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation), programPath);
}

QString Association::desktopEntryPath(const QString& programPath)
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Only a desktop folder the user has; never one made up in the home folder.
    if (desktop == QDir::homePath() || !QFileInfo(desktop).isDir())
        return QString();
    return entryIn(desktop, programPath);
}

void Association::run(const QString& programPath, const Asker& ask)
{
    // Written through its own key on kOrvanKey, before ask() runs, so a crash or No still marks
    // the question as asked.
    RegistryKey(QString::fromLatin1(RegistryKey::kOrvanKey)).writeNumber(QStringLiteral("StandardViewer"), 1);
    if (ask())
        install(programPath);
}

bool Association::install(const QString& programPath)
{
    const QString entry = applicationsEntryPath(programPath);
    // mkpath makes the applications folder when it is missing; failure ends install before any
    // file is written.
    if (entry.isEmpty() || !QDir().mkpath(QFileInfo(entry).absolutePath()))
        return false;
    if (!DesktopEntry::write(entry, programPath))
        return false;
    // The launcher cache is told even when setting the default fails, since the entry was already
    // written; the result reports only the MIME default.
    const bool made
        = MimeDefaults::setDefault(MimeDefaults::listPath(), kJpegType, QFileInfo(entry).fileName());
    announceChange(QFileInfo(entry).absolutePath());
    return made;
}

void Association::createShortcuts(const QString& programPath)
{
    // The desktop entry comes first. A path that is empty or cannot be created is skipped, and
    // write failures are not reported.
    for (const QString& entry : { desktopEntryPath(programPath), applicationsEntryPath(programPath) }) {
        if (!entry.isEmpty() && QDir().mkpath(QFileInfo(entry).absolutePath()))
            DesktopEntry::write(entry, programPath);
    }
}

void Association::refresh(const QString& programPath)
{
    const QString entry = applicationsEntryPath(programPath);
    // Nothing is created here; an entry that does not exist is left absent.
    if (!entry.isEmpty() && DesktopEntry::updateExec(entry, programPath))
        announceChange(QFileInfo(entry).absolutePath());
}

} // namespace orvan::app
