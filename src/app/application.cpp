#include "app/application.h"

#include "app/main_frame.h"
#include "app/registry_key.h"
#include "app/start_arguments.h"
#include "resources/strings.h"
#include "ui/tree_pane.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace orvan::app {

namespace {

constexpr int kMinimumWidth = 640;
constexpr int kMinimumHeight = 480;

QString name(const char* text)
{
    return QString::fromLatin1(text);
}

bool screenLargeEnough()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QSize size = screen->geometry().size();
    return size.width() >= kMinimumWidth && size.height() >= kMinimumHeight;
}

} // namespace

COrvanApp::COrvanApp() = default;
COrvanApp::~COrvanApp() = default;

bool COrvanApp::initInstance(const QStringList& arguments)
{
    if (!screenLargeEnough()) {
        QMessageBox::warning(nullptr, QString(), QString::fromUtf8(resources::text(32777)));
        return false;
    }

    RegistryKey key;
    key.open();
    key.readNumber(name("FirstRun"), 1);
    key.writeNumber(name("FirstRun"), 0);

    const StartArguments start = StartArguments::parse(arguments);

    frame_ = std::make_unique<CMainFrame>();
    frame_->setWindowTitle(QStringLiteral(" Orvan-Up"));
    frame_->applyStoredPlacement();

    const QString target = start.target(QDir::currentPath());
    const bool pictureGiven = !target.isEmpty() && QFileInfo(target).isFile();
    if (pictureGiven)
        frame_->showSinglePicture(target);

    ui::FrameState& state = frame_->mutableState();
    state.lastUsedFolder = key.readString(name("LastUsedFolder"));
    state.settings.fullPageMode = key.readNumber(name("FullPageMode"), 0) != 0;
    state.treeShown = true;
    state.includeSubfolders = false;

    frame_->show();
    if (!pictureGiven) {
        // A folder on the command line takes the place of the last used one.
        const QString folder = target.isEmpty() ? state.lastUsedFolder : target;
        state.pictures.clear();
        frame_->raise();
        frame_->activateWindow();
        if (!folder.isEmpty()) {
            state.ignoreTreeSelection = true;
            frame_->views().tree->rebuildAndSelect(folder);
            frame_->openFolder(folder, false);
            state.ignoreTreeSelection = false;
        }
        state.startNoticeOn = true;
        frame_->views().tree->takeFocus();
    }
    return true;
}

} // namespace orvan::app
