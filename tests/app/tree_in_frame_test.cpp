/*
 * Exercises the folder tree inside a shown CMainFrame: selecting a folder, stepping through
 * pictures with arrow keys on the tree, renaming through the rename panel, deleting through the
 * toolbar command and getting the last folder back after a restart. Each test gets fresh config
 * and picture folders with three small files, a.jpg, b.jpg and c.jpg, and a frame that is shown
 * and exposed before the test body runs. The QApplication is created once for the suite if none
 * exists yet and is released when the suite ends.
 */
#include "app/command_ids.h"
#include "app/main_frame.h"
#include "app/registry_key.h"
#include "ui/panels/rename/rename_panel.h"
#include "ui/tree/selection_view.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using orvan::app::CMainFrame;
using orvan::app::RegistryKey;
using orvan::ui::CSelectionView;

// The folder tree inside the real main window (offscreen): what a user meets.
class TreeInFrameTest : public ::testing::Test {
protected:
    // argc and argv are static because QApplication keeps references to them for as long as it
    // lives.
    static void SetUpTestSuite()
    {
        if (!QCoreApplication::instance())
            s_app = std::make_unique<QApplication>(s_argc, s_argv);
    }
    static void TearDownTestSuite() { s_app.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(config.isValid() && pictures.isValid());
        qputenv("ORVAN_CONFIG_DIR", QFile::encodeName(config.path()));
        // Config and data share one folder, so settings and data both go into this test's
        // temporary directory.
        qputenv("ORVAN_DATA_DIR", QFile::encodeName(config.path()));
        for (const char* name : { "a.jpg", "b.jpg", "c.jpg" }) {
            QFile file(pictures.filePath(QString::fromUtf8(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("picture");
        }
        frame = std::make_unique<CMainFrame>();
        frame->resize(800, 600);
        frame->show();
        // The window must be exposed before keys and clicks are sent to it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }
    void TearDown() override
    {
        frame.reset();
        qunsetenv("ORVAN_CONFIG_DIR");
        qunsetenv("ORVAN_DATA_DIR");
    }

    // Null when the tree widget is not a CSelectionView; the first test asserts that it is one.
    CSelectionView* tree() const { return qobject_cast<CSelectionView*>(frame->views().treeWidget); }

    QTemporaryDir config;
    QTemporaryDir pictures;
    std::unique_ptr<CMainFrame> frame;

private:
    static inline int s_argc = 1;
    static inline char s_name[] = "tree_in_frame_test";
    static inline char* s_argv[] = { s_name, nullptr };
    static inline std::unique_ptr<QApplication> s_app;
};

TEST_F(TreeInFrameTest, ArrowKeysInTheTreeMoveThroughThePictures)
{
    ASSERT_NE(tree(), nullptr);
    tree()->selectFolder(pictures.path());
    ASSERT_EQ(frame->state().count(), 3);
    ASSERT_EQ(frame->state().currentIndex, 0);
    // The selected item is kept to check that the keys step through the pictures without moving
    // the tree's own selection.
    QTreeWidgetItem* selected = tree()->currentItem();

    tree()->setFocus();
    // Right steps forward to 1, Up forward again to 2, and Down back to 1.
    QTest::keyClick(tree(), Qt::Key_Right);
    EXPECT_EQ(frame->state().currentIndex, 1);
    QTest::keyClick(tree(), Qt::Key_Up);
    EXPECT_EQ(frame->state().currentIndex, 2);
    QTest::keyClick(tree(), Qt::Key_Down);
    EXPECT_EQ(frame->state().currentIndex, 1);
    EXPECT_EQ(tree()->currentItem(), selected);
    EXPECT_EQ(tree()->selectedFolder(), pictures.path());
}

// The rename panel in the real picture view: the picture gets its new name and stays current.
TEST_F(TreeInFrameTest, RenamePanelRenamesThroughTheWindow)
{
    tree()->selectFolder(pictures.path());
    // Index 1 of the sorted list is b.jpg, the file the rename must replace.
    frame->showPictureAt(1);
    frame->command(orvan::app::kCmdRename);
    ASSERT_EQ(frame->state().viewMode, orvan::ui::kModeRename);
    auto* panel = frame->views().pictureWidget->findChild<orvan::ui::RenamePanel*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());

    // Only the base name is typed; the expected Urlaub.jpg shows that the extension is kept.
    panel->newNameField()->setText(QStringLiteral("Urlaub"));
    QTest::mouseClick(panel->renameButton(), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(pictures.filePath("b.jpg")));
    EXPECT_EQ(frame->state().currentPicture(), pictures.filePath("Urlaub.jpg"));
    EXPECT_EQ(frame->state().viewMode, orvan::ui::kModeDisplay);
    EXPECT_FALSE(panel->isVisible());
}

// A refused name typed with Enter: the failure shows, and the typed name stays for correcting.
TEST_F(TreeInFrameTest, FailedRenameByEnterKeepsTheTypedNameAndThePicture)
{
    tree()->selectFolder(pictures.path());
    frame->showPictureAt(1);
    frame->command(orvan::app::kCmdRename);
    auto* panel = frame->views().pictureWidget->findChild<orvan::ui::RenamePanel*>();
    ASSERT_NE(panel, nullptr);
    panel->newNameField()->setText(QStringLiteral("a")); // a.jpg is there already
    // Return submits the name; the Down key after it must neither step the picture nor clear the
    // field, and the panel stays open with b.jpg untouched.
    QTest::keyClick(panel->newNameField(), Qt::Key_Return);
    QTest::keyClick(panel->newNameField(), Qt::Key_Down);
    EXPECT_EQ(panel->newNameField()->text(), QStringLiteral("a"));
    EXPECT_EQ(frame->state().viewMode, orvan::ui::kModeRename);
    EXPECT_EQ(frame->state().currentPicture(), pictures.filePath("b.jpg"));
    EXPECT_TRUE(QFile::exists(pictures.filePath("b.jpg")));
}

// Delete from the toolbar: the frame's command reaches the tree's file commands, which ask first
// and move the picture into the trash.
TEST_F(TreeInFrameTest, DeleteCommandMovesThePictureToTheTrashAfterAsking)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    // XDG_DATA_HOME points at a temporary folder, so the trash lands in data/Trash/files.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    tree()->selectFolder(pictures.path());
    frame->showPictureAt(1);

    QStringList questions;
    // The question is modal and blocks inside command, so the zero-delay timer runs in its event
    // loop, records its text and clicks Yes.
    QTimer::singleShot(0, [&questions] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        questions << box->text();
        box->button(QMessageBox::Yes)->click();
    });
    frame->command(orvan::app::kCmdDelete);
    // Cleared as soon as the delete is done, before the checks.
    qunsetenv("XDG_DATA_HOME");

    // Exactly one question is expected, and the list keeps a.jpg and c.jpg in order.
    EXPECT_EQ(questions.size(), 1);
    EXPECT_FALSE(QFile::exists(pictures.filePath("b.jpg")));
    EXPECT_TRUE(QFile::exists(data.filePath("Trash/files/b.jpg")));
    EXPECT_EQ(
        frame->state().pictures, (QStringList { pictures.filePath("a.jpg"), pictures.filePath("c.jpg") }));
}

// The tree stores the last folder; start-up selects it in the tree and opens it.
TEST_F(TreeInFrameTest, LastFolderComesBackAfterARestart)
{
    tree()->selectFolder(pictures.path());
    // Destroying the frame stores the last folder under LastUsedFolder.
    frame.reset();
    RegistryKey key;
    ASSERT_TRUE(key.open());
    const QString stored = key.readString(QStringLiteral("LastUsedFolder"));
    EXPECT_FALSE(stored.isEmpty());

    frame = std::make_unique<CMainFrame>();
    // ignoreTreeSelection stays set only across the rebuild and the explicit openFolder call and
    // is cleared afterwards.
    frame->mutableState().ignoreTreeSelection = true;
    tree()->rebuildAndSelect(stored);
    frame->openFolder(stored, false);
    frame->mutableState().ignoreTreeSelection = false;
    EXPECT_EQ(tree()->selectedFolder(), pictures.path());
    EXPECT_EQ(frame->state().pictures,
        (QStringList { pictures.filePath("a.jpg"), pictures.filePath("b.jpg"), pictures.filePath("c.jpg") }));
}

} // namespace
