/*
 * Tests the desktop integration: the rules DesktopEntry uses to name launchers and build their
 * Exec line, how MimeDefaults edits a mimeapps.list file, and how Association creates shortcuts,
 * asks its question and keeps the launcher up to date inside a temporary XDG home. readAll and
 * writeAll are small file helpers, and writeAll creates the missing parent folders. The
 * AssociationTest fixture writes a user-dirs.dirs that names Schreibtisch as the desktop folder,
 * so the tests can check that the desktop shortcut goes to the folder named there and not to a
 * fixed ~/Desktop.
 */
#include "app/association.h"
#include "app/desktop_entry.h"
#include "app/mime_defaults.h"
#include "app/registry_key.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

namespace {

using orvan::app::Association;
using orvan::app::DesktopEntry;
using orvan::app::MimeDefaults;
using orvan::app::RegistryKey;

// A file that cannot be opened reads as an empty string, so a missing file and an empty file look
// the same to the checks.
QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Returns true only when the file opened and every byte was written.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A name that starts with a dot has nothing before its first dot, so no launcher name is given.
TEST(DesktopEntry, NameIsTheProgramNameBeforeItsFirstDot)
{
    EXPECT_EQ(DesktopEntry::fileName(QStringLiteral("/opt/orvan/orvan")), QStringLiteral("orvan.desktop"));
    EXPECT_EQ(DesktopEntry::fileName(QStringLiteral("/opt/x/Orvan.bin.1")), QStringLiteral("Orvan.desktop"));
    EXPECT_EQ(DesktopEntry::fileName(QStringLiteral("/opt/x/.hidden")), QString());
}

// The path is always quoted and followed by %f; $, ` and " get a backslash that the key-file
// escaping doubles again, so $ becomes \\$ and one backslash becomes four, while % becomes %%.
TEST(DesktopEntry, ExecQuotesWhatAShellOrLauncherWouldInterpret)
{
    const struct {
        const char* program;
        const char* exec;
    } cases[] = {
        { "/opt/orvan/orvan", R"("/opt/orvan/orvan" %f)" },
        { "/home/a b/orvan", R"("/home/a b/orvan" %f)" },
        { "/x/$HOME/`id`/orvan", R"("/x/\\$HOME/\\`id\\`/orvan" %f)" },
        { "/x/50%/orvan", R"("/x/50%%/orvan" %f)" },
        { "/x/q\"uote/orvan", R"("/x/q\\"uote/orvan" %f)" },
        { "/x/back\\slash/orvan", R"("/x/back\\\\slash/orvan" %f)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(DesktopEntry::execValue(QString::fromUtf8(c.program)), QString::fromUtf8(c.exec));
    }
}

// The cases show that updateExec returns whether it changed the file: false for a missing file
// (which it does not create), false for an empty Exec (left as it was), true for a rewrite, and
// false again once Exec already names the new program.
TEST(DesktopEntry, UpdateExecOnlyRewritesAnEntryThatHasACommand)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("orvan.desktop"));
    EXPECT_FALSE(DesktopEntry::updateExec(path, QStringLiteral("/new/orvan")));
    EXPECT_FALSE(QFile::exists(path));

    ASSERT_TRUE(writeAll(path, "[Desktop Entry]\nName=Orvan-up\nExec=\nIcon=x\n"));
    EXPECT_FALSE(DesktopEntry::updateExec(path, QStringLiteral("/new/orvan")));
    EXPECT_EQ(readAll(path), QStringLiteral("[Desktop Entry]\nName=Orvan-up\nExec=\nIcon=x\n"));

    ASSERT_TRUE(writeAll(path, "[Desktop Entry]\nName=Orvan-up\nExec=\"/old/orvan\" %f\nIcon=x\n"));
    EXPECT_TRUE(DesktopEntry::updateExec(path, QStringLiteral("/new/orvan")));
    EXPECT_EQ(
        readAll(path), QStringLiteral("[Desktop Entry]\nName=Orvan-up\nExec=\"/new/orvan\" %f\nIcon=x\n"));
    EXPECT_FALSE(DesktopEntry::updateExec(path, QStringLiteral("/new/orvan")));
}

// The first call creates the file, its cfg folder and the group; the second shows that Added
// Associations stays untouched and that the spaced "image/jpeg = other.desktop" line is replaced
// by one plain line in the same place, after text/plain.
TEST(MimeDefaults, SetsTheJpegDefaultAndKeepsEverythingElse)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString list = folder.filePath(QStringLiteral("cfg/mimeapps.list"));

    ASSERT_TRUE(
        MimeDefaults::setDefault(list, QStringLiteral("image/jpeg"), QStringLiteral("orvan.desktop")));
    EXPECT_EQ(readAll(list), QStringLiteral("[Default Applications]\nimage/jpeg=orvan.desktop;\n"));

    ASSERT_TRUE(writeAll(list,
        "[Added Associations]\nimage/jpeg=other.desktop;\n\n[Default Applications]\ntext/plain=ed.desktop;\n"
        "image/jpeg = other.desktop;\n"));
    ASSERT_TRUE(
        MimeDefaults::setDefault(list, QStringLiteral("image/jpeg"), QStringLiteral("orvan.desktop")));
    EXPECT_EQ(readAll(list),
        QStringLiteral("[Added Associations]\nimage/jpeg=other.desktop;\n\n[Default Applications]\n"
                       "text/plain=ed.desktop;\nimage/jpeg=orvan.desktop;\n"));
    EXPECT_EQ(MimeDefaults::defaultFor(list, QStringLiteral("image/jpeg")), QStringLiteral("orvan.desktop"));
    EXPECT_EQ(MimeDefaults::defaultFor(list, QStringLiteral("text/plain")), QStringLiteral("ed.desktop"));
}

