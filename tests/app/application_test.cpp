#include "app/application.h"
#include "app/command_ids.h"
#include "app/main_frame.h"
#include "app/registry_key.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

namespace {

using orvan::app::COrvanApp;
using orvan::app::RegistryKey;

TEST(Startup, ScreenMustBeAtLeast640By480)
{
    const struct {
        QSize screen;
        bool fits;
    } cases[] = { { { 640, 480 }, true }, { { 639, 480 }, false }, { { 640, 479 }, false },
        { { 1920, 1080 }, true }, { { 0, 0 }, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.width());
        EXPECT_EQ(COrvanApp::screenLargeEnough(c.screen), c.fits);
    }
}

// Start-ups in a made-up home: settings, launchers and pictures in temporary folders.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        const char* names[] = { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME" };
        for (size_t i = 0; i < saved_.size(); ++i)
            saved_[i] = qgetenv(names[i]);
        qputenv("HOME", home_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", home_.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("ORVAN_CONFIG_DIR", home_.filePath(QStringLiteral("orvan")).toLocal8Bit());
        qputenv("ORVAN_DATA_DIR", home_.filePath(QStringLiteral("orvan-data")).toLocal8Bit());
        ASSERT_TRUE(QDir(home_.path()).mkpath(QStringLiteral("Desktop")));
        last_ = makeFolder(QStringLiteral("Zuletzt"), 3);
        other_ = makeFolder(QStringLiteral("Andere"), 2);
        RegistryKey(QString::fromLatin1(RegistryKey::kOrvanKey))
            .writeString(QStringLiteral("LastUsedFolder"), last_);
    }
    void TearDown() override
    {
        const char* names[] = { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME" };
        for (size_t i = 0; i < saved_.size(); ++i)
            qputenv(names[i], saved_[i]);
        qunsetenv("ORVAN_CONFIG_DIR");
        qunsetenv("ORVAN_DATA_DIR");
    }

    QString makeFolder(const QString& name, int pictures)
    {
        const QString folder = home_.filePath(name);
        QDir().mkpath(folder);
        for (int i = 0; i < pictures; ++i) {
            QFile file(QDir(folder).filePath(QStringLiteral("P%1.jpg").arg(i)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        return folder;
    }

    QString shortcut() const
    {
        const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName().section('.', 0, 0);
        return home_.filePath(QStringLiteral("Desktop/%1.desktop").arg(name));
    }

    QTemporaryDir home_;
    std::array<QByteArray, 3> saved_;
    QString last_;
    QString other_;
};

TEST_F(StartupTest, OneExistingPictureIsShownAlone)
{
    const QString picture = QDir(other_).filePath(QStringLiteral("P1.jpg"));
    COrvanApp app;
    ASSERT_TRUE(app.initInstance({ picture }));
    EXPECT_EQ(app.frame()->windowTitle(), QStringLiteral(" Orvan-Up"));
    EXPECT_EQ(app.frame()->state().pictures, QStringList { picture });
    EXPECT_EQ(app.frame()->state().viewMode, orvan::ui::kModeDisplay);
}

TEST_F(StartupTest, ArgumentsThatNameNothingOrAreTooManyOpenTheLastFolder)
{
    const QString picture = QDir(other_).filePath(QStringLiteral("P1.jpg"));
    for (const QStringList& arguments :
        { QStringList { picture, picture }, QStringList { QStringLiteral("/nowhere.jpg") },
            QStringList { QStringLiteral("-nologo") }, QStringList {} }) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        COrvanApp app;
        ASSERT_TRUE(app.initInstance(arguments));
        EXPECT_EQ(QDir::cleanPath(app.frame()->state().folderPath).toStdString(), last_.toStdString());
        EXPECT_EQ(app.frame()->state().count(), 3);
        EXPECT_TRUE(app.frame()->state().startNoticeOn);
        EXPECT_TRUE(app.frame()->state().treeShown);
        EXPECT_EQ(app.frame()->toolImage(orvan::app::kCmdTree), 5);
    }
}

TEST_F(StartupTest, AFolderArgumentOpensThatFolderAndIsRememberedAtExit)
{
    {
        COrvanApp app;
        ASSERT_TRUE(app.initInstance({ other_ }));
        EXPECT_EQ(QDir::cleanPath(app.frame()->state().folderPath).toStdString(), other_.toStdString());
        EXPECT_EQ(app.frame()->state().count(), 2);
    }
    // The tree keeps it in its own form, which may end in "/".
    const QString stored = RegistryKey(QString::fromLatin1(RegistryKey::kOrvanKey))
                               .readString(QStringLiteral("LastUsedFolder"));
    EXPECT_EQ(QDir::cleanPath(stored).toStdString(), other_.toStdString());
}

TEST_F(StartupTest, RememberedPictureIndexAppliesToTheLastFolderOnly)
{
    RegistryKey(QString::fromLatin1(RegistryKey::kOrvanKey))
        .writeNumber(QStringLiteral("LastPictureIndex"), 2);
    {
        COrvanApp app;
        ASSERT_TRUE(app.initInstance({}));
        EXPECT_EQ(app.frame()->state().currentIndex, 2);
    }
    COrvanApp app;
    ASSERT_TRUE(app.initInstance({ other_ }));
    EXPECT_EQ(app.frame()->state().currentIndex, 0);
}

TEST_F(StartupTest, SplashUnlessAskedNotTo)
{
    const struct {
        QStringList arguments;
        bool splash;
    } cases[]
        = { { {}, true }, { { "-nologo" }, false }, { { "-NOLOGO" }, true }, { { "/Embedding" }, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        COrvanApp app;
        ASSERT_TRUE(app.initInstance(c.arguments));
        EXPECT_EQ(app.splashShown(), c.splash);
    }
}

TEST_F(StartupTest, ShortcutsOnlyOnTheFirstStartEvenWhenDeleted)
{
    {
        COrvanApp app;
        ASSERT_TRUE(app.initInstance({}));
    }
    EXPECT_TRUE(QFile::exists(shortcut()));
    EXPECT_EQ(
        RegistryKey(QString::fromLatin1(RegistryKey::kOrvanKey)).readNumber(QStringLiteral("FirstRun"), 1),
        0u);
    ASSERT_TRUE(QFile::remove(shortcut()));
    {
        COrvanApp app;
        ASSERT_TRUE(app.initInstance({}));
    }
    EXPECT_FALSE(QFile::exists(shortcut()));
}

TEST_F(StartupTest, FullPageModeIsTakenOverFromTheLastRun)
{
    RegistryKey(QString::fromLatin1(RegistryKey::kOrvanKey)).writeNumber(QStringLiteral("FullPageMode"), 5);
    COrvanApp app;
    ASSERT_TRUE(app.initInstance({}));
    EXPECT_TRUE(app.frame()->state().settings.fullPageMode);
    EXPECT_EQ(app.frame()->state().viewMode, orvan::ui::kModeOverview);
}

} // namespace
