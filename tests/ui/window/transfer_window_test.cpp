/*
 * Drives the real main window's transfer panel with simulated keys and mouse clicks. The fixture
 * writes three seeded noise JPEGs and puts them on the frame's transfer list. It then installs,
 * for view mode kTransferMode, a TransferPanel whose modal dialogs come from a
 * ScriptedTransferDialogs object that the tests both script and inspect. Tests that transfer call
 * StandInService::start first, which launches a web and an FTP process and exports their hosts;
 * they then open the panel, sign in and poll until the panel reports no running transfer. Results
 * are read from the panel's controls, the log text, the frame's state and list, and the bytes the
 * FTP process stored under the album folder.
 */
#include "picture/jpeg_encoder.h"
#include "ui/controls/panel_button.h"
#include "ui/controls/panel_check_box.h"
#include "ui/controls/panel_edit.h"
#include "ui/controls/transfer_list_ctrl.h"
#include "ui/html/c_html_ctrl.h"
#include "ui/html/html_dialog.h"
#include "ui/panels/transfer/transfer_log.h"
#include "ui/panels/transfer/transfer_panel.h"
#include "ui/support/main_window_fixture.h"
#include "ui/support/scripted_transfer_dialogs.h"
#include "upload/stand_in_process.h"
#include "upload/worker_event.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QPointer>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <random>

namespace orvan::ui {
namespace {

using upload::SettleChoice;
using upload::testing::StandInProcess;

// The view mode that the panel command must switch to, and the slot that SetUp fills with the
// scripted panel.
constexpr int kTransferMode = 9;
// Passed to the web process as the album. Received pictures are looked up in the FTP folder of
// this name, and the list keeps it as its album folder when pictures stay unsent.
const QString kAlbum = QStringLiteral("alb_0042");

// The photo service's stand-in web and FTP servers on this machine, found by the program through
// ORVAN_WEB_HOST and ORVAN_FTP_HOST.
class StandInService {
public:
    bool start(const std::vector<std::string>& ftpOptions, const std::vector<std::string>& webOptions)
    {
        // The account matches the defaults of TransferWindow::signIn, so a plain signIn succeeds.
        // Requests are recorded into a file of the second temporary folder.
        std::vector<std::string> web { "--record", records_.filePath(QStringLiteral("requests")).toStdString(),
            "--account", "Anna:Geheim", "--album", kAlbum.toStdString() };
        // Caller options go after the fixed ones.
        web.insert(web.end(), webOptions.begin(), webOptions.end());
        web_ = std::make_unique<StandInProcess>("web_service.py", web);
        std::vector<std::string> ftp { "--root", root_.path().toStdString() };
        ftp.insert(ftp.end(), ftpOptions.begin(), ftpOptions.end());
        ftp_ = std::make_unique<StandInProcess>("ftp_service.py", ftp);
        // Hosts are exported only after both processes exist, so start must run before the panel
        // signs in.
        qputenv("ORVAN_WEB_HOST", QByteArray::fromStdString(web_->host()));
        qputenv("ORVAN_FTP_HOST", QByteArray::fromStdString(ftp_->host()));
        // Both processes must report a nonzero port; tests ASSERT on this result before opening
        // the panel.
        return web_->port() != 0 && ftp_->port() != 0;
    }
    // Clears the variables even when start never ran, so no later test reaches processes that have
    // ended.
    ~StandInService()
    {
        qunsetenv("ORVAN_WEB_HOST");
        qunsetenv("ORVAN_FTP_HOST");
    }

