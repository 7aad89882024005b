/*
 * Tests what start-up does, each run against a made-up home: the minimum screen size, which folder
 * and picture initInstance opens for each kind of argument, the splash rule, the first-run
 * launcher and default-program question, the early decode of the first picture and the German Qt
 * button texts. Before each test the StartupTest fixture points HOME, the XDG folders and both
 * ORVAN_ folders into one temporary directory. It also creates two folders of picture files and
 * stores the first one as LastUsedFolder, so each COrvanApp built in a test starts from that
 * state. Several tests build COrvanApp inside its own block, so that the application is destroyed
 * before the values it leaves behind are read back.
 */
#include "app/application.h"
#include "app/command_ids.h"
#include "app/main_frame.h"
#include "app/qt_german_texts.h"
#include "app/registry_key.h"
#include "app/startup_picture.h"
#include "picture/jpeg_encoder.h"
#include "picture/startup_decode.h"
#include "ui/view/display_decode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using orvan::app::COrvanApp;
using orvan::app::RegistryKey;

TEST(Startup, ScreenMustBeAtLeast640By480)
{
    // Each size is paired with whether it is accepted; 639 by 480 and 640 by 479 show that the
    // width and the height must each reach the minimum on their own, and 0 by 0 covers an empty
    // size.
    const struct {
        QSize screen;
        bool fits;
    } cases[] = { { { 640, 480 }, true }, { { 639, 480 }, false }, { { 640, 479 }, false },
        { { 1920, 1080 }, true }, { { 0, 0 }, false } };
    for (const auto& c : cases) {
        // Only the width is traced, so the 640 by 480 and 640 by 479 cases carry the same trace
        // label.
        SCOPED_TRACE(c.screen.width());
        EXPECT_EQ(COrvanApp::screenLargeEnough(c.screen), c.fits);
    }
}

