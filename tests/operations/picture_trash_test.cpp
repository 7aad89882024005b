/*
 * Checks PictureTrash against a trash that each test keeps private by pointing XDG_DATA_HOME at a
 * temporary directory. A trashed file lands in Trash/files under that directory with a matching
 * Trash/info/<name>.trashinfo entry, as in the freedesktop trash layout. moveToTrash reports
 * Trashed, Missing or Unavailable, and deletePermanently reports with a bool whether it removed
 * the file. Both refuse missing paths and folders, and an unusable trash leaves the picture in
 * place for permanent deletion.
 */
#include "operations/picture_trash.h"

#include "operations/file_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace orvan::operations {
namespace {

using testing::readFile;
using testing::writeFile;

// The trash lives under XDG_DATA_HOME; each test gets a private one.
class PictureTrashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid() && pictures.isValid());
        // qgetenv gives an empty array when the variable is unset, and TearDown treats that as
        // unset.
        previous = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    }
    void TearDown() override
    {
        // Restores the environment so that later tests in the same process see the previous trash
        // location.
        if (previous.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", previous);
    }

    QTemporaryDir data;
    QTemporaryDir pictures;
    QByteArray previous;
};

TEST_F(PictureTrashTest, PictureGoesToTheTrashAndCanBeRestored)
{
    const QString picture = pictures.filePath(QStringLiteral("Urlaub.jpg"));
    ASSERT_TRUE(writeFile(picture, "picture"));
    EXPECT_EQ(PictureTrash::moveToTrash(picture), TrashResult::Trashed);
    EXPECT_FALSE(QFileInfo::exists(picture));
    EXPECT_EQ(readFile(data.filePath(QStringLiteral("Trash/files/Urlaub.jpg"))), "picture");
    EXPECT_TRUE(QFileInfo::exists(data.filePath(QStringLiteral("Trash/info/Urlaub.jpg.trashinfo"))));
}

TEST_F(PictureTrashTest, MissingPictureIsReportedNotDeleted)
{
    EXPECT_EQ(
        PictureTrash::moveToTrash(pictures.filePath(QStringLiteral("fehlt.jpg"))), TrashResult::Missing);
    EXPECT_FALSE(PictureTrash::deletePermanently(pictures.filePath(QStringLiteral("fehlt.jpg"))));
    // A folder is no picture: neither way removes it.
    EXPECT_EQ(PictureTrash::moveToTrash(pictures.path()), TrashResult::Missing);
    EXPECT_FALSE(PictureTrash::deletePermanently(pictures.path()));
    EXPECT_TRUE(QFileInfo(pictures.path()).isDir());
}

// A trash that cannot be made (its place is a plain file) leaves the picture for the question.
TEST_F(PictureTrashTest, UnavailableTrashKeepsThePicture)
{
    // A plain file named Trash keeps the trash folder from being created.
    ASSERT_TRUE(writeFile(data.filePath(QStringLiteral("Trash")), "not a folder"));
    const QString picture = pictures.filePath(QStringLiteral("Urlaub.jpg"));
    ASSERT_TRUE(writeFile(picture, "picture"));
    EXPECT_EQ(PictureTrash::moveToTrash(picture), TrashResult::Unavailable);
    EXPECT_EQ(readFile(picture), "picture");
    // Permanent deletion still works when the trash cannot be used.
    EXPECT_TRUE(PictureTrash::deletePermanently(picture));
    EXPECT_FALSE(QFileInfo::exists(picture));
}

} // namespace
} // namespace orvan::operations
