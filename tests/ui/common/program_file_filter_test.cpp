/*
 * Builds a temporary folder with one subfolder, one owner-executable file and one plain text file,
 * shows it through a QFileSystemModel, and checks which names ProgramFileFilter lets through.
 */
#include "ui/common/program_file_filter.h"
#include "ui/support/widget_test.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>

#include <set>

namespace {

using orvan::ui::ProgramFileFilter;

class ProgramFileFilterTest : public orvan::ui::testing::WidgetTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("bin")));
        write(QStringLiteral("editor"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        write(QStringLiteral("notes.txt"), QFile::ReadOwner | QFile::WriteOwner);
        files.setRootPath(dir.path());
        // QFileSystemModel fills itself asynchronously, so the fixture waits until all three
        // entries are listed before attaching the filter.
        ASSERT_TRUE(QTest::qWaitFor([&] { return files.rowCount(files.index(dir.path())) == 3; }));
        filter.setSourceModel(&files);
    }

    void write(const QString& name, QFile::Permissions permissions)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        // Permissions are set after the file is closed, which makes editor executable and leaves
        // notes.txt not executable.
        ASSERT_TRUE(file.setPermissions(permissions));
    }

    std::set<QString> listed()
    {
        std::set<QString> names;
        // The folder's source index is mapped into the filter, because the listed rows sit beneath
        // it.
        const QModelIndex root = filter.mapFromSource(files.index(dir.path()));
        for (int row = 0; row < filter.rowCount(root); ++row)
            names.insert(filter.index(row, 0, root).data().toString());
        return names;
    }

    QTemporaryDir dir;
    QFileSystemModel files;
    ProgramFileFilter filter;
};

TEST_F(ProgramFileFilterTest, ListsFoldersAndProgramsOnlyUntilSwitchedOff)
{
    // By default only folders and executable files are listed.
    EXPECT_EQ(listed(), (std::set<QString> { QStringLiteral("bin"), QStringLiteral("editor") }));
    filter.setProgramsOnly(false);
    EXPECT_EQ(listed(),
        (std::set<QString> { QStringLiteral("bin"), QStringLiteral("editor"), QStringLiteral("notes.txt") }));
}

} // namespace
