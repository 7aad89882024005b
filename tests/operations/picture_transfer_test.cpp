/*
 * Checks moving and copying one picture file into a folder through PictureTransfer, whose move and
 * copy return a TransferResult of Done, SameFile or Failed. Each test starts from a fresh
 * temporary root holding the folders Quelle and Ziel and the picture Quelle/Urlaub Nr1.JPG with
 * known text, then compares file contents and folder listings after the call. Move keeps the exact
 * name and refuses to replace an existing file, while copy replaces one. A drop onto the picture's
 * own folder changes nothing, and failures leave no file changed or added. A last test moves to
 * /dev/shm when a temporary folder can be made there.
 */
#include "operations/picture_transfer.h"

#include "operations/file_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvan::operations {
namespace {

using testing::entries;
using testing::readFile;
using testing::writeFile;

class PictureTransferTest : public ::testing::Test {
protected:
    // Fails the test before its body runs if the temporary root or either folder cannot be made,
    // so no check runs on a half-built tree.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Quelle")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Ziel")));
        ASSERT_TRUE(writeFile(picture, "original picture"));
    }

    // Declared before the paths below, so it exists when their initialisers call root.filePath;
    // the paths are only strings until SetUp creates the folders and the picture.
    QTemporaryDir root;
    QString source = root.filePath(QStringLiteral("Quelle"));
    QString target = root.filePath(QStringLiteral("Ziel"));
    QString picture = root.filePath(QStringLiteral("Quelle/Urlaub Nr1.JPG"));
};

TEST_F(PictureTransferTest, MoveKeepsTheExactNameAndRemovesTheSource)
{
    EXPECT_EQ(PictureTransfer::move(picture, target), TransferResult::Done);
    EXPECT_FALSE(QFileInfo::exists(picture));
    EXPECT_EQ(readFile(target + QStringLiteral("/Urlaub Nr1.JPG")), "original picture");
    // A listing with only this name shows that no temporary or extra file was left in the folder.
    EXPECT_EQ(entries(target), QStringList { QStringLiteral("Urlaub Nr1.JPG") });
}

// Dropping on the folder the picture lies in, also reached through another spelling or a link.
TEST_F(PictureTransferTest, DropOnItsOwnFolderDoesNothing)
{
    ASSERT_TRUE(QFile::link(source, root.filePath(QStringLiteral("Verweis"))));
    // Four ways to reach Quelle: its plain path, the path with a trailing slash, a path through
    // Ziel/.. and the symbolic link Verweis; each must be recognised as the picture's own folder.
    const QString spellings[] = { source, source + QLatin1Char('/'),
        root.filePath(QStringLiteral("Ziel/../Quelle")), root.filePath(QStringLiteral("Verweis")) };
    for (const QString& folder : spellings) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(PictureTransfer::move(picture, folder), TransferResult::SameFile);
        EXPECT_EQ(PictureTransfer::copy(picture, folder), TransferResult::SameFile);
        // Both calls were refused, so the unchanged content and the single-entry listing show that
        // neither a rename nor a copy onto itself took place.
        EXPECT_EQ(readFile(picture), "original picture");
        EXPECT_EQ(entries(source), QStringList { QStringLiteral("Urlaub Nr1.JPG") });
    }
}

TEST_F(PictureTransferTest, MoveOntoAnExistingNameFailsAndKeepsBothFiles)
{
    const QString existing = target + QStringLiteral("/Urlaub Nr1.JPG");
    ASSERT_TRUE(writeFile(existing, "other picture"));
    EXPECT_EQ(PictureTransfer::move(picture, target), TransferResult::Failed);
    EXPECT_EQ(readFile(picture), "original picture");
    EXPECT_EQ(readFile(existing), "other picture");
}

// Linux names are case-sensitive: a file that differs only in case is another file.
TEST_F(PictureTransferTest, NameDifferingInCaseIsAnotherFile)
{
    const QString lower = target + QStringLiteral("/urlaub nr1.jpg");
    ASSERT_TRUE(writeFile(lower, "other picture"));
    // Only the exact name Urlaub Nr1.JPG counts as taken, so the move goes ahead and both files
    // end up side by side.
    EXPECT_EQ(PictureTransfer::move(picture, target), TransferResult::Done);
    EXPECT_EQ(readFile(lower), "other picture");
    EXPECT_EQ(readFile(target + QStringLiteral("/Urlaub Nr1.JPG")), "original picture");
}

