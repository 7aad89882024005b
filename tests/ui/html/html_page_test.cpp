#include "ui/html/c_html_ctrl.h"
#include "ui/html/html_dialog.h"
#include "ui/support/widget_test.h"
#include "upload/stand_in_process.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace orvan::ui {
namespace {

using upload::testing::StandInProcess;

// The page control as a subclass sees it: the "app:" calls it receives.
class RecordingHtmlCtrl : public CHtmlCtrl {
public:
    using CHtmlCtrl::CHtmlCtrl;
    // Receives the part after "app:": "APP:refresh" gives "refresh", and "aPp:" gives an empty
    // string.
    void HandleAppLink(const QString& text) override { appLinks.append(text); }
    QStringList appLinks;
};

// A page control on the stand-in web server, which records every request it answers.
class HtmlPage : public testing::WidgetTest {
protected:
    void SetUp() override
    {
        // The service writes the requests it answers to recordPath(). A port of 0 means it did not
        // start, and the ASSERT ends the test there.
        web = std::make_unique<StandInProcess>(
            "web_service.py", std::vector<std::string> { "--record", recordPath().toStdString() });
        ASSERT_NE(web->port(), 0);
        page.resize(500, 320);
        page.show();
    }
    QString address(const char* name) const
    {
        return QStringLiteral("http://%1/%2").arg(QString::fromStdString(web->host()), QString::fromLatin1(name));
    }
    QString recordPath() const { return records.filePath(QStringLiteral("requests")); }
    QByteArray requests() const
    {
        QFile file(recordPath());
        // Before any request the file may not exist, which gives an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool waitForPage() const
    {
        // Waits up to 10 seconds for loading() to turn false.
        return QTest::qWaitFor([this] { return !page.loading(); }, 10000);
    }
    // Clicks into the middle of `text` on the page, as the user would click a link.
    void click(const QString& text)
    {
        const QTextCursor found = page.document()->find(text);
        ASSERT_FALSE(found.isNull()) << text.toStdString();
        QTextCursor inside(page.document());
        // The midpoint between the start and end of the match puts the click inside the link text
        // rather than on its edge.
        inside.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
        const QPoint at = page.cursorRect(inside).center();
        QTest::mouseClick(page.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    int redPixels()
    {
        const QImage shot = page.viewport()->grab().toImage();
        int red = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor colour = shot.pixelColor(x, y);
                // Counts near-pure red pixels with some tolerance, so scaled or blended pixels
                // still count.
                red += colour.red() > 220 && colour.green() < 40 && colour.blue() < 40;
            }
        }
        return red;
    }

    QTemporaryDir records;
    std::unique_ptr<StandInProcess> web;
    // Declared last and therefore destroyed first. records outlives web, so the directory still
    // exists while the service writes to it.
    RecordingHtmlCtrl page { nullptr };
};

TEST_F(HtmlPage, ShowsThePictureFollowsLinksAndHandsAppAddressesOver)
{
    page.navigate(address("bild.html"));
    ASSERT_TRUE(waitForPage());
    EXPECT_TRUE(page.toPlainText().contains(QStringLiteral("Bild")));
    // 60 * 40 * 9 / 10 = 2160, at least 90% of the picture's pixels.
    EXPECT_GT(redPixels(), 60 * 40 * 9 / 10); // the 60 × 40 red picture of the page

    click(QStringLiteral("Neu laden")); // APP:refresh
    QTest::qWait(200);
    EXPECT_EQ(page.appLinks, QStringList { QStringLiteral("refresh") });
    // The app link leaves the current address unchanged.
    EXPECT_EQ(page.address().toString(), address("bild.html"));
    // Lower-casing catches any case; the app link never reached the server.
    EXPECT_FALSE(requests().toLower().contains("refresh"));

    click(QStringLiteral("Weiter"));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return page.address().toString() == address("willkommen.html") && !page.loading(); }, 10000));
    EXPECT_TRUE(page.toPlainText().contains(QStringLiteral("Orvan")));
}

TEST_F(HtmlPage, AppAddressesAreNeverLoadedWhateverTheirCase)
{
    struct Case {
        const char* address;
        const char* handed;
    };
    const Case cases[] = { { "APP:refresh", "refresh" }, { "app:close", "close" }, { "aPp:", "" } };
    for (const Case& c : cases) {
        page.appLinks.clear();
        page.navigate(QString::fromLatin1(c.address));
        EXPECT_EQ(page.appLinks, QStringList { QString::fromLatin1(c.handed) }) << c.address;
        // An app address starts no load and leaves the address empty.
        EXPECT_FALSE(page.loading());
        EXPECT_TRUE(page.address().isEmpty());
    }
}

TEST_F(HtmlPage, PageThatCannotBeLoadedShowsAGermanMessage)
{
    struct Case {
        QString address;
        const char* message;
    };
    const Case cases[] = {
        { QStringLiteral("http://127.0.0.1:%1/weg.html").arg(upload::testing::closedPort()),
            "konnte nicht geladen werden" },
        { QStringLiteral("file:///etc/passwd"), "Hier können nur Webseiten (http oder https) angezeigt werden." },
    };
    for (const Case& c : cases) {
        page.navigate(c.address);
        ASSERT_TRUE(waitForPage()) << c.address.toStdString();
        EXPECT_TRUE(page.toPlainText().contains(QString::fromUtf8(c.message))) << page.toPlainText().toStdString();
    }
}

TEST(HtmlDialogSize, PageAreaFollowsTheServiceWithDefaultsBelowOne)
{
    struct Case {
        int width;
        int height;
        QSize page;
    };
    const Case cases[] = {
        { 0, 0, { 500, 320 } },
        { 640, 400, { 640, 400 } },
        { -3, 200, { 500, 200 } },
        { 300, 0, { 300, 320 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(HtmlDialog::pageSize(c.width, c.height), c.page) << c.width << "x" << c.height;
}

} // namespace
} // namespace orvan::ui
