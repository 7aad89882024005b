/*
 * Drives the picture file commands and the rename panel against a real folder fixture and a test
 * frame that holds the listed pictures, the current index and the view mode. Dialogs are scripted:
 * questions take queued yes or no answers, and questions and messages are recorded for the checks.
 * Each test gets its own trash under a temporary XDG data folder, so a deleted file can be found
 * again under Trash/files. The forget callback records each picture the commands let go of, so the
 * tests can see which cached pictures would go stale.
 */
#include "ui/common/picture_file_commands.h"

#include "ui/common/external_editor.h"
#include "ui/common/ui_text.h"
#include "ui/panels/rename/rename_panel.h"
#include "ui/support/folder_fixture.h"
#include "ui/support/scripted_dialogs.h"
#include "ui/support/test_frame.h"
#include "ui/support/widget_test.h"
#include "ui/tree/selection_view.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace orvan::ui {
namespace {

using testing::FolderFixture;
using testing::ScriptedDialogs;
using testing::TestFrame;

class PictureFileCommandsTest : public testing::WidgetTest {
protected:
    void SetUp() override
    {
        // Fails early if either temporary folder could not be made; every path below lives in one
        // of them.
        ASSERT_TRUE(files.root.isValid() && data.isValid());
        // The old value goes back in TearDown; an empty one is treated as unset.
        previousDataHome = qgetenv("XDG_DATA_HOME");
        // A private trash for every test.
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs = scripted.get();
        // The selection view takes ownership of the scripted dialogs, so the raw pointer kept
        // above is usable only while the tree lives.
        tree = std::make_unique<CSelectionView>(
            frame, std::move(scripted), std::vector<TopFolder> { { files.path(), files.path() } }, nullptr);
        commands().setForgetPicture([this](const QString& picture) { forgotten.append(picture); });
    }
    void TearDown() override
    {
        // The tree, and with it the scripted dialogs, is destroyed before the environment is put
        // back.
        tree.reset();
        if (previousDataHome.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", previousDataHome);
    }

    PictureFileCommands& commands() { return tree->fileCommands(); }
    void open(const QString& relative, int index)
    {
        // Lists the folder, then sets the current index directly, so a test can pick which picture
        // the commands act on.
        frame.openFolder(files.path(relative), false);
        frame.mutableState().currentIndex = index;
    }
    QStringList listed() const
    {
        QStringList names;
        for (const QString& path : frame.state().pictures)
            names.append(QFileInfo(path).fileName());
        return names;
    }
    QString trashed(const QString& name) const
    {
        // Where the freedesktop trash under the private data folder keeps the contents of a
        // trashed file.
        return data.filePath(QStringLiteral("Trash/files/") + name);
    }

    FolderFixture files;
    QTemporaryDir data;
    QByteArray previousDataHome;
    TestFrame frame;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<CSelectionView> tree;
    QStringList forgotten;
};

TEST_F(PictureFileCommandsTest, DeleteAsksFirstThenTrashesAndStepsBack)
{
    open(QStringLiteral("Alpha"), 2);
    const QString picture = files.path(QStringLiteral("Alpha/a3.jpg"));

    // A no to the question leaves both the file and the list alone.
    dialogs->yesNo = { false };
    commands().deleteCurrent();
    // The question names the full path of the picture.
    EXPECT_EQ(dialogs->questions, QStringList { uiText(33200, { picture }) });
    EXPECT_EQ(listed(), (QStringList { "a1.jpg", "a2.jpg", "a3.jpg" }));
    EXPECT_TRUE(QFileInfo::exists(picture));

    dialogs->yesNo = { true };
    commands().deleteCurrent();
    EXPECT_FALSE(QFileInfo::exists(picture));
    // The trashed copy is checked by size, which matches the fixture's content bytes.
    EXPECT_EQ(
        QFileInfo(trashed(QStringLiteral("a3.jpg"))).size(), QByteArray("bytes of Alpha/a3.jpg").size());
    EXPECT_EQ(listed(), (QStringList { "a1.jpg", "a2.jpg" }));
    // The last picture went: the one before it becomes current.
    EXPECT_EQ(frame.state().currentIndex, 1);
    // The commands let go of the trashed picture exactly once.
    EXPECT_EQ(forgotten, QStringList { picture });
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(PictureFileCommandsTest, DeletingTheLastPictureShowsTheStartPanelWithTheTree)
{
    open(QStringLiteral("beta"), 0);
    // The tree is hidden first, so the check below shows that removing the last picture brings it
    // back.
    frame.hideTree();
    dialogs->yesNo = { true };
    commands().deleteCurrent();
    EXPECT_EQ(frame.state().count(), 0);
    EXPECT_EQ(frame.state().viewMode, kModeStart);
    EXPECT_TRUE(frame.state().treeShown);
    EXPECT_EQ(QFileInfo(trashed(QStringLiteral("b.jpg"))).size(), QByteArray("bytes of beta/b.jpg").size());
}

// Without a usable trash nothing is deleted unless the user agrees to a deletion for good.
TEST_F(PictureFileCommandsTest, UnavailableTrashAsksBeforeDeletingForGood)
{
    // Puts a plain file named Trash where the trash folder belongs, so nothing can be moved into
    // it. The ../ path only reaches the data folder if both temporary folders share a parent,
    // which the next check confirms.
    ASSERT_TRUE(files.write(
        QStringLiteral("../") + QFileInfo(data.path()).fileName() + QStringLiteral("/Trash"), ""));
    ASSERT_TRUE(QFileInfo(data.filePath(QStringLiteral("Trash"))).isFile());
    open(QStringLiteral("Alpha"), 0);
    const QString picture = files.path(QStringLiteral("Alpha/a1.jpg"));

    // The first answer agrees to the delete; the second refuses deleting for good once the trash
    // has failed.
    dialogs->yesNo = { true, false };
    commands().deleteCurrent();
    ASSERT_EQ(dialogs->questions.size(), 2);
    EXPECT_EQ(dialogs->questions.at(1), uiText(33201, { picture }));
    EXPECT_EQ(files.read(QStringLiteral("Alpha/a1.jpg")), "bytes of Alpha/a1.jpg");
    EXPECT_EQ(listed(), (QStringList { "a1.jpg", "a2.jpg", "a3.jpg" }));

    dialogs->yesNo = { true, true };
    commands().deleteCurrent();
    EXPECT_FALSE(QFileInfo::exists(picture));
    EXPECT_EQ(listed(), (QStringList { "a2.jpg", "a3.jpg" }));
    // With the first picture gone, index 0 now points at what was a2.jpg.
    EXPECT_EQ(frame.state().currentIndex, 0);
}

TEST_F(PictureFileCommandsTest, DropOnTheFolderThePictureLiesInDoesNothing)
{
    open(QStringLiteral("Alpha"), 1);
    for (bool copy : { false, true }) {
        // The folder counts as the picture's own both with and without a trailing slash.
        for (const QString& folder :
            { files.path(QStringLiteral("Alpha")), files.path(QStringLiteral("Alpha/")) }) {
            commands().dropOnFolder(folder, copy);
            EXPECT_EQ(listed(), (QStringList { "a1.jpg", "a2.jpg", "a3.jpg" }));
            EXPECT_EQ(files.read(QStringLiteral("Alpha/a2.jpg")), "bytes of Alpha/a2.jpg");
        }
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_TRUE(forgotten.isEmpty());
    EXPECT_FALSE(tree->isBusy());
}

TEST_F(PictureFileCommandsTest, MoveOntoAnExistingNameFailsAndKeepsBothFiles)
{
    // A different file already holds the name in the target folder.
    ASSERT_TRUE(files.write(QStringLiteral("Zeta/a1.jpg"), "other picture"));
    open(QStringLiteral("Alpha"), 0);
    commands().dropOnFolder(files.path(QStringLiteral("Zeta")), false);
    // Exactly one message, naming the source picture and the target folder, and the move is not
    // carried out.
    EXPECT_EQ(dialogs->messages,
        QStringList { uiText(
            32788, { files.path(QStringLiteral("Alpha/a1.jpg")), files.path(QStringLiteral("Zeta")) }) });
    EXPECT_EQ(files.read(QStringLiteral("Alpha/a1.jpg")), "bytes of Alpha/a1.jpg");
    EXPECT_EQ(files.read(QStringLiteral("Zeta/a1.jpg")), "other picture");
    EXPECT_EQ(listed(), (QStringList { "a1.jpg", "a2.jpg", "a3.jpg" }));
    EXPECT_FALSE(tree->isBusy());
}

TEST_F(PictureFileCommandsTest, MoveTakesThePictureOutOfTheList)
{
    open(QStringLiteral("Alpha"), 1);
    commands().dropOnFolder(files.path(QStringLiteral("Zeta")), false);
    EXPECT_EQ(files.read(QStringLiteral("Zeta/a2.jpg")), "bytes of Alpha/a2.jpg");
    EXPECT_FALSE(QFileInfo::exists(files.path(QStringLiteral("Alpha/a2.jpg"))));
    EXPECT_EQ(listed(), (QStringList { "a1.jpg", "a3.jpg" }));
    // After the middle picture leaves, the one after it becomes current and is shown.
    EXPECT_EQ(frame.state().currentPicture(), files.path(QStringLiteral("Alpha/a3.jpg")));
    EXPECT_EQ(frame.shown.back(), files.path(QStringLiteral("Alpha/a3.jpg")));
    EXPECT_EQ(forgotten, QStringList { files.path(QStringLiteral("Alpha/a2.jpg")) });

    // The only picture of a folder: the start panel with the tree.
    open(QStringLiteral("beta"), 0);
    frame.hideTree();
    commands().dropOnFolder(files.path(QStringLiteral("Zeta")), false);
    EXPECT_EQ(frame.state().count(), 0);
    EXPECT_EQ(frame.state().viewMode, kModeStart);
    EXPECT_TRUE(frame.state().treeShown);
    EXPECT_EQ(files.read(QStringLiteral("Zeta/b.jpg")), "bytes of beta/b.jpg");
}

TEST_F(PictureFileCommandsTest, CopyOverwritesAndKeepsTheList)
{
    // Longer than the source, so any leftover of the old content would show in the read below.
    ASSERT_TRUE(files.write(QStringLiteral("Zeta/a1.jpg"), "an older, longer version of the picture"));
    open(QStringLiteral("Alpha"), 0);
    commands().dropOnFolder(files.path(QStringLiteral("Zeta")), true);
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_EQ(files.read(QStringLiteral("Zeta/a1.jpg")), "bytes of Alpha/a1.jpg");
    EXPECT_EQ(files.read(QStringLiteral("Alpha/a1.jpg")), "bytes of Alpha/a1.jpg");
    EXPECT_EQ(listed(), (QStringList { "a1.jpg", "a2.jpg", "a3.jpg" }));
    EXPECT_EQ(forgotten, QStringList { files.path(QStringLiteral("Zeta/a1.jpg")) })
        << "the replaced picture must not show from a cache";

    const QString missing = files.path(QStringLiteral("Fehlt"));
    // A copy into a folder that does not exist yields one message naming the picture and the
    // target.
    commands().dropOnFolder(missing, true);
    EXPECT_EQ(dialogs->messages,
        QStringList { uiText(32794, { files.path(QStringLiteral("Alpha/a1.jpg")), missing }) });
}

// Opens the rename panel on the first picture of Alpha, a1.jpg, with renameShown set.
class RenamePanelTest : public PictureFileCommandsTest {
protected:
    void SetUp() override
    {
        PictureFileCommandsTest::SetUp();
        panel = std::make_unique<RenamePanel>(frame, commands(), nullptr);
        open(QStringLiteral("Alpha"), 0);
        frame.mutableState().renameShown = true;
        panel->showPicture(frame.state().currentPicture());
    }
    void TearDown() override
    {
        panel.reset();
        PictureFileCommandsTest::TearDown();
    }
    void renameTo(const QString& typed)
    {
        // Goes through the field and the button rather than through the commands, so the panel's
        // own handling is under test.
        panel->newNameField()->setText(typed);
        QTest::mouseClick(panel->renameButton(), Qt::LeftButton);
    }

    std::unique_ptr<RenamePanel> panel;
};

TEST_F(RenamePanelTest, NewNameGetsTheEndingAndStaysCurrent)
{
    struct Case {
        const char* typed;
        const char* name;
    };
    // Without an ending, the picture's .jpg is added; a typed ending is kept as written, case
    // included.
    const Case cases[] = { { "urlaub", "urlaub.jpg" }, { "Urlaub.JPEG", "Urlaub.JPEG" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString old = frame.state().currentPicture();
        // Set again each round, since a good rename clears it.
        frame.mutableState().renameShown = true;
        renameTo(QString::fromUtf8(c.typed));
        const QString renamed = files.path(QStringLiteral("Alpha/") + QString::fromUtf8(c.name));
        EXPECT_FALSE(QFileInfo::exists(old));
        EXPECT_EQ(QFileInfo(renamed).size(), QByteArray("bytes of Alpha/a1.jpg").size());
        EXPECT_FALSE(frame.state().renameShown);
        EXPECT_EQ(frame.state().currentPicture(), renamed);
        EXPECT_EQ(panel->failureCount(), 0);
        EXPECT_FALSE(panel->failureListShown());
        EXPECT_EQ(forgotten.back(), old);
        // The next case renames the picture that was just renamed, so the panel is pointed at it.
        panel->showPicture(renamed);
    }
    // a1.jpg is gone from the list, and only the last name it was given remains.
    EXPECT_EQ(listed(), (QStringList { "a2.jpg", "a3.jpg", "Urlaub.JPEG" }));
}

// A picture opened on its own has no folder to list again: it stays shown under its new name.
TEST_F(RenamePanelTest, PictureOpenedOnItsOwnStaysShownUnderItsNewName)
{
    const QString single = files.path(QStringLiteral("Alpha/a2.jpg"));
    frame.mutableState().pictures = { single };
    frame.mutableState().pictureTexts = { QString() };
    frame.mutableState().currentIndex = 0;
    // With no folder path, the renamed picture is replaced within the list itself instead of the
    // folder being read again.
    frame.mutableState().folderPath.clear();
    frame.mutableState().renameShown = true;
    renameTo(QStringLiteral("einzeln"));
    const QString renamed = files.path(QStringLiteral("Alpha/einzeln.jpg"));
    EXPECT_TRUE(QFileInfo::exists(renamed));
    EXPECT_EQ(frame.state().pictures, QStringList { renamed });
    EXPECT_EQ(frame.state().currentPicture(), renamed);
    EXPECT_FALSE(frame.state().renameShown);
    EXPECT_EQ(frame.state().viewMode, kModeDisplay);
}

// Failures that stop root as well: a name that is taken, names that would leave the folder, and
// a picture that vanished behind the program's back. Each lists the picture and keeps the panel.
TEST_F(RenamePanelTest, FailedRenameListsThePictureAndKeepsThePanel)
{
    const QString picture = frame.state().currentPicture();
    // A name already taken, both with and without the ending, then a subfolder path, a parent path
    // and the two dot names. Innen is a subfolder of Alpha, as the entry list checked below shows.
    for (const char* typed : { "a2", "a2.jpg", "Innen/neu.jpg", "../neu", ".", ".." }) {
        SCOPED_TRACE(typed);
        renameTo(QString::fromUtf8(typed));
        // The failure list holds the full path ended by CR LF, and it stays at one entry on every
        // attempt.
        EXPECT_EQ(panel->failureText(), picture + QStringLiteral("\r\n"));
        EXPECT_EQ(panel->failureCount(), 1);
        EXPECT_TRUE(panel->failureListShown());
        EXPECT_TRUE(frame.state().renameShown);
        EXPECT_EQ(files.read(QStringLiteral("Alpha/a1.jpg")), "bytes of Alpha/a1.jpg");
        EXPECT_EQ(files.read(QStringLiteral("Alpha/a2.jpg")), "bytes of Alpha/a2.jpg");
        EXPECT_EQ(
            QDir(files.path(QStringLiteral("Alpha"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            (QStringList { "a1.jpg", "a2.jpg", "a3.jpg", "Innen" }));
    }
    // The picture vanishes from disk after the panel was shown, so the rename has nothing to move.
    ASSERT_TRUE(QFile::remove(picture));
    renameTo(QStringLiteral("neu"));
    EXPECT_TRUE(panel->failureListShown());
    EXPECT_FALSE(QFileInfo::exists(files.path(QStringLiteral("Alpha/neu.jpg"))));
    // No failed rename makes the commands forget the picture.
    EXPECT_TRUE(forgotten.isEmpty());
}

TEST_F(RenamePanelTest, CancelClosesWithoutRenaming)
{
    panel->newNameField()->setText(QStringLiteral("urlaub"));
    QTest::mouseClick(panel->cancelButton(), Qt::LeftButton);
    // Cancel sends one command to the frame and renames nothing.
    EXPECT_EQ(frame.commands, std::vector<int> { 40073 });
    EXPECT_FALSE(frame.state().renameShown);
    EXPECT_EQ(listed(), (QStringList { "a1.jpg", "a2.jpg", "a3.jpg" }));
}

TEST_F(PictureFileCommandsTest, EditorGetsThePathAsOneArgument)
{
    const QString script = files.path(QStringLiteral("editor.sh"));
    const QString record = files.path(QStringLiteral("argument.txt"));
    ASSERT_TRUE(files.write(QStringLiteral("editor.sh"),
        "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + QFile::encodeName(record) + "'\n"));
    QFile(script).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner);
    const QString picture = files.path(QStringLiteral("beta/Bild mit \"Leer\" zeichen.jpg"));

    openInExternalEditor(frame, picture);
    // With no editor set, nothing should run; the short wait gives a wrongly started process time
    // to write.
    QTest::qWait(200);
    EXPECT_FALSE(QFileInfo::exists(record));

    // The editor is taken from the ImageApp setting.
    frame.settings.strings.insert(QStringLiteral("ImageApp"), script);
    openInExternalEditor(frame, picture);
    QDeadlineTimer deadline(5000);
    while (!QFileInfo::exists(record) && !deadline.hasExpired())
        QTest::qWait(20);
    // A short extra wait, since the shell creates the record file before printf has finished
    // writing into it.
    QTest::qWait(50);
    EXPECT_EQ(files.read(QStringLiteral("argument.txt")), "1|" + picture.toUtf8());
}

} // namespace
} // namespace orvan::ui