    QString page(const char* name) const
    {
        // Built from the web host, so it equals the addresses the program opens, for example
        // page("album.html") for the result page.
        return QStringLiteral("http://%1/%2").arg(QString::fromStdString(web_->host()), QString::fromLatin1(name));
    }
    QByteArray received(const QString& name) const
    {
        // Files land in the album folder under the FTP root, named as TransferWindow::received
        // builds them.
        QFile file(root_.filePath(kAlbum + QLatin1Char('/') + name));
        // An unreadable file yields "<missing>" rather than empty text, so it never equals bytesOf
        // of a picture, whose failure case is empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private:
    // Members are destroyed in reverse order, so both processes end before their folders are
    // removed.
    QTemporaryDir root_;
    QTemporaryDir records_;
    std::unique_ptr<StandInProcess> web_;
    std::unique_ptr<StandInProcess> ftp_;
};

// Noise does not compress: each picture is a few hundred kilobytes, so a slowed server takes a
// while for it.
QString noisyPicture(const QString& path, unsigned seed)
{
    constexpr unsigned kWidth = 480;
    constexpr unsigned kHeight = 360;
    // Seeded per picture: each of the three files differs, and each is the same on every run.
    std::mt19937 random(seed);
    // 480 × 360 pixels × 3 bytes gives 518,400 random bytes of RGB data.
    std::vector<std::uint8_t> pixels(kWidth * kHeight * 3);
    for (std::uint8_t& value : pixels)
        value = static_cast<std::uint8_t>(random());
    // Quality 90. EXPECT is used rather than ASSERT because gtest's ASSERT cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(picture::encodeJpeg(path.toStdString(), pixels.data(), kWidth, kHeight, 90, std::string()));
    return path;
}

// Waits for `condition`, looking at it after every round of events (QTest::qWaitFor may handle a
// whole transfer's messages before it looks once).
bool waitUntil(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is checked before the clock in each round. An already true condition therefore
    // returns at once, and events processed just before the deadline still count.
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // The short sleep lets worker threads run between rounds.
        QThread::msleep(2);
    }
    return true;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // Returns empty text on failure, which "<missing>" from StandInService::received never equals.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Three generated pictures on the transfer list and the transfer panel of the real window, its
// modal windows answered by a script.
class TransferWindow : public testing::MainWindowTest {
public:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i)
            pictures.append(noisyPicture(QDir(folder.path()).filePath(QStringLiteral("foto%1.jpg").arg(i + 1)), i));
        openFolder();
        frame.command(40169); // all pictures of the folder onto the transfer list
        // Tests index pictures and list entries alike, so the list must hold exactly the three.
        ASSERT_EQ(frame.transferList().size(), 3);
        auto scripted = std::make_unique<testing::ScriptedTransferDialogs>();
        // The unique_ptr moves into the panel below; this raw pointer stays so tests can script
        // answers and read counters.
        dialogs = scripted.get();
        // Done before openPanel, so every visit to kTransferMode shows the panel with scripted
        // dialogs.
        view().replacePanel(kTransferMode, std::make_unique<TransferPanel>(view(), frame, std::move(scripted)));
    }

    void openPanel()
    {
        frame.command(40147);
        // Asserted because every later lookup goes through the current panel; tests call this
        // again after leaving.
        ASSERT_EQ(frame.state().viewMode, kTransferMode);
        ASSERT_NE(panel(), nullptr);
    }
    // Null whenever the current panel is not a TransferPanel, for instance after leaving to view
    // mode 1.
    TransferPanel* panel() { return dynamic_cast<TransferPanel*>(view().currentPanel()); }
    // The panel's control of that name; those of an earlier visit may wait hidden for their deletion.
    template <class Control> Control& control(const char* name)
    {
        // Only a control visible within the view counts, so a hidden one from an earlier visit is
        // skipped.
        for (Control* found : view().findChildren<Control*>(QString::fromLatin1(name))) {
            if (found->isVisibleTo(&view()))
                return *found;
        }
        // A reference must be returned, so after the failure is recorded the exception ends the
        // test.
        ADD_FAILURE() << "no control " << name;
        throw std::runtime_error(name);
    }
    PanelButton& button(const char* name) { return control<PanelButton>(name); }
    TransferListCtrl& list() { return control<TransferListCtrl>("transferList"); }
    // Column 0 of the list's header carries the heading, including the count such as "(3)".
    QString heading() { return list().headerItem()->text(0); }
    QString logText() { return control<TransferLog>("transferLog").toPlainText(); }
    void signIn(const char* user = "Anna", const char* password = "Geheim")
    {
        // keyClicks appends to whatever the field already holds.
        QTest::keyClicks(&control<PanelEdit>("transferUserName"), QString::fromUtf8(user));
        QTest::keyClicks(&control<PanelEdit>("transferPassword"), QString::fromUtf8(password));
        QTest::mouseClick(&button("transferStart"), Qt::LeftButton);
    }
    bool waitForEnd(int milliseconds = 20000)
    {
        // Needs the panel to still be current; if it was left or replaced, the wait runs until the
        // timeout.
        return waitUntil([this] { return panel() && !panel()->transferRunning(); }, milliseconds);
    }
    std::vector<std::string> picturesFrom(int first) const
    {
        std::vector<std::string> paths;
        for (int i = first; i < pictures.size(); ++i)
            paths.push_back(QFile::encodeName(pictures.at(i)).toStdString());
        return paths;
    }
    static QString received(int number, const QString& picture)
    {
        // The zero-based number is padded to four digits and placed before the file name:
        // received(0, ".../foto1.jpg") gives "0000_foto1.jpg".
        return QStringLiteral("%1_%2").arg(number, 4, 10, QLatin1Char('0')).arg(QFileInfo(picture).fileName());
    }

