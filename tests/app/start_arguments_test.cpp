/*
 * Tests StartArguments::parse, which sets showSplash from the command-line flags, and target,
 * which turns a single argument into an existing path under the folder it is given. The splash
 * flags accept both - and / prefixes. The target tests expect a path only when exactly one
 * argument names an existing file or folder, or a pattern that matches one.
 */
#include "app/start_arguments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using orvan::app::StartArguments;

TEST(StartArguments, SplashFlags)
{
    // nologo must match in case, while Embedding and automation switch the splash off in any case,
    // and a second argument does not undo that.
    const struct {
        QStringList arguments;
        bool splash;
    } cases[] = {
        { {}, true },
        { { "-nologo" }, false },
        { { "/nologo" }, false },
        { { "-NOLOGO" }, true }, // exact case only
        { { "-NoLogo" }, true },
        { { "nologo" }, true }, // a plain word is a file name
        { { "-Embedding" }, false },
        { { "-embedding" }, false },
        { { "/automation" }, false },
        { { "-AUTOMATION", "x.jpg" }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(StartArguments::parse(c.arguments).showSplash, c.splash);
    }
}

class StartTargetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        // The folder holds two pictures, a file named nologo and a subfolder, so plain names,
        // patterns and the flag each have something to resolve to.
        for (const char* name : { "Bild 1.JPG", "nologo", "b2.jpg" }) {
            QFile file(folder_.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("Urlaub")));
    }

    QString target(const QStringList& arguments) const
    {
        return StartArguments::parse(arguments).target(folder_.path());
    }

    QTemporaryDir folder_;
};

TEST_F(StartTargetTest, OneExistingArgumentIsTakenWithItsSpelling)
{
    EXPECT_EQ(target({ QStringLiteral("Bild 1.JPG") }), folder_.filePath(QStringLiteral("Bild 1.JPG")));
    EXPECT_EQ(
        target({ folder_.filePath(QStringLiteral("b2.jpg")) }), folder_.filePath(QStringLiteral("b2.jpg")));
    EXPECT_EQ(target({ QStringLiteral("Urlaub") }), folder_.filePath(QStringLiteral("Urlaub")));
    // The pattern *.jpg resolves to b2.jpg alone, since Bild 1.JPG differs in case.
    EXPECT_EQ(target({ QStringLiteral("*.jpg") }), folder_.filePath(QStringLiteral("b2.jpg")));
}

TEST_F(StartTargetTest, NologoCountsAsTheOneArgumentAndIsLookedUpAsAFile)
{
    const StartArguments start = StartArguments::parse({ QStringLiteral("-nologo") });
    EXPECT_FALSE(start.showSplash);
    // The flag still counts as the single argument, so target finds the file nologo in the folder.
    EXPECT_EQ(start.target(folder_.path()), folder_.filePath(QStringLiteral("nologo")));
}

TEST_F(StartTargetTest, NothingIsTakenFromMissingNamesOrSeveralArguments)
{
    EXPECT_TRUE(target({}).isEmpty());
    EXPECT_TRUE(target({ QStringLiteral("bild 1.jpg") }).isEmpty()); // names differ in case here
    EXPECT_TRUE(target({ QStringLiteral("missing.jpg") }).isEmpty());
    EXPECT_TRUE(target({ QStringLiteral("*.png") }).isEmpty());
    // Two arguments give no target, even when each names an existing file, and -nologo counts
    // toward the two.
    EXPECT_TRUE(target({ QStringLiteral("b2.jpg"), QStringLiteral("Bild 1.JPG") }).isEmpty());
    EXPECT_TRUE(target({ QStringLiteral("-nologo"), QStringLiteral("b2.jpg") }).isEmpty());
}

} // namespace
