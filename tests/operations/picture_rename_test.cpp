/*
 * Tests how a typed name becomes a file name and how a picture is renamed inside its own folder.
 * Every refused or failing case must leave the folder exactly as it was. The folder listing is
 * compared after each step, so stray or temporary files would show.
 */
#include "operations/picture_rename.h"

#include "operations/file_fixture.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvan::operations {
namespace {

using testing::entries;
using testing::readFile;
using testing::writeFile;

TEST(PictureRenameName, TypedNameGetsTheJpegEndingWhenItHasNone)
{
    struct Case {
        const char* typed;
        const char* expected;
    };
    // The ending counts only when it is the last one, in any case, so urlaub.png gains .jpg; an
    // empty entry keeps the current name.
    const Case cases[] = {
        { "urlaub", "urlaub.jpg" },
        { "urlaub.JPEG", "urlaub.JPEG" },
        { "urlaub.Jpg", "urlaub.Jpg" },
        { "urlaub.jpeg", "urlaub.jpeg" },
        { "urlaub.png", "urlaub.png.jpg" },
        { "urlaub.jpg.bak", "urlaub.jpg.bak.jpg" },
        { ".jpg", ".jpg" },
        { "", "IMG_0001.JPG" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(PictureRename::fileNameFor(QString::fromUtf8(c.typed), QStringLiteral("IMG_0001.JPG")),
            QString::fromUtf8(c.expected));
    }
}

class PictureRenameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(writeFile(picture, "picture"));
    }

    QTemporaryDir root;
    // Declared after root, so root is already constructed when this path is built from it.
    QString picture = root.filePath(QStringLiteral("IMG_0001.JPG"));
};

TEST_F(PictureRenameTest, RenamesWithinTheFolder)
{
    struct Case {
        const char* typed;
        const char* name;
    };
    const Case cases[] = { { "urlaub", "urlaub.jpg" }, { "Strand Ü.JPEG", "Strand Ü.JPEG" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString expected = root.filePath(QString::fromUtf8(c.name));
        EXPECT_EQ(PictureRename::rename(picture, QString::fromUtf8(c.typed)), expected);
        EXPECT_EQ(readFile(expected), "picture");
        EXPECT_EQ(entries(root.path()), QStringList { QString::fromUtf8(c.name) });
        // The next case renames the file just produced, so the chain also checks a second rename
        // of the same picture, this time to a name with a non-ASCII letter.
        picture = expected;
    }
}

TEST_F(PictureRenameTest, SameOrEmptyNameChangesNothing)
{
    for (const QString& typed : { QString(), QStringLiteral("IMG_0001.JPG") }) {
        EXPECT_EQ(PictureRename::rename(picture, typed), picture);
        EXPECT_EQ(entries(root.path()), QStringList { QStringLiteral("IMG_0001.JPG") });
    }
}

// Refused names leave the picture where it is and every other file untouched.
TEST_F(PictureRenameTest, RefusedNamesLeaveEverythingAsItWas)
{
    ASSERT_TRUE(writeFile(root.filePath(QStringLiteral("vorhanden.jpg")), "other"));
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("Unterordner")));
    // vorhanden is refused because it becomes vorhanden.jpg, an existing file, and .urlaub and
    // .jpg would give hidden names. The other names point outside the folder or are dot names.
    const char* refused[] = { "vorhanden.jpg", "vorhanden", "Unterordner/neu.jpg", "../neu.jpg", ".", "..",
        "/tmp/neu.jpg", ".urlaub", ".jpg" };
    for (const char* typed : refused) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(PictureRename::rename(picture, QString::fromUtf8(typed)), std::nullopt);
        EXPECT_EQ(readFile(picture), "picture");
        EXPECT_EQ(readFile(root.filePath(QStringLiteral("vorhanden.jpg"))), "other");
        EXPECT_EQ(entries(root.path()),
            (QStringList { QStringLiteral("IMG_0001.JPG"), QStringLiteral("Unterordner"),
                QStringLiteral("vorhanden.jpg") }));
        // The subfolder stays empty, so a name with a slash never moves the picture into it.
        EXPECT_TRUE(entries(root.filePath(QStringLiteral("Unterordner"))).isEmpty());
    }
}

TEST_F(PictureRenameTest, VanishedPictureFails)
{
    ASSERT_TRUE(QFile::remove(picture));
    EXPECT_EQ(PictureRename::rename(picture, QStringLiteral("neu")), std::nullopt);
    // The target must not be created when the source is gone.
    EXPECT_TRUE(entries(root.path()).isEmpty());
}

} // namespace
} // namespace orvan::operations
