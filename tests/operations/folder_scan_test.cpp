/*
 * Tests the picture scan of one folder, or of a folder with its subfolders, against files created
 * in a temporary root. The cases fix which names count as pictures, the order of the results, and
 * that hidden files and dot folders are skipped. They also check that links and kernel file
 * systems cannot trap the walk, and that each picture comes back under one clean absolute path.
 */
#include "operations/folder_scan.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using orvan::operations::FolderScan;

class FolderScanTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root_.isValid()); }

    // Creates an empty file (and its folders) under the temporary root.
    void touch(const QString& relative)
    {
        const QString path = root_.filePath(relative);
        // Parent folders are made first, so one call can touch a nested path such as a/b/two.JPG.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // The scan result relative to the root, to keep the expectations short.
    QStringList relative(const QStringList& paths) const
    {
        QStringList result;
        for (const QString& path : paths)
            result.append(QDir(root_.path()).relativeFilePath(path));
        return result;
    }

    QTemporaryDir root_;
};

TEST_F(FolderScanTest, TakesJpegNamesInAnyCaseAndKeepsTheirSpelling)
{
    // Only the .jpg and .jpeg endings match, in any case. A .jpe file, a .jpg followed by another
    // ending and a hidden .jpg are left out, and a folder named sub.jpg is neither listed nor
    // entered.
    for (const char* name : { "A.JPG", "b.Jpeg", "c.jpe", "d.jpg.txt", "e.jpeg", ".hidden.jpg", "f.JPEG" })
        touch(QString::fromLatin1(name));
    touch(QStringLiteral("sub.jpg/inner.jpg"));
    EXPECT_EQ(relative(FolderScan::pictures(root_.path())),
        (QStringList { "A.JPG", "b.Jpeg", "e.jpeg", "f.JPEG" }));
}

TEST_F(FolderScanTest, SortsByLowerCasedPathSoTenComesBeforeTwo)
{
    // Comparing lower-cased paths puts img1.jpg before img10.jpg, because the dot sorts below the
    // digit 0, and img10 before img2, because 1 is below 2. Where the lower-cased paths are equal,
    // the expected order puts the upper-case spelling first.
    for (const char* name : { "img2.jpg", "IMG10.jpg", "img1.jpg", "Img1.jpg", "b.jpg", "A.jpg" })
        touch(QString::fromLatin1(name));
    // Paths that differ only in case are distinct files here; they keep a fixed order.
    EXPECT_EQ(relative(FolderScan::pictures(root_.path())),
        (QStringList { "A.jpg", "b.jpg", "Img1.jpg", "img1.jpg", "IMG10.jpg", "img2.jpg" }));
}

TEST_F(FolderScanTest, MixedCaseFolderNameStillOpens)
{
    // The folder opens under its exact spelling. On a case-sensitive file system the lower-cased
    // spelling names no folder and yields nothing.
    touch(QStringLiteral("Urlaub 2004/DSC01.JPG"));
    const QStringList found = FolderScan::pictures(root_.filePath(QStringLiteral("Urlaub 2004")));
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(QFile::exists(found.first())) << found.first().toStdString();
    EXPECT_TRUE(FolderScan::pictures(root_.filePath(QStringLiteral("urlaub 2004"))).isEmpty());
}

TEST_F(FolderScanTest, SubfoldersAreScannedExceptDotFoldersAndHiddenFiles)
{
    for (const char* name : { "top.jpg", "a/one.jpg", "a/b/two.JPG", ".thumbs/skip.jpg", "a/.cache/skip.jpg",
             "a/.hidden.jpg", "z/three.jpeg" })
        touch(QString::fromLatin1(name));
    // Dot folders are skipped at any depth, and all results form one list sorted by full path, so
    // a/b/two.JPG comes before a/one.jpg.
    EXPECT_EQ(relative(FolderScan::picturesWithSubfolders(root_.path())),
        (QStringList { "a/b/two.JPG", "a/one.jpg", "top.jpg", "z/three.jpeg" }));
}

TEST_F(FolderScanTest, LinkBackToAParentFolderDoesNotLoop)
{
    touch(QStringLiteral("a/one.jpg"));
    // The link a/back points at the root, so following it would walk the tree forever; the single
    // result shows the root is not walked again.
    ASSERT_TRUE(QFile::link(root_.path(), root_.filePath(QStringLiteral("a/back"))));
    EXPECT_EQ(relative(FolderScan::picturesWithSubfolders(root_.path())), (QStringList { "a/one.jpg" }));
}

TEST_F(FolderScanTest, KernelFileSystemsAreNotEntered)
{
    const struct {
        QString folder;
        bool kernel;
    } cases[] = {
        { QStringLiteral("/proc"), true },
        { QStringLiteral("/proc/self"), true },
        { QStringLiteral("/sys"), true },
        { root_.path(), false },
        { QStringLiteral("/nonexistent/orvan"), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        EXPECT_EQ(FolderScan::isKernelFolder(c.folder), c.kernel);
    }
    EXPECT_TRUE(FolderScan::picturesWithSubfolders(QStringLiteral("/proc")).isEmpty());
}

TEST_F(FolderScanTest, OneFileHasOnePathHoweverTheFolderIsWritten)
{
    touch(QStringLiteral("a/one.jpg"));
    const QString clean = root_.filePath(QStringLiteral("a/one.jpg"));
    // A trailing slash, a doubled slash, an extra leading slash and a ./ part must all give the
    // same clean path, for both scan forms.
    for (const QString& folder : { root_.filePath(QStringLiteral("a")), root_.filePath(QStringLiteral("a/")),
             QLatin1Char('/') + root_.filePath(QStringLiteral("a//")),
             root_.filePath(QStringLiteral("a/./")) }) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(FolderScan::pictures(folder), QStringList { clean });
        EXPECT_EQ(FolderScan::picturesWithSubfolders(folder), QStringList { clean });
    }
}

TEST_F(FolderScanTest, MissingOrEmptyFolderGivesEmptyList)
{
    EXPECT_TRUE(FolderScan::pictures(root_.filePath(QStringLiteral("missing"))).isEmpty());
    EXPECT_TRUE(FolderScan::picturesWithSubfolders(root_.filePath(QStringLiteral("missing"))).isEmpty());
    EXPECT_TRUE(FolderScan::pictures(QString()).isEmpty());
    EXPECT_TRUE(FolderScan::pictures(root_.path()).isEmpty());
}

} // namespace
