/*
 * Runs start-up in a fixed order: screen check, the one-time FirstRun flag, argument parsing,
 * splash, main frame, then either a single picture or a start folder, shortcuts, stored frame
 * state, the standard-viewer question and the launcher refresh. The FirstRun flag is cleared
 * before anything later can fail. The frame's state is only filled after the frame exists. When
 * the screen check fails, nothing is written and no frame is made.
 */
#include "app/application.h"

#include "app/association.h"
#include "app/main_frame.h"
#include "app/paint_before_asking.h"
#include "app/registry_key.h"
#include "app/splash_window.h"
#include "app/start_arguments.h"
#include "app/user_messages.h"
#include "resources/artwork.h"
#include "resources/strings.h"
#include "ui/common/tree_pane.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace orvan::app {

namespace {

// Compared with the primary screen's whole geometry; both bounds are inclusive, so 640 x 480
// passes and 640 x 479 fails.
constexpr int kMinimumWidth = 640;
constexpr int kMinimumHeight = 480;

QString name(const char* text)
{
    return QString::fromLatin1(text);
}

constexpr int kSplashBitmap = 167;

} // namespace

bool COrvanApp::screenLargeEnough(const QSize& screen)
{
    return screen.width() >= kMinimumWidth && screen.height() >= kMinimumHeight;
}

COrvanApp::COrvanApp() = default;

COrvanApp::~COrvanApp() = default;

void COrvanApp::showSplash()
{
    // A null bitmap skips the splash quietly, so splashShown_ stays false even when the arguments
    // asked for it.
    const QPixmap picture = resources::bitmap(kSplashBitmap);
    if (picture.isNull())
        return;
    splash_ = std::make_unique<CSplashWnd>(picture);
    splash_->show();
    splashShown_ = true;
}

void COrvanApp::hideSplash()
{
    // Safe to call when no splash was made; the closed window stays owned by splash_ until the
    // application object goes.
    if (splash_)
        splash_->close();
}

bool COrvanApp::initInstance(const QStringList& arguments)
{
    // A missing primary screen fails the same way as a small one, with a parentless error box,
    // before the settings key is opened.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !screenLargeEnough(screen->geometry().size())) {
        UserMessages::showError(nullptr, QString::fromUtf8(resources::text(32777)));
        return false;
    }

    RegistryKey key;
    // The default of 1 makes a key without a FirstRun value count as a first run.
    key.open();
    // Written before anything else can fail, so the shortcuts are tried at most once.
    const bool firstRun = key.readNumber(name("FirstRun"), 1) == 1;
    key.writeNumber(name("FirstRun"), 0);

    const StartArguments start = StartArguments::parse(arguments);
    if (start.showSplash)
        showSplash();

    // Made after the splash is shown, and its stored placement applied before show(), so it
    // appears where it was.
    frame_ = std::make_unique<CMainFrame>();
    frame_->setWindowTitle(QStringLiteral(" Orvan-Up"));
    frame_->applyStoredPlacement();
    frame_->show();

    // The target is resolved against the current folder. Only an existing regular file counts as a
    // picture; a folder or missing path goes to openStartFolder instead.
    const QString target = start.target(QDir::currentPath());
    const bool pictureGiven = !target.isEmpty() && QFileInfo(target).isFile();
    if (pictureGiven)
        frame_->showSinglePicture(target);

    const QString programPath = QCoreApplication::applicationFilePath();
    // An empty program path skips the shortcuts but still uses up the first run.
    if (firstRun && !programPath.isEmpty())
        Association::createShortcuts(programPath);

    ui::FrameState& state = frame_->mutableState();
    state.lastUsedFolder = key.readString(name("LastUsedFolder"));
    state.settings.fullPageMode = key.readNumber(name("FullPageMode"), 0) != 0;
    // Through the frame, so the tree button and the insets follow the flag.
    frame_->showTree();
    // Reset on every start, whatever the previous run left.
    state.includeSubfolders = false;

    if (!pictureGiven) {
        state.pictures.clear();
        frame_->raise();
        frame_->activateWindow();
        // A folder named on the command line takes the place of the last used one.
        openStartFolder(target.isEmpty() ? state.lastUsedFolder : target);
    }

    hideSplash();

    // A missing StandardViewer value counts as 0. Association::run stores 1 before asking, so
    // later starts skip the question whatever the answer. An injected question takes the place of
    // the message box, even in a non-interactive session.
    if (key.readNumber(name("StandardViewer"), 0) == 0 && (defaultProgramQuestion_ || UserMessages::interactive())) {
        // The picture or folder stands drawn behind the question, not a blank window.
        paintBeforeAsking(*frame_);
        Association::run(programPath, [this] {
            return defaultProgramQuestion_ ? defaultProgramQuestion_(frame_.get()) : Association::askUser(frame_.get());
        });
    }
    if (!programPath.isEmpty())
        Association::refresh(programPath);
    return true;
}

// Tree selection is marked as ignored while the tree is rebuilt and selected, and that mark is
// cleared again at the end. An empty folder only sets the notice flag and moves focus. Example:
// last used /a, target /b gives currentIndex 0.
void COrvanApp::openStartFolder(const QString& folder)
{
    ui::FrameState& state = frame_->mutableState();
    state.ignoreTreeSelection = true;
    // The remembered picture index belongs to the last used folder only.
    if (folder != state.lastUsedFolder)
        state.currentIndex = 0;
    if (!folder.isEmpty()) {
        frame_->views().tree->rebuildAndSelect(folder);
        frame_->openFolder(folder, false);
    }
    state.startNoticeOn = true;
    frame_->views().tree->takeFocus();
    state.ignoreTreeSelection = false;
}

} // namespace orvan::app