// Start-ups in a made-up home: settings, launchers and pictures in temporary folders.
class StartupTest : public ::testing::Test {
protected:
    // The three shared variables are saved before they are overridden so TearDown can put them
    // back; any failed ASSERT here ends the test before the fixture's folders are used.
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        // The order of these names must match the indices of saved_ and the list in TearDown.
        const char* names[] = { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME" };
        for (size_t i = 0; i < saved_.size(); ++i)
            saved_[i] = qgetenv(names[i]);
        qputenv("HOME", home_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", home_.filePath(QStringLiteral("data")).toLocal8Bit());
        // Both ORVAN_ folders are set before the RegistryKey write at the end of SetUp, so that
        // value is written under the temporary home.
        qputenv("ORVAN_CONFIG_DIR", home_.filePath(QStringLiteral("orvan")).toLocal8Bit());
        qputenv("ORVAN_DATA_DIR", home_.filePath(QStringLiteral("orvan-data")).toLocal8Bit());
        // The Desktop folder gives the first-run launcher a place to go; shortcut() looks for it
        // there.
        ASSERT_TRUE(QDir(home_.path()).mkpath(QStringLiteral("Desktop")));
        // last_ gets three pictures (P0 to P2) and other_ gets two (P0, P1); the tests check these
        // counts through state().count().
        last_ = makeFolder(QStringLiteral("Zuletzt"), 3);
        other_ = makeFolder(QStringLiteral("Andere"), 2);
        // With this stored, a start without a usable argument opens last_.
        RegistryKey(QString::fromLatin1(RegistryKey::kOrvanKey))
            .writeString(QStringLiteral("LastUsedFolder"), last_);
    }
    // The ORVAN_ variables had no saved value, so they are unset rather than restored.
    void TearDown() override
    {
        const char* names[] = { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME" };
        for (size_t i = 0; i < saved_.size(); ++i)
            qputenv(names[i], saved_[i]);
        qunsetenv("ORVAN_CONFIG_DIR");
        qunsetenv("ORVAN_DATA_DIR");
    }

    // Each file is only opened for writing and then closed when it goes out of scope, so every
    // picture is an empty file named P0.jpg, P1.jpg and so on; tests that need real image data
    // overwrite one with encodeJpeg.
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

    // The launcher name is the test binary's file name up to its first dot, the same rule
    // DesktopEntry::fileName follows; for a binary named app_tests.exe the path is
    // Desktop/app_tests.desktop under the temporary home.
    QString shortcut() const
    {
        const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName().section('.', 0, 0);
        return home_.filePath(QStringLiteral("Desktop/%1.desktop").arg(name));
    }

    QTemporaryDir home_;
    // Holds HOME, XDG_CONFIG_HOME and XDG_DATA_HOME in that order.
    std::array<QByteArray, 3> saved_;
    QString last_;
    QString other_;
};

// P1.jpg is the second of the two files in other_, so once the folder is listed the index is 1;
// next() then goes to index 0, which shows that stepping past the last picture wraps around to the
// first.
TEST_F(StartupTest, APictureGivenIsShownAtOnceAndItsFolderFollowsForStepping)
{
    const QString picture = QDir(other_).filePath(QStringLiteral("P1.jpg"));
    COrvanApp app;
    ASSERT_TRUE(app.initInstance({ picture }));
    const orvan::ui::FrameState& state = app.frame()->state();
    EXPECT_EQ(app.frame()->windowTitle(), QStringLiteral(" Orvan-Up"));
    // Checked right after initInstance returns, before the folder listing has arrived.
    EXPECT_EQ(state.currentPicture(), picture) << "shown before its folder is read";
    EXPECT_EQ(state.viewMode, orvan::ui::kModeDisplay);

    // qWaitFor keeps the event loop running until the listing has arrived or its default timeout
    // runs out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.count() == 2; })) << "the folder is listed";
    EXPECT_EQ(state.currentIndex, 1);
    EXPECT_EQ(state.currentPicture(), picture);
    // cleanPath is used because the stored folder path may end in "/".
    EXPECT_EQ(QDir::cleanPath(state.folderPath).toStdString(), other_.toStdString());
    app.frame()->next();
    EXPECT_EQ(state.currentIndex, 0) << "stepping goes on through the folder";
}

// Notiz.txt is not taken up by the folder scan, so the list stays as the single given path and
// does not grow to the two JPEG files next to it.
TEST_F(StartupTest, AGivenFileTheFolderScanDoesNotTakeStaysAlone)
{
    const QString notPicture = QDir(other_).filePath(QStringLiteral("Notiz.txt"));
    QFile file(notPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    COrvanApp app;
    ASSERT_TRUE(app.initInstance({ notPicture }));
    // A fixed wait is used here because the expected result is that nothing changes, so there is
    // no condition to wait for.
    QTest::qWait(300); // the folder's listing has come back by then
    EXPECT_EQ(app.frame()->state().pictures, QStringList { notPicture });
}

// The question whether to become the default program comes on the first start; behind it the
// given picture must already be on the screen.
TEST_F(StartupTest, TheDefaultProgramQuestionStandsInFrontOfTheDrawnPicture)
{
    // The file is a real 300 by 200 JPEG at quality 90 in which every pixel is red 230 with green
    // and blue at 0, so its colour can be recognised in a screen grab.
    const QString picture = QDir(other_).filePath(QStringLiteral("Rot.jpg"));
    const int width = 300;
    const int height = 200;
    std::vector<std::uint8_t> red(static_cast<std::size_t>(width * height * 3), 0);
    for (std::size_t i = 0; i < red.size(); i += 3)
        red[i] = 230;
    ASSERT_TRUE(orvan::picture::encodeJpeg(picture.toStdString(), red.data(), width, height, 90, {}));

    COrvanApp app;
    QImage onScreen;
    int asked = 0;
    app.setDefaultProgramQuestion([&](QWidget* parent) {
        ++asked;
        onScreen = QGuiApplication::primaryScreen()->grabWindow(parent->winId()).toImage();
        return false;
    });
    ASSERT_TRUE(app.initInstance({ picture }));
    // The fixture's fresh home makes this the first start, so the question comes exactly once.
    ASSERT_EQ(asked, 1);
    const QWidget* view = app.frame()->views().pictureWidget;
    // The grab is of the whole frame window, so the centre of the picture widget is mapped into
    // frame coordinates before its pixel is read.
    const QPoint middle = view->mapTo(app.frame(), view->rect().center());
    ASSERT_TRUE(onScreen.rect().contains(middle));
    const QColor seen = onScreen.pixelColor(middle);
    // The limits leave room for JPEG and scaling error while still telling a red picture apart
    // from a blank background.
    EXPECT_GT(seen.red(), 180) << "the picture is drawn, not a blank window";
    EXPECT_LT(seen.green(), 60);
}

// The picture decoded from the first lines of main must be the one start-up shows, decoded as the
// display would decode it.
TEST_F(StartupTest, TheFirstPictureIsKnownBeforeTheWindowAndDecodedAsTheDisplayWould)
{
    // With index 2 stored, a start without arguments should begin at P2.jpg, the third file in
    // last_.
    RegistryKey key(QString::fromLatin1(RegistryKey::kOrvanKey));
    key.writeNumber(QStringLiteral("LastPictureIndex"), 2);
    const QString given = QDir(other_).filePath(QStringLiteral("P1.jpg"));
    // A picture argument names itself, a folder argument gives that folder's first file P0.jpg,
    // and no arguments give the last folder at the stored index.
    const struct {
        QStringList arguments;
        QString first;
    } cases[] = { { { given }, given }, { { other_ }, QDir(other_).filePath(QStringLiteral("P0.jpg")) },
        { {}, QDir(last_).filePath(QStringLiteral("P2.jpg")) } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(orvan::app::expectedFirstPicture(c.arguments).toStdString(), c.first.toStdString());
    }
    // With FullPageMode on, no first picture is expected; the value is set back to 0 so it does
    // not affect the decode checks below.
    key.writeNumber(QStringLiteral("FullPageMode"), 1);
    EXPECT_TRUE(orvan::app::expectedFirstPicture({}).isEmpty()) << "the overview comes first";
    key.writeNumber(QStringLiteral("FullPageMode"), 0);

    const int width = 2400;
    const int height = 1600;
    // (i * 7) / 3 cut down to a byte fills the 2400 by 1600 image with a changing pattern, so the
    // byte comparison below would catch a decode that differs.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 3));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>((i * 7) / 3);
    ASSERT_TRUE(orvan::picture::encodeJpeg(given.toStdString(), pixels.data(), width, height, 90, {}));

    // The decode is started the way main starts it, before any window exists.
    orvan::app::startDecodingFirstPicture({ given });
    orvan::ui::FrameState state;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The settings come from a default FrameState and the primary screen's size, the same inputs
    // the display uses.
    const auto settings = orvan::ui::displayDecodeSettings(state, screen);
    const auto atStart = orvan::picture::startup_decode::take(given.toStdString(), settings);
    ASSERT_TRUE(atStart.has_value());
    const auto usual = orvan::picture::Picture::decodeForDisplay(given.toStdString(), settings, {});
    ASSERT_TRUE(usual.has_value());
    ASSERT_EQ(atStart->dib->size(), usual->dib->size());
    EXPECT_TRUE(std::equal(atStart->dib->data(), atStart->dib->data() + atStart->dib->size(), usual->dib->data()))
        << "byte-identical to the display's own decode";
    // A second take for the same file and settings finds nothing, because the first take used up
    // the result.
    EXPECT_FALSE(orvan::picture::startup_decode::take(given.toStdString(), settings).has_value())
        << "taken once";

    // The decode is started again and then asked for with settings that differ only in gamma.
    orvan::app::startDecodingFirstPicture({ given });
    auto otherSettings = settings;
    otherSettings.gamma = 150;
    EXPECT_FALSE(orvan::picture::startup_decode::take(given.toStdString(), otherSettings).has_value())
        << "a decode with other settings is not taken";
}

TEST(QtTexts, QuestionsOfferJaAndNein)
{
    // Uses the QApplication created in main.
    ASSERT_TRUE(orvan::app::installQtGermanTexts(*QCoreApplication::instance()))
        << "Qt's German translation is installed";
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    // The ampersand marks a keyboard mnemonic and is removed before the texts are compared.
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Ja"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Nein"));
}

TEST_F(StartupTest, ArgumentsThatNameNothingOrAreTooManyOpenTheLastFolder)
{
    const QString picture = QDir(other_).filePath(QStringLiteral("P1.jpg"));
    // The cases are two pictures at once, a path that does not exist, a flag on its own and no
    // arguments; each one is expected to fall back to last_ with its three pictures, the start
    // notice and the tree shown, and tool image 5 on the tree button.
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

// The application is destroyed at the end of the inner block, and LastUsedFolder is read only
// after that.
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

// Index 2 is only valid in last_, which has three pictures; a start in other_ begins at index 0.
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

// The first start leaves a launcher and sets FirstRun to 0 (readNumber gives 1 when the value is
// absent); once the launcher has been deleted, a second start does not create it again.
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
    // 5 is stored rather than 1 to show that any value other than 0 turns full-page mode on, so
    // start-up begins in the overview.
    RegistryKey(QString::fromLatin1(RegistryKey::kOrvanKey)).writeNumber(QStringLiteral("FullPageMode"), 5);
    COrvanApp app;
    ASSERT_TRUE(app.initInstance({}));
    EXPECT_TRUE(app.frame()->state().settings.fullPageMode);
    EXPECT_EQ(app.frame()->state().viewMode, orvan::ui::kModeOverview);
}

} // namespace
