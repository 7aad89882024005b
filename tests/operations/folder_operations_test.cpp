/*
 * Tests that folder creation accepts only a single new, visible name directly below a given
 * parent, and that removal deletes a folder only when it is truly empty. The directory listing is
 * checked afterwards, so no stray entry can hide.
 */
#include "operations/folder_operations.h"

#include "operations/file_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvan::operations {
namespace {

using testing::entries;
using testing::writeFile;

TEST(FolderOperations, CreatesOnlyPlainNewNames)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    EXPECT_EQ(FolderOperations::create(root.path(), QStringLiteral("Urlaub 2024")),
        root.filePath(QStringLiteral("Urlaub 2024")));
    // Each refused name must yield no path; the first shows that a folder which already exists is
    // not reported as created.
    const char* refused[] = { "Urlaub 2024", "", ".", "..", "a/b", "../draussen", ".versteckt" };
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FolderOperations::create(root.path(), QString::fromUtf8(name)), std::nullopt);
    }
    EXPECT_EQ(FolderOperations::create(QString(), QStringLiteral("neu")), std::nullopt);
    EXPECT_EQ(entries(root.path()), QStringList { QStringLiteral("Urlaub 2024") });
}

TEST(FolderOperations, RemovesOnlyEmptyFolders)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("leer")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("mit Bild")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("mit Ordner/innen")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("versteckt")));
    ASSERT_TRUE(writeFile(root.filePath(QStringLiteral("mit Bild/a.jpg")), "picture"));
    ASSERT_TRUE(writeFile(root.filePath(QStringLiteral("versteckt/.notiz")), "note"));
    // A hidden file alone makes a folder non-empty. A link to the empty folder is refused even
    // though its target is empty.
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("leer")), root.filePath(QStringLiteral("Verweis"))));

    for (const char* name : { "mit Bild", "mit Ordner", "versteckt", "Verweis", "fehlt" }) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(FolderOperations::removeEmpty(root.filePath(QString::fromUtf8(name))));
    }
    EXPECT_TRUE(FolderOperations::removeEmpty(root.filePath(QStringLiteral("leer"))));
    // QDir::Name sorts case-sensitively, so the upper-case Verweis comes first; the link itself is
    // still there after its target is gone.
    EXPECT_EQ(entries(root.path()),
        (QStringList { QStringLiteral("Verweis"), QStringLiteral("mit Bild"), QStringLiteral("mit Ordner"),
            QStringLiteral("versteckt") }));
}

} // namespace
} // namespace orvan::operations