// The XDG folders of a made-up user in a temporary home.
class AssociationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        // Only these three variables are saved; ORVAN_CONFIG_DIR is just unset in TearDown.
        saved_ = { qgetenv("HOME"), qgetenv("XDG_CONFIG_HOME"), qgetenv("XDG_DATA_HOME") };
        qputenv("HOME", home_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", home_.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("ORVAN_CONFIG_DIR", home_.filePath(QStringLiteral("orvan")).toLocal8Bit());
        // The $HOME in this line stands for the temporary home, because HOME was set just above.
        ASSERT_TRUE(writeAll(home_.filePath(QStringLiteral("config/user-dirs.dirs")),
            "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"));
        ASSERT_TRUE(QDir(home_.path()).mkdir(QStringLiteral("Schreibtisch")));
    }
    void TearDown() override
    {
        qputenv("HOME", saved_[0]);
        qputenv("XDG_CONFIG_HOME", saved_[1]);
        qputenv("XDG_DATA_HOME", saved_[2]);
        qunsetenv("ORVAN_CONFIG_DIR");
    }

    // The places where the tests expect the desktop launcher, the menu launcher and the MIME list
    // to appear.
    QString desktopEntry() const { return home_.filePath(QStringLiteral("Schreibtisch/orvan.desktop")); }
    QString menuEntry() const { return home_.filePath(QStringLiteral("data/applications/orvan.desktop")); }
    QString mimeList() const { return home_.filePath(QStringLiteral("config/mimeapps.list")); }

    QTemporaryDir home_;
    std::array<QByteArray, 3> saved_;
};

// Both launchers get the quoted Exec line, the comment and the executable bit; creating shortcuts
// must not touch mimeapps.list.
TEST_F(AssociationTest, ShortcutsGoOnTheDesktopAndIntoTheMenu)
{
    Association::createShortcuts(QStringLiteral("/opt/orvan/orvan"));
    for (const QString& path : { desktopEntry(), menuEntry() }) {
        SCOPED_TRACE(path.toStdString());
        const QString text = readAll(path);
        EXPECT_TRUE(text.contains(QStringLiteral("Exec=\"/opt/orvan/orvan\" %f\n")));
        EXPECT_TRUE(text.contains(QStringLiteral("Comment=Orvan-Transfer-Programm\n")));
        EXPECT_TRUE(QFileInfo(path).isExecutable());
    }
    EXPECT_FALSE(QFile::exists(mimeList()));
}

// Without a desktop folder only the menu launcher is written.
TEST_F(AssociationTest, NoDesktopFolderMeansNoDesktopShortcut)
{
    ASSERT_TRUE(QDir(home_.filePath(QStringLiteral("Schreibtisch"))).removeRecursively());
    Association::createShortcuts(QStringLiteral("/opt/orvan/orvan"));
    EXPECT_FALSE(QFile::exists(desktopEntry()));
    EXPECT_TRUE(QFile::exists(menuEntry()));
}

// StandardViewer is already 1 inside the callback, before it returns; a no answer installs
// nothing, and a yes creates the menu launcher and makes it the JPEG default.
TEST_F(AssociationTest, TheQuestionIsNotedBeforeTheAnswerAndOnlyYesInstalls)
{
    int asked = 0;
    Association::run(QStringLiteral("/opt/orvan/orvan"), [&] {
        ++asked;
        // Noted before the user answers, so a crash or kill here does not ask again.
        EXPECT_EQ(RegistryKey(QString::fromLatin1(RegistryKey::kOrvanKey))
                      .readNumber(QStringLiteral("StandardViewer"), 0),
            1u);
        return false;
    });
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(QFile::exists(menuEntry()));
    EXPECT_FALSE(QFile::exists(mimeList()));

    Association::run(QStringLiteral("/opt/orvan/orvan"), [] { return true; });
    EXPECT_TRUE(QFile::exists(menuEntry()));
    EXPECT_EQ(
        MimeDefaults::defaultFor(mimeList(), QStringLiteral("image/jpeg")), QStringLiteral("orvan.desktop"));
}

// refresh on its own creates no launcher; after install it rewrites the Exec line to the new
// program path.
TEST_F(AssociationTest, RefreshFollowsTheProgramButNeverCreatesTheEntry)
{
    Association::refresh(QStringLiteral("/moved/orvan"));
    EXPECT_FALSE(QFile::exists(menuEntry()));

    ASSERT_TRUE(Association::install(QStringLiteral("/opt/orvan/orvan")));
    Association::refresh(QStringLiteral("/moved/orvan"));
    EXPECT_TRUE(readAll(menuEntry()).contains(QStringLiteral("Exec=\"/moved/orvan\" %f\n")));
}

} // namespace