    testing::ScriptedTransferDialogs* dialogs = nullptr;
    // Only tests that transfer start it; its destructor runs with the fixture.
    StandInService service;
};

TEST_F(TransferWindow, DeletingEveryEntryLeavesTheEmptyHeadingAndNoButtonToPress)
{
    openPanel();
    EXPECT_EQ(heading(), QString::fromUtf8("Zu übertragende Bilder (3)"));
    EXPECT_TRUE(button("transferStart").isEnabled());
    EXPECT_TRUE(button("transferRemove").isEnabled());
    // When the panel opens, the first entry is selected.
    EXPECT_EQ(list().selectedPaths(), QStringList { pictures.at(0) });

    // The entry at the old place is selected next, then the last one.
    list().selectOnly(1);
    QTest::mouseClick(&button("transferRemove"), Qt::LeftButton);
    EXPECT_EQ(heading(), QString::fromUtf8("Zu übertragende Bilder (2)"));
    EXPECT_EQ(list().selectedPaths(), QStringList { pictures.at(2) });
    // Removal in the panel also takes the picture off the frame's transfer list.
    EXPECT_FALSE(frame.isOnTransferList(pictures.at(1)));
    QTest::mouseClick(&button("transferRemove"), Qt::LeftButton);
    EXPECT_EQ(list().selectedPaths(), QStringList { pictures.at(0) });
    QTest::mouseClick(&button("transferRemove"), Qt::LeftButton);

    // Once the list is empty, the heading changes its text and both buttons are disabled.
    EXPECT_EQ(heading(), QString::fromUtf8("Keine zu übertragende Bilder vorhanden"));
    EXPECT_EQ(list().topLevelItemCount(), 0);
    EXPECT_FALSE(button("transferStart").isEnabled());
    EXPECT_FALSE(button("transferRemove").isEnabled());
    EXPECT_TRUE(frame.transferList().empty());
}

TEST_F(TransferWindow, EveryControlHasAGermanNameAndTabGoesRoundThem)
{
    openPanel();
    const std::pair<const char*, const char*> names[] = {
        { "transferUserName", "Benutzername" },
        { "transferPassword", "Kennwort" },
        { "transferKeepUserName", "Benutzernamen merken" },
        { "transferKeepPassword", "Kennwort merken" },
        { "transferStart", "Übertragen" },
        { "transferStop", "Abbrechen" },
        { "transferList", "Zu übertragende Bilder" },
        { "transferRemove", "Eintrag löschen" },
        { "transferLog", "Übertragungsprotokoll" },
        { "transferRegistration", "Wenn Sie noch nicht Mitglied bei Orvan sind: Klicken Sie hier" },
    };
    for (const auto& [name, german] : names)
        EXPECT_EQ(control<QWidget>(name).accessibleName(), QString::fromUtf8(german)) << name;
    EXPECT_EQ(control<QWidget>("transferPreview").accessibleName(), QString::fromUtf8("Vorschau des ausgewählten Bildes"));
    EXPECT_TRUE(control<QWidget>("transferRegistration").toolTip().endsWith(QStringLiteral("/register/")));
    EXPECT_EQ(control<PanelEdit>("transferUserName").maxLength(), 40);
    EXPECT_EQ(control<PanelEdit>("transferPassword").echoMode(), QLineEdit::Password);

    // Tab goes from the user name through every control and back; Enter presses the focused one.
    ASSERT_TRUE(control<PanelEdit>("transferUserName").hasFocus());
    // Ten tabs over ten names: step % 10 maps the tenth step to index 0, so focus comes back to
    // the user name.
    for (size_t step = 1; step <= std::size(names); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(names[step % std::size(names)].first))
            << step;
    }
    // Five more tabs from the user name reach the sixth name, transferStop.
    for (int step = 0; step < 5; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("transferStop"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Enter on transferStop leaves to view mode 1 without a settle question, since nothing is
    // running.
    EXPECT_EQ(frame.state().viewMode, 1);
    EXPECT_EQ(dialogs->settleQuestions, 0);
}

TEST_F(TransferWindow, LeavingWithoutATransferAsksNothing)
{
    struct Case {
        const char* name;
        std::function<void(TransferWindow&)> leave;
    };
    const Case cases[] = {
        { "Esc in the user name field",
            [](TransferWindow& t) { QTest::keyClick(&t.control<PanelEdit>("transferUserName"), Qt::Key_Escape); } },
        { "Esc in the list", [](TransferWindow& t) { QTest::keyClick(&t.list(), Qt::Key_Escape); } },
        { "the button Abbrechen",
            [](TransferWindow& t) { QTest::mouseClick(&t.button("transferStop"), Qt::LeftButton); } },
    };
    // All cases run in one fixture, and each reopens the panel that the previous case left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openPanel();
        c.leave(*this);
        // Lets any queued leaving work finish before the state is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(frame.state().viewMode, 1);
        EXPECT_FALSE(frame.state().transferShown);
        EXPECT_EQ(dialogs->settleQuestions, 0);
        // Leaving keeps all three pictures listed.
        EXPECT_EQ(frame.transferList().size(), 3);
    }
}

TEST_F(TransferWindow, MissingPasswordStartsNothingAndLeavesTheWindowFree)
{
    openPanel();
    QTest::keyClicks(&control<PanelEdit>("transferUserName"), QStringLiteral("Anna"));
    // Start with only a user name: the scripted dialogs record one message, focus moves to the
    // password field, and nothing starts.
    QTest::mouseClick(&button("transferStart"), Qt::LeftButton);
    EXPECT_EQ(dialogs->messages, QStringList { QStringLiteral("Geben Sie Ihr Kennwort ein.") });
    EXPECT_TRUE(control<PanelEdit>("transferPassword").hasFocus());
    EXPECT_FALSE(panel()->transferRunning());
    EXPECT_FALSE(frame.state().uploadRunning);
    EXPECT_TRUE(button("transferStart").isEnabled());
    QTest::keyClick(&control<PanelEdit>("transferPassword"), Qt::Key_Escape);
    EXPECT_EQ(frame.state().viewMode, 1);
    EXPECT_EQ(dialogs->settleQuestions, 0);
}

TEST_F(TransferWindow, ThreePicturesArriveUnchangedAndTheListEmpties)
{
    // Received slowly enough that the page window of the sign-in can be seen.
    ASSERT_TRUE(service.start({ "--read-pause", "0.005" }, {}));
    openPanel();
    signIn();
    // The log text is printed if the page window never appears.
    ASSERT_TRUE(waitUntil([this] { return frame.pageWindow() != nullptr; }, 10000)) << logText().toStdString();
    // The QPointer turns null if the dialog is deleted, and the loading wait checks this before
    // each look.
    const QPointer<HtmlDialog> page = frame.pageWindow();
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(page->isModal());
    EXPECT_EQ(page->html().address().toString(), service.page("willkommen.html"));
    EXPECT_EQ(page->html().width(), 640); // as the sign-in answer asked
    ASSERT_TRUE(waitUntil([&page] { return page && !page->html().loading(); }, 5000));
    EXPECT_TRUE(page->html().toPlainText().contains(QStringLiteral("Orvan")));

    ASSERT_TRUE(waitForEnd());
    QCoreApplication::processEvents();
    // Each stored file must equal its source byte for byte. Received names count from 0, while the
    // log lines built with i + 1 count from 1.
    for (int i = 0; i < pictures.size(); ++i)
        EXPECT_EQ(service.received(received(i, pictures.at(i))), bytesOf(pictures.at(i))) << i;
    const QString log = logText();
    EXPECT_TRUE(log.startsWith(QStringLiteral("Orvan/1.1 client\nDie Übertragung wird vorbereitet...\n")));
    for (int i = 0; i < pictures.size(); ++i) {
        EXPECT_TRUE(log.contains(QStringLiteral("   Das Bild (%1/3) \"%2\" wurde übertragen.")
                                     .arg(i + 1)
                                     .arg(QFileInfo(pictures.at(i)).fileName())))
            << log.toStdString();
    }
    EXPECT_TRUE(log.endsWith(QStringLiteral("Übertragung wurde beendet.\n"))) << log.toStdString();
    // The result page goes through the scripted dialogs and is recorded once, with its address.
    EXPECT_EQ(dialogs->resultPages, QStringList { service.page("album.html") });
    EXPECT_EQ(frame.pageWindow(), nullptr); // closed by the session's end

    EXPECT_TRUE(frame.transferList().empty());
    // A transfer that sent everything also clears the album folder, unlike the failed transfer
    // below.
    EXPECT_TRUE(frame.transferList().albumFolder().empty());
    EXPECT_EQ(heading(), QString::fromUtf8("Keine zu übertragende Bilder vorhanden"));
    EXPECT_FALSE(button("transferStart").isEnabled());
    EXPECT_FALSE(frame.state().uploadRunning);
    // Over by itself: leaving asks nothing.
    QTest::mouseClick(&button("transferStop"), Qt::LeftButton);
    EXPECT_EQ(frame.state().viewMode, 1);
    EXPECT_EQ(dialogs->settleQuestions, 0);
}

TEST_F(TransferWindow, FtpServerGoneDuringThePictureTwoKeepsTheRestAndTheAlbum)
{
    // The FTP process is started with --die-during 2; the first picture must still arrive whole.
    ASSERT_TRUE(service.start({ "--die-during", "2" }, {}));
    openPanel();
    signIn();
    ASSERT_TRUE(waitForEnd());
    QCoreApplication::processEvents();

    EXPECT_EQ(service.received(received(0, pictures.at(0))), bytesOf(pictures.at(0)));
    const QString log = logText();
    EXPECT_TRUE(log.contains(QStringLiteral("   ** Das Bild (2/3) \"%1\" konnte nicht übertragen werden **")
                                 .arg(QFileInfo(pictures.at(1)).fileName())))
        << log.toStdString();
    // The failed picture and all pictures after it stay listed, in order, and the album folder is
    // kept.
    EXPECT_EQ(frame.transferList().entries(), picturesFrom(1));
    EXPECT_EQ(frame.transferList().albumFolder(), kAlbum.toStdString());
    EXPECT_EQ(heading(), QString::fromUtf8("Zu übertragende Bilder (2)"));
    EXPECT_TRUE(button("transferStart").isEnabled());
    EXPECT_FALSE(frame.state().uploadRunning);
    EXPECT_EQ(frame.pageWindow(), nullptr);
}

TEST_F(TransferWindow, StopDuringASlowTransferAsksAndSettlesByTheAnswer)
{
    struct Case {
        const char* name;
        SettleChoice answer;
        size_t listed;
        bool albumKept;
    };
    // KeepUnsent leaves all three pictures listed because the first was not finished;
    // CancelEntirely empties both the list and the album folder.
    const Case cases[] = {
        { "resume later", SettleChoice::KeepUnsent, 3, true },
        { "cancel entirely", SettleChoice::CancelEntirely, 0, false },
    };
    // The first picture alone would take many seconds.
    ASSERT_TRUE(service.start({ "--read-pause", "0.05" }, {}));
    // Both cases share one started service, and each case reopens the panel.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openPanel();
        signIn();
        // Stop is pressed only once the log shows that a picture's transfer has begun.
        ASSERT_TRUE(waitUntil(
            [this] { return logText().contains(QString::fromUtf8("Übertragen von")); }, 10000));
        dialogs->settleAnswers = { c.answer };
        QString logWhenAsked;
        QStringList selectedWhenAsked;
        qint64 askedAfter = -1;
        QElapsedTimer clock;
        // Captures the log, the selection and the elapsed time at the moment the settle question
        // is asked, before the answer changes anything.
        dialogs->whenAsked = [&] {
            askedAfter = clock.elapsed();
            logWhenAsked = logText();
            selectedWhenAsked = list().selectedPaths();
        };
        clock.start();
        QTest::mouseClick(&button("transferStop"), Qt::LeftButton);

        EXPECT_EQ(dialogs->settleQuestions, 1);
        // Reset so that the next case counts only its own question.
        dialogs->settleQuestions = 0;
        // The worker has returned its outcome within the second (the album folder comes from it).
        EXPECT_GE(askedAfter, 0);
        EXPECT_LT(askedAfter, 1500);
        // The picture being sent is the one selected in the list.
        EXPECT_EQ(selectedWhenAsked, QStringList { pictures.at(0) });
        EXPECT_TRUE(logWhenAsked.endsWith(QString::fromUtf8("\nDie Übertragung wird abgebrochen...\n")))
            << logWhenAsked.toStdString();
        EXPECT_EQ(frame.state().viewMode, 1);
        EXPECT_FALSE(frame.state().uploadRunning);
        // The expected count comes from the case and is compared as int.
        EXPECT_EQ(frame.transferList().size(), static_cast<int>(c.listed));
        EXPECT_EQ(frame.transferList().albumFolder(), c.albumKept ? kAlbum.toStdString() : std::string());
        QCoreApplication::processEvents();
        // After one more round of events, no page window remains.
        EXPECT_EQ(frame.pageWindow(), nullptr);
    }
}

