/*
 * Drives a real CMainFrame through its commands, key events and posted events, and checks its
 * state, its action flags and what it stores in the settings. The fixture points the config and
 * data folders into one temporary directory, builds the frame on first use and makes picture
 * folders of empty files on demand. Resetting frame_ destroys the frame, which writes its
 * settings, so a later frame() call builds a fresh frame that reads them back; the restart checks
 * rely on this. mutableState is used only to force conditions such as a running upload or an index
 * out of range.
 */
#include "app/command_ids.h"
#include "app/main_frame.h"
#include "app/registry_key.h"
#include "app/window_placement.h"
#include "resources/strings.h"
#include "ui/html/c_html_ctrl.h"
#include "ui/html/html_dialog.h"
#include "upload/worker_event.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

using orvan::app::CMainFrame;
using orvan::app::RegistryKey;
using orvan::app::WindowPlacement;
using namespace orvan::ui;

// A frame over a temporary settings folder, data folder and picture folder.
class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        // Both variables are set before any frame exists, so the frame built later finds its
        // settings and data under root_.
        qputenv("ORVAN_CONFIG_DIR", root_.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("ORVAN_DATA_DIR", root_.filePath(QStringLiteral("data")).toLocal8Bit());
    }
    void TearDown() override
    {
        // The frame goes first because destroying it writes settings; with the variables still
        // set, those writes land in root_, which is removed after this.
        frame_.reset();
        qunsetenv("ORVAN_CONFIG_DIR");
        qunsetenv("ORVAN_DATA_DIR");
    }

    // Makes a folder named after the count, holding that many empty files IMG_0.JPG, IMG_1.JPG and
    // so on; a count of 0 gives an empty folder, and a second call with the same count reuses the
    // folder.
    QString folderWith(int pictures)
    {
        const QString folder = root_.filePath(QStringLiteral("Bilder%1").arg(pictures));
        QDir().mkpath(folder);
        for (int i = 0; i < pictures; ++i) {
            QFile file(QDir(folder).filePath(QStringLiteral("IMG_%1.JPG").arg(i)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        return folder;
    }

    CMainFrame& frame()
    {
        // Built on first use only, so a test can set variables or registry values beforehand and,
        // after frame_.reset(), get a new frame that starts from the stored settings.
        if (!frame_) {
            frame_ = std::make_unique<CMainFrame>();
            frame_->resize(1000, 700);
            frame_->show();
        }
        return *frame_;
    }

    // action(command) is dereferenced unchecked, so the command must have an action in the frame.
    bool enabled(int command) { return frame().action(command)->isEnabled(); }

    static QByteArray storedPlacement()
    {
        // Gives the placement bytes exactly as saved, or an empty array when the value is missing
        // or its length is not WindowPlacement::kSize, because readBinary then returns false.
        RegistryKey key(QString::fromLatin1(RegistryKey::kOrvanKey));
        unsigned char bytes[WindowPlacement::kSize] = {};
        if (!key.readBinary(QStringLiteral("WindowPlacement"), bytes, WindowPlacement::kSize))
            return {};
        return QByteArray(reinterpret_cast<const char*>(bytes), WindowPlacement::kSize);
    }

    QTemporaryDir root_;
    std::unique_ptr<CMainFrame> frame_;
};

// Each mode switch is checked for the mode stored in the state and the heading height it sets:
// Exif and Display share one height, Overview has its own, and the other three share a third.
TEST_F(MainFrameTest, ViewModesSetTheHeadingRowAndClosePanels)
{
    frame().showTree();
    frame().openFolder(folderWith(3), false);
    EXPECT_EQ(frame().state().viewMode, kModeDisplay);
    const struct {
        int mode;
        int heading;
    } cases[] = { { kModeExif, 106 }, { kModeDisplay, 106 }, { kModeOverview, 25 }, { kModeSettings, 94 },
        { kModeStart, 94 }, { kModeTransfer, 94 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        frame().setViewMode(c.mode);
        EXPECT_EQ(frame().state().viewMode, c.mode);
        EXPECT_EQ(frame().headingRowHeight(), c.heading);
    }

    // With three pictures the valid indexes are 0 to 2, so an index of 7 is expected to go to 0
    // and not to the last index 2.
    frame().mutableState().redEyeShown = true;
    frame().mutableState().magnifierOn = true;
    frame().mutableState().currentIndex = 7;
    // Switching back to display is what must clear the red-eye and magnifier flags and bring the
    // index back into range.
    frame().setViewMode(kModeDisplay);
    EXPECT_FALSE(frame().state().redEyeShown);
    EXPECT_FALSE(frame().state().magnifierOn);
    EXPECT_EQ(frame().state().currentIndex, 0); // beyond the last picture
}

TEST_F(MainFrameTest, PanelCommandsReturnToTheModeTheyCameFrom)
{
    frame().openFolder(folderWith(3), false);
    // Each panel command toggles: the first press leaves display mode and checks its action, the
    // second returns to display and unchecks it, so each pass starts from display again.
    for (int command : { orvan::app::kCmdInformation, orvan::app::kCmdSettings, orvan::app::kCmdExif,
             orvan::app::kCmdRedEye }) {
        SCOPED_TRACE(command);
        frame().command(command);
        EXPECT_NE(frame().state().viewMode, kModeDisplay);
        EXPECT_TRUE(frame().action(command)->isChecked());
        frame().command(command);
        EXPECT_EQ(frame().state().viewMode, kModeDisplay);
        EXPECT_FALSE(frame().action(command)->isChecked());
    }
    // Overview toggles the same way; only the mode is checked for it.
    frame().command(orvan::app::kCmdOverview);
    EXPECT_EQ(frame().state().viewMode, kModeOverview);
    frame().command(orvan::app::kCmdOverview);
    EXPECT_EQ(frame().state().viewMode, kModeDisplay);
}

TEST_F(MainFrameTest, FullScreenRoundTripKeepsTheTreeAsItWas)
{
    frame().openFolder(folderWith(3), false);
    for (bool treeShown : { true, false }) {
        SCOPED_TRACE(treeShown);
        // The tree state is set before each round trip, so full screen is checked once with the
        // tree shown and once with it hidden.
        treeShown ? frame().showTree() : frame().hideTree();
        const int treeWidth = frame().treeColumnWidth();
        EXPECT_EQ(treeWidth > 0, treeShown);

        // Full screen hides the tree column, the heading row and the toolbar and sets the insets 7
        // and 4, whatever the tree state was.
        frame().toggleFullScreen();
        EXPECT_TRUE(frame().state().fullScreen);
        EXPECT_EQ(frame().treeColumnWidth(), 0);
        EXPECT_EQ(frame().headingRowHeight(), 0);
        EXPECT_EQ(frame().state().insets.right, 7);
        EXPECT_EQ(frame().state().insets.bottom, 4);
        EXPECT_FALSE(frame().toolBar()->isVisible());
        EXPECT_TRUE(frame().action(orvan::app::kCmdFullScreen)->isChecked());

        // Escape, sent as a real key event, must restore the tree exactly: the same treeShown, the
        // same column width, and a right inset of 2 with the tree or 7 without it.
        QTest::keyClick(&frame(), Qt::Key_Escape);
        EXPECT_FALSE(frame().state().fullScreen);
        EXPECT_EQ(frame().state().treeShown, treeShown);
        EXPECT_EQ(frame().treeColumnWidth(), treeWidth);
        EXPECT_EQ(frame().state().insets.right, treeShown ? 2 : 7);
        EXPECT_TRUE(frame().toolBar()->isVisible());
    }
}

TEST_F(MainFrameTest, TreeButtonShowsWhetherTheTreeIsThere)
{
    frame().openFolder(folderWith(2), false);
    frame().showTree();
    // Each tree command toggles treeShown and switches the toolbar image to 4 when the tree is
    // hidden and to 5 when it is shown.
    frame().command(orvan::app::kCmdTree);
    EXPECT_FALSE(frame().state().treeShown);
    EXPECT_EQ(frame().toolImage(orvan::app::kCmdTree), 4);
    frame().command(orvan::app::kCmdTree);
    EXPECT_TRUE(frame().state().treeShown);
    EXPECT_EQ(frame().toolImage(orvan::app::kCmdTree), 5);
    // Not in full screen.
    frame().enterFullScreen();
    // In full screen the command must change nothing, neither the tree nor full screen.
    frame().command(orvan::app::kCmdTree);
    EXPECT_TRUE(frame().state().treeShown);
    EXPECT_TRUE(frame().state().fullScreen);
}

TEST_F(MainFrameTest, FolderWithoutPicturesBringsTheWindowOutOfFullScreen)
{
    frame().openFolder(folderWith(2), false);
    frame().enterFullScreen();
    ASSERT_TRUE(frame().isFullScreen());
    // An empty folder must clear both the state flag and the real window state, seen through
    // isFullScreen, and end in start mode with the toolbar back.
    frame().openFolder(folderWith(0), false);
    EXPECT_FALSE(frame().state().fullScreen);
    EXPECT_FALSE(frame().isFullScreen());
    EXPECT_TRUE(frame().toolBar()->isVisible());
    EXPECT_EQ(frame().state().viewMode, kModeStart);
}

TEST_F(MainFrameTest, FullScreenNeedsPicturesAndIsRefusedInTheExifPanel)
{
    frame().openFolder(folderWith(0), false);
    // With no pictures the toggle is refused and the frame stays in start mode.
    frame().toggleFullScreen();
    EXPECT_FALSE(frame().state().fullScreen);
    EXPECT_EQ(frame().state().viewMode, kModeStart);

    frame().openFolder(folderWith(2), false);
    frame().setViewMode(kModeExif);
    // Full screen is also refused while the Exif panel is open, even when there are pictures.
    frame().enterFullScreen();
    EXPECT_FALSE(frame().state().fullScreen);
}

TEST_F(MainFrameTest, OnePictureDisablesSteppingAndTheSlideShow)
{
    // With a single picture there is nothing to step to; calling startSlideShow directly is
    // refused as well, not only its action.
    frame().openFolder(folderWith(1), false);
    EXPECT_FALSE(enabled(orvan::app::kCmdNext));
    EXPECT_FALSE(enabled(orvan::app::kCmdPrevious));
    EXPECT_FALSE(enabled(orvan::app::kCmdStartSlideShow));
    frame().startSlideShow();
    EXPECT_FALSE(frame().state().slideShowRunning);

    // A folder with two pictures enables the commands again, so the flags are worked out anew on
    // each open.
    frame().openFolder(folderWith(2), false);
    EXPECT_TRUE(enabled(orvan::app::kCmdNext));
    EXPECT_TRUE(enabled(orvan::app::kCmdStartSlideShow));
}

TEST_F(MainFrameTest, SlideShowRunsInFullScreenIgnoresF11AndStopsWhenThePicturesGo)
{
    // Written before frame() builds the frame on the next lines, so the slide show takes its delay
    // of 1 from the settings.
    RegistryKey(QString::fromLatin1(RegistryKey::kOrvanKey)).writeNumber(QStringLiteral("AutoShowDelay"), 1);
    const QString folder = folderWith(2);
    frame().openFolder(folder, false);
    // Starting the show also enters full screen and swaps which of the start and stop actions is
    // visible.
    frame().command(orvan::app::kCmdStartSlideShow);
    ASSERT_TRUE(frame().state().slideShowRunning);
    EXPECT_TRUE(frame().state().fullScreen);
    EXPECT_FALSE(frame().action(orvan::app::kCmdStartSlideShow)->isVisible());
    EXPECT_TRUE(frame().action(orvan::app::kCmdStopSlideShow)->isVisible());

    // The full-screen command, F11 in the test name, is ignored while the show runs.
    frame().command(orvan::app::kCmdFullScreen);
    EXPECT_TRUE(frame().state().fullScreen);

    // The timer steps through the pictures.
    const int before = frame().state().currentIndex;
    // The wait lets the timer fire at least once; with two pictures any step moves the index away
    // from where it started.
    QTest::qWait(1300);
    EXPECT_NE(frame().state().currentIndex, before);

    // One picture left (another program deleted it): the next tick stops the show.
    QFile::remove(frame().state().pictures.at(1));
    frame().mutableState().pictures.removeLast();
    QTest::qWait(1300);
    EXPECT_FALSE(frame().state().slideShowRunning);
    EXPECT_FALSE(frame().state().fullScreen);
    EXPECT_TRUE(frame().action(orvan::app::kCmdStartSlideShow)->isVisible());
    EXPECT_FALSE(frame().action(orvan::app::kCmdStopSlideShow)->isVisible());
}

TEST_F(MainFrameTest, KeysStepThroughThePictures)
{
    frame().openFolder(folderWith(4), false);
    const struct {
        Qt::Key key;
        int index;
    } cases[] = { { Qt::Key_Space, 1 }, { Qt::Key_Space, 2 }, { Qt::Key_Backspace, 1 }, { Qt::Key_X, 2 },
        { Qt::Key_Control, 2 }, { Qt::Key_Alt, 2 }, { Qt::Key_F4, 2 }, { Qt::Key_Escape, 2 } };
    // Starting at 0 in a folder of four, Space steps to 1 and 2, Backspace back to 1 and X forward
    // to 2; the modifier keys, F4 and Escape outside full screen leave it at 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        frame().keyDown(c.key, Qt::NoModifier);
        EXPECT_EQ(frame().state().currentIndex, c.index);
    }
    // In full screen the arrow and page keys step the picture too, back or forth.
    frame().enterFullScreen();
    // From index 2, PageDown is expected to give 1, Left 0 and Right 1.
    frame().keyDown(Qt::Key_PageDown, Qt::NoModifier);
    EXPECT_EQ(frame().state().currentIndex, 1);
    frame().keyDown(Qt::Key_Left, Qt::NoModifier);
    EXPECT_EQ(frame().state().currentIndex, 0);
    frame().keyDown(Qt::Key_Right, Qt::NoModifier);
    EXPECT_EQ(frame().state().currentIndex, 1);
    frame().keyDown(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(frame().state().fullScreen);
}

TEST_F(MainFrameTest, OpeningAFolderSortsAndAnEmptyOneGoesBackToTheStart)
{
    // The three pictures come back sorted by name with IMG_0.JPG first, each with its own entry in
    // pictureTexts.
    frame().openFolder(folderWith(3), false);
    EXPECT_EQ(frame().state().count(), 3);
    EXPECT_TRUE(frame().state().pictures.first().endsWith(QStringLiteral("IMG_0.JPG")));
    EXPECT_EQ(frame().state().pictureTexts.size(), 3);

    frame().hideTree();
    // A folder that does not exist counts as empty: the frame returns to start mode and shows the
    // tree again, although it was hidden just before.
    frame().openFolder(root_.filePath(QStringLiteral("missing")), false);
    EXPECT_FALSE(frame().state().hasPictures());
    EXPECT_EQ(frame().state().viewMode, kModeStart);
    EXPECT_TRUE(frame().state().treeShown);

    // With fullPageMode set, a folder with pictures opens in overview instead of display.
    frame().mutableState().settings.fullPageMode = true;
    frame().openFolder(folderWith(2), false);
    EXPECT_EQ(frame().state().viewMode, kModeOverview);
}

TEST_F(MainFrameTest, PlacementIsSavedExceptInFullScreen)
{
    frame().openFolder(folderWith(2), false);
    // The placement is saved explicitly and read back raw; the 900 by 640 size must survive
    // decoding.
    frame().setGeometry(50, 60, 900, 640);
    ASSERT_TRUE(frame().saveSettings());
    const QByteArray windowed = storedPlacement();
    ASSERT_EQ(windowed.size(), WindowPlacement::kSize);
    const auto placement = WindowPlacement::fromBytes(
        reinterpret_cast<const unsigned char*>(windowed.constData()), WindowPlacement::kSize);
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->normal.size(), QSize(900, 640));

    // The full-screen geometry must not reach the settings: destroying the frame saves, yet the
    // stored bytes stay equal to the windowed ones.
    frame().enterFullScreen();
    frame().setGeometry(0, 0, 1200, 900);
    frame_.reset(); // the frame saves as it goes
    EXPECT_EQ(storedPlacement(), windowed);

    // The next frame comes up where the first one was.
    CMainFrame second;
    EXPECT_EQ(second.geometry().size(), QSize(900, 640));
}

TEST_F(MainFrameTest, ListFileThatCannotBeWrittenIsReported)
{
    // A plain file named blocker sits where a folder is needed, so the data folder blocker/sub
    // cannot be created.
    QFile blocker(root_.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Set before frame() creates the frame and replacing the fixture's data folder for this test
    // only; TearDown unsets it.
    qputenv("ORVAN_DATA_DIR", root_.filePath(QStringLiteral("blocker/sub")).toLocal8Bit());
    EXPECT_FALSE(frame().saveSettings());
}

TEST_F(MainFrameTest, ListFileMessageNamesThePathAsItIs)
{
    // The expected text comes from the shell's string table; when that text is missing, the test
    // is skipped, not failed.
    if (orvan::resources::text(33013).empty())
        GTEST_SKIP() << "string table without the shell's texts";
    // A "%s" or "%1" inside the path stays as it is.
    EXPECT_EQ(orvan::app::FrameTransferList::saveFailedMessage(QStringLiteral("/x/%s %1/Orvan.db")),
        QString::fromUtf8(
            "Die Datenbank für die Transferliste \"/x/%s %1/Orvan.db\" konnte nicht aktualisiert "
            "werden.\nÜberprüfen Sie die Rechte zum Erstellen/Ändern dieser Datei auf diesem Laufwerk."));
}

TEST_F(MainFrameTest, TransferListCommandsActOnTheCurrentPictureAndSurviveARestart)
{
    using namespace orvan::app;
    // With nothing on the list, only adding the current picture is offered and both remove
    // commands are disabled.
    frame().openFolder(folderWith(3), false);
    const QString first = frame().state().pictures.at(0);
    EXPECT_TRUE(enabled(kCmdAddToTransfer));
    EXPECT_FALSE(enabled(kCmdRemoveFromTransfer));
    EXPECT_FALSE(enabled(kCmdRemoveAllFromTransfer));

    // Once the current picture is on the list, its add command turns off and remove turns on,
    // while add-all stays on because two pictures are still not listed.
    frame().command(kCmdAddToTransfer);
    EXPECT_TRUE(frame().isOnTransferList(first));
    EXPECT_FALSE(enabled(kCmdAddToTransfer));
    EXPECT_TRUE(enabled(kCmdRemoveFromTransfer));
    EXPECT_TRUE(enabled(kCmdAddAllToTransfer));

    // A panel over the picture: the current picture is not offered.
    frame().command(kCmdExif);
    EXPECT_FALSE(enabled(kCmdRemoveFromTransfer));
    // The second Exif command closes the panel, so the commands after it act in display mode
    // again.
    frame().command(kCmdExif);

    // Adding all brings the list to three, after which add-all has nothing left to add.
    frame().command(kCmdAddAllToTransfer);
    EXPECT_EQ(frame().transferList().size(), 3);
    EXPECT_FALSE(enabled(kCmdAddAllToTransfer));

    // Destroying the frame writes the album to FTPUploadFolder; the next frame() call builds a new
    // frame that reloads the three entries and the album.
    frame().transferList().setAlbumFolder("album-3");
    frame_.reset();
    EXPECT_EQ(RegistryKey(QString::fromLatin1(RegistryKey::kOrvanKey))
                  .readString(QStringLiteral("FTPUploadFolder")),
        QStringLiteral("album-3"));
    EXPECT_EQ(frame().transferList().size(), 3);
    EXPECT_TRUE(frame().isOnTransferList(first));
    EXPECT_EQ(frame().transferList().albumFolder(), "album-3");

    // Removing all empties the list; the destruction that follows writes the album value checked
    // below.
    frame().command(kCmdRemoveAllFromTransfer);
    EXPECT_TRUE(frame().transferList().empty());
    frame_.reset();
    // No album survives an empty list.
    EXPECT_EQ(RegistryKey(QString::fromLatin1(RegistryKey::kOrvanKey))
                  .readString(QStringLiteral("FTPUploadFolder")),
        QString());
}

TEST_F(MainFrameTest, ClosingIsRefusedWhileAnUploadRuns)
{
    // uploadRunning is forced through mutableState; a close event sent while it is set must come
    // back ignored, and a second one is accepted once it is cleared.
    frame().mutableState().uploadRunning = true;
    QCloseEvent refused;
    QApplication::sendEvent(&frame(), &refused);
    EXPECT_FALSE(refused.isAccepted());
    frame().mutableState().uploadRunning = false;
    QCloseEvent allowed;
    QApplication::sendEvent(&frame(), &allowed);
    EXPECT_TRUE(allowed.isAccepted());
}

TEST_F(MainFrameTest, WorkerMessagesOpenAndCloseThePageWindow)
{
    using orvan::upload::WorkerEvent;
    using orvan::upload::WorkerMessage;
    // Counts the frame's HtmlDialog children, which is how the test sees whether a page window
    // exists.
    auto pageWindows = [&] { return frame().findChildren<orvan::ui::HtmlDialog*>().size(); };
    const QString signIn = QStringLiteral("http://127.0.0.1:1/anmelden.html");
    const QString sending = QStringLiteral("http://127.0.0.1:1/senden.html");
    // Both show messages are posted before either is handled, so one processEvents call delivers
    // them in order; the frame must reuse its single page window and end on the second address.
    QApplication::postEvent(&frame(), new WorkerEvent(WorkerMessage::ShowProgressDialog, signIn));
    QApplication::postEvent(&frame(), new WorkerEvent(WorkerMessage::ShowProgressDialog, sending));
    QApplication::processEvents();
    ASSERT_EQ(pageWindows(), 1);
    ASSERT_NE(frame().pageWindow(), nullptr);
    EXPECT_EQ(frame().pageWindow()->html().address().toString(), sending);
    EXPECT_FALSE(frame().pageWindow()->isModal());
    // The close message carries no address; once it is handled, no HtmlDialog child remains and
    // pageWindow() returns null.
    QApplication::postEvent(&frame(), new WorkerEvent(WorkerMessage::CloseProgressDialog, QString()));
    QApplication::processEvents();
    EXPECT_EQ(pageWindows(), 0);
    EXPECT_EQ(frame().pageWindow(), nullptr);
}

} // namespace