TEST_F(PictureTransferTest, CopyOverwritesAndKeepsTheSource)
{
    const QString existing = target + QStringLiteral("/Urlaub Nr1.JPG");
    ASSERT_TRUE(writeFile(existing, "an older and longer version of the picture"));
    EXPECT_EQ(PictureTransfer::copy(picture, target), TransferResult::Done);
    // The old content was longer, so an exact match also shows that no trailing bytes of it
    // remain.
    EXPECT_EQ(readFile(existing), "original picture");
    EXPECT_EQ(readFile(picture), "original picture");
    EXPECT_EQ(entries(target), QStringList { QStringLiteral("Urlaub Nr1.JPG") });
}

// Failures leave every file as it was and no temporary file behind.
TEST_F(PictureTransferTest, FailuresChangeNothing)
{
    const QString folderOfSameName = target + QStringLiteral("/Urlaub Nr1.JPG");
    // A folder with the picture's exact name, used by the last case; it shows up in every listing
    // of Ziel below and must still be a folder after each attempt.
    ASSERT_TRUE(QDir().mkdir(folderOfSameName));
    struct Case {
        const char* name;
        QString picture;
        QString folder;
    };
    const Case cases[] = {
        { "missing picture", source + QStringLiteral("/fehlt.jpg"), target },
        { "missing folder", picture, root.filePath(QStringLiteral("gibt es nicht")) },
        { "empty folder path", picture, QString() },
        { "a folder holds the name", picture, target },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both operations must fail in each case; the later checks on the picture, the Ziel
        // listing and the blocking folder leave no room for a temporary file or a partial copy.
        EXPECT_EQ(PictureTransfer::move(c.picture, c.folder), TransferResult::Failed);
        EXPECT_EQ(PictureTransfer::copy(c.picture, c.folder), TransferResult::Failed);
        EXPECT_EQ(readFile(picture), "original picture");
        EXPECT_EQ(entries(target), QStringList { QStringLiteral("Urlaub Nr1.JPG") });
        EXPECT_TRUE(QFileInfo(folderOfSameName).isDir());
    }
}

// /dev/shm is a separate memory file system on Linux: the move becomes copy, check and delete.
TEST_F(PictureTransferTest, MoveAcrossFileSystems)
{
    QTemporaryDir other(QStringLiteral("/dev/shm/orvan-move-XXXXXX"));
    // QTemporaryDir is invalid when /dev/shm is absent or not writable, and the test is skipped
    // rather than failed.
    if (!other.isValid())
        GTEST_SKIP() << "no second file system to move to";
    const QString large = source + QStringLiteral("/gross.jpg");
    // Three MiB plus 17 bytes, where byte i holds the low eight bits of i × 7 (i = 37 gives 259,
    // stored as 3), so a lost, repeated or shifted byte shows in the comparison.
    QByteArray bytes(3 * 1024 * 1024 + 17, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(writeFile(large, bytes));

    EXPECT_EQ(PictureTransfer::move(large, other.path()), TransferResult::Done);
    // The source must be gone and the other folder must hold exactly gross.jpg with every byte,
    // the same end state as a rename within one file system.
    EXPECT_FALSE(QFileInfo::exists(large));
    EXPECT_EQ(readFile(other.filePath(QStringLiteral("gross.jpg"))), bytes);
    EXPECT_EQ(entries(other.path()), QStringList { QStringLiteral("gross.jpg") });

    // Back onto a name that exists there now: refused, both stay.
    ASSERT_TRUE(writeFile(large, "newer"));
    EXPECT_EQ(
        PictureTransfer::move(other.filePath(QStringLiteral("gross.jpg")), source), TransferResult::Failed);
    EXPECT_EQ(readFile(large), "newer");
    EXPECT_EQ(readFile(other.filePath(QStringLiteral("gross.jpg"))), bytes);
    // Quelle still holds exactly its two names, so the refused move left no partial or temporary
    // file.
    EXPECT_EQ(
        entries(source), (QStringList { QStringLiteral("Urlaub Nr1.JPG"), QStringLiteral("gross.jpg") }));
}

} // namespace
} // namespace orvan::operations