TEST_F(TransferWindow, PageWindowTakesTheSizeOfTheSignInAnswer)
{
    // No width in the answer: the page area is 500 pixels wide.
    ASSERT_TRUE(service.start({ "--read-pause", "0.005" }, { "--dialog-size", "0x0" }));
    openPanel();
    signIn();
    ASSERT_TRUE(waitUntil([this] { return frame.pageWindow() != nullptr; }, 10000));
    // The width is 500 here, against 640 when the answer gives one, and the stored dialog width
    // setting stays 0.
    EXPECT_EQ(frame.pageWindow()->html().width(), 500);
    EXPECT_EQ(frame.state().settings.htmlDialogW, 0);
    ASSERT_TRUE(waitForEnd());
}

TEST_F(TransferWindow, RememberedAccountIsThereAtTheNextVisitAfterAFailedSignIn)
{
    // Nothing listens on the web server's port: the session logs the error and ends.
    qputenv("ORVAN_WEB_HOST", QByteArray("127.0.0.1:") + QByteArray::number(upload::testing::closedPort()));
    openPanel();
    // Both boxes are ticked before Start, so the account is saved at that start even though the
    // sign-in then fails.
    QTest::mouseClick(&control<PanelCheckBox>("transferKeepUserName"), Qt::LeftButton);
    QTest::mouseClick(&control<PanelCheckBox>("transferKeepPassword"), Qt::LeftButton);
    // The password is typed in mixed case; the next visit must show both texts lower-cased, as the
    // saving logic stores them.
    signIn("Anna", "GeHeim");
    ASSERT_TRUE(waitForEnd());
    QCoreApplication::processEvents();
    EXPECT_TRUE(logText().contains(QStringLiteral("Ein Fehler ist aufgetreten."))) << logText().toStdString();
    EXPECT_EQ(frame.transferList().size(), 3);
    EXPECT_TRUE(button("transferStart").isEnabled());
    qunsetenv("ORVAN_WEB_HOST");

    // Esc in the list leaves the panel; the fields of the next visit are then filled from the
    // stored account.
    QTest::keyClick(&list(), Qt::Key_Escape);
    ASSERT_EQ(frame.state().viewMode, 1);
    EXPECT_EQ(dialogs->settleQuestions, 0); // the session was over
    openPanel();
    EXPECT_EQ(control<PanelEdit>("transferUserName").text(), QStringLiteral("anna"));
    EXPECT_EQ(control<PanelEdit>("transferPassword").text(), QStringLiteral("geheim"));
    EXPECT_TRUE(control<PanelCheckBox>("transferKeepUserName").isChecked());
    EXPECT_TRUE(control<PanelCheckBox>("transferKeepPassword").isChecked());
}

TEST_F(TransferWindow, LogLinesOfAnEarlierTransferNeverReachANewLog)
{
    // Posted to the frame before the panel opens.
    QCoreApplication::postEvent(&frame,
        new upload::WorkerEvent(upload::WorkerMessage::TransferPanelText, QStringLiteral("alte Zeile")));
    openPanel();
    // The earlier line reaches the frame here at the latest, while the panel is open, yet it must
    // not be shown.
    QCoreApplication::processEvents();
    EXPECT_FALSE(logText().contains(QStringLiteral("alte Zeile")));
    // A line of the panel's own time is shown.
    QCoreApplication::postEvent(&frame,
        new upload::WorkerEvent(upload::WorkerMessage::TransferPanelText, QStringLiteral("neue Zeile")));
    QCoreApplication::processEvents();
    EXPECT_TRUE(logText().contains(QStringLiteral("neue Zeile")));
}

} // namespace
} // namespace orvan::ui
