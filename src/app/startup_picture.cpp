/*
 * Predicts which picture start-up will show first, so its decoding can begin before the main
 * window exists. expectedFirstPicture makes the same choice start-up makes.
 * startDecodingFirstPicture hands that path to startup_decode, with display settings built from
 * the stored settings and the primary screen size.
 */
#include "app/startup_picture.h"

#include "app/frame_settings_store.h"
#include "app/registry_key.h"
#include "app/start_arguments.h"
#include "operations/folder_scan.h"
#include "picture/startup_decode.h"
#include "ui/common/frame_state.h"
#include "ui/common/locale_date.h"
#include "ui/view/display_decode.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace orvan::app {

namespace {

QSize primaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen an invalid QSize is used.
    return screen ? screen->size() : QSize();
}

// The settings as the frame will load them, with the remembered picture index.
ui::FrameState storedState(RegistryKey& key)
{
    ui::FrameState state;
    // Loads the settings and the remembered index the same way the frame loads them at start-up.
    FrameSettingsStore::load(key, state.settings, state.currentIndex, primaryScreenSize().width());
    return state;
}

} // namespace

QString expectedFirstPicture(const QStringList& arguments)
{
    // The same choice as start-up makes: a picture given, else the folder given, else the last one.
    const QString target = StartArguments::parse(arguments).target(QDir::currentPath());
    if (!target.isEmpty() && QFileInfo(target).isFile())
        return target;
    RegistryKey key;
    // No prediction when the key cannot be opened or a non-zero FullPageMode is stored.
    if (!key.open() || key.readNumber(QStringLiteral("FullPageMode"), 0) != 0)
        return {};
    const QString lastUsed = key.readString(QStringLiteral("LastUsedFolder"));
    const QString folder = target.isEmpty() ? lastUsed : target;
    if (folder.isEmpty())
        return {};
    const QStringList pictures = operations::FolderScan::pictures(folder);
    // The remembered index applies only to the last used folder; a folder given on the command
    // line starts at its first picture. An index out of range, such as 12 with 5 pictures, falls
    // back to 0.
    int index = folder == lastUsed ? storedState(key).currentIndex : 0;
    if (index < 0 || index >= pictures.size())
        index = 0;
    return pictures.isEmpty() ? QString() : pictures.at(index);
}

void startDecodingFirstPicture(const QStringList& arguments)
{
    const QString picture = expectedFirstPicture(arguments);
    if (picture.isEmpty())
        return;
    RegistryKey key;
    // The result of open is not checked: a closed key makes storedState use default settings.
    key.open();
    picture::startup_decode::start(picture.toStdString(),
        ui::displayDecodeSettings(storedState(key), primaryScreenSize()), ui::localeLongDate());
}

} // namespace orvan::app
