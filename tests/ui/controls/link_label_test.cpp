/*
 * Tests LinkLabel and the parser behind it. parseLinkText splits a text holding one anchor into a
 * prefix, an address, the link text and a suffix, and the table checks how cut-off or malformed
 * tags fall into those four parts. The fixture puts the label on a 600 by 100 area and sizes it to
 * its own text. PanelHost takes every panel key and counts clicks, and UrlCatcher catches http and
 * https addresses, so no browser is started. The tests send mouse moves, clicks and keys straight
 * to the label, then check hover state, cursor, pixel colours and where each key ends up.
 */
#include "resources/artwork.h"
#include "ui/controls/control_ptr.h"
#include "ui/controls/link_label.h"
#include "ui/support/widget_test.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

namespace orvan::ui {

// gtest finds this PrintTo by argument-dependent lookup and uses it to print a LinkText in failure
// messages, with all four parts quoted.
void PrintTo(const LinkText& parts, std::ostream* out)
{
    *out << "prefix \"" << parts.prefix.toStdString() << "\" address \"" << parts.address.toStdString()
         << "\" link \"" << parts.link.toStdString() << "\" suffix \"" << parts.suffix.toStdString() << '"';
}

namespace {

TEST(LinkText, PartsOfTheText)
{
    struct Case {
        const char* name;
        const char* text;
        LinkText parts;
    };
    // Each cut-off case keeps what was read so far. "Vorn <a href" ends before any address, so
    // only the prefix is set. A missing closing quote lets the address run to the next '>', which
    // gives "/register/" and the link "Klicken".
    const Case cases[] = {
        { "whole anchor", "Mehr unter <a href=\"https://x.example/\">x.example</a>, jederzeit.",
            { "Mehr unter ", "https://x.example/", "x.example", ", jederzeit." } },
        { "no tag: all plain", "Nur Text ohne Verweis", { "Nur Text ohne Verweis", "", "", "" } },
        { "missing closing quote ends the address at >", "Hier <a href=\"/register/>Klicken</a> bitte",
            { "Hier ", "/register/", "Klicken", " bitte" } },
        { "unquoted address after a blank", "<a href= /r/>R</a>", { "", "/r/", "R", "" } },
        { "text ends inside the href", "Vorn <a href=\"https://x.ex", { "Vorn ", "https://x.ex", "", "" } },
        { "text ends before the address", "Vorn <a href", { "Vorn ", "", "", "" } },
        { "no closing tag", "Vorn <a href=\"/a\">Link", { "Vorn ", "/a", "Link", "" } },
        { "closing tag cut off", "<a href=\"/a\">Link</a", { "", "/a", "Link", "" } },
    };
    for (const Case& c : cases) {
        // Adds the case name to any failure inside this loop iteration.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseLinkText(QString::fromUtf8(c.text)), c.parts);
    }
}

// The picture view as a label sees it: it takes Tab, Enter and Esc.
class PanelHost : public PanelControlHost {
public:
    // Records the key and returns true, so the label treats every key it offers as taken by the
    // panel and does nothing more with it.
    bool offerPanelKey(int key, Qt::KeyboardModifiers) override
    {
        offered.push_back(key);
        return true;
    }
    // Counts controlClicked calls; the click test expects exactly one per mouse click.
    void controlClicked(QWidget*) override { ++clicks; }
    void editFocused(QWidget*) override { }
    void controlCommand(int) override { }

    std::vector<int> offered;
    int clicks = 0;
};

// Takes the addresses the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Makes QDesktopServices::openUrl call the slot named "open" on this object for both schemes.
    // The string must match the slot declared below.
    UrlCatcher()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    }
    // Removes both handlers so that a later openUrl cannot reach a destroyed catcher.
    ~UrlCatcher() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    std::vector<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

class LinkLabelTest : public testing::WidgetTest {
protected:
    LinkLabelTest()
    {
        area.resize(600, 100);
        // A fixed font keeps linkStart's measurement in step with the painted layout.
        label->setTextFont(QFont(QStringLiteral("Sans"), 16));
        label->setText(QStringLiteral("Vorn <a href=\"https://orvan.example/\">Verweis</a> hinten"));
        // The label is exactly as wide as its text, so width() - 2 lands inside the suffix "
        // hinten".
        label->setGeometry(0, 0, label->textSize().width(), label->textSize().height());
        area.show();
        // Lets the show and layout events run before the first grab or move.
        QTest::qWait(1);
    }

    void moveTo(int x)
    {
        // A move with no button pressed, at height 5, sent straight to the label instead of
        // through the real pointer.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 5), label->mapToGlobal(QPointF(x, 5)), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label.get(), &move);
    }
    // The link text starts after the prefix "Vorn ", so its left edge is that prefix's advance in
    // the label's font.
    int linkStart() { return QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("Vorn ")); }
    bool handShown()
    {
        // Both parts are needed: without WA_SetCursor the label has no cursor of its own and shows
        // its parent's, whatever cursor() returns.
        return label->cursor().shape() == resources::cursor(LinkLabel::kHandCursor).shape()
            && label->testAttribute(Qt::WA_SetCursor);
    }

    PanelHost host;
    QWidget area;
    // Declared after host and area, which makeControl binds to and parents under. Members are
    // destroyed in reverse order, so the label goes before both.
    ControlPtr<LinkLabel> label = makeControl<LinkLabel>(host, 40196, &area);
};

TEST_F(LinkLabelTest, PointerOverTheLinkOnlyHighlightsItAndShowsTheHand)
{
    // The accessible name is the visible text with the tags removed.
    EXPECT_EQ(label->accessibleName(), QStringLiteral("Vorn Verweis hinten"));
    const QColor link(0, 0, 238);
    const QImage before = label->grab().toImage();
    // The exact left edge counts as outside the link, while 5 pixels further in counts as inside.
    moveTo(linkStart());
    EXPECT_FALSE(label->hovered()) << "the link's left edge is not inside it";
    EXPECT_FALSE(handShown());
    moveTo(linkStart() + 5);
    EXPECT_TRUE(label->hovered());
    EXPECT_TRUE(handShown());
    const QImage over = label->grab().toImage();
    moveTo(label->width() - 2);
    EXPECT_FALSE(label->hovered());
    EXPECT_FALSE(handShown());

    // Counts only exact colour matches, so anti-aliased edge pixels do not count.
    const auto count = [](const QImage& image, QColor colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    };
    EXPECT_GT(count(before, link), 10) << "the link is written in dark blue";
    EXPECT_EQ(count(over, link), 0) << "and in the highlight colour while pointed at";
    // While hovered, the link is drawn in the palette's Highlight colour instead.
    EXPECT_GT(count(over, label->palette().color(QPalette::Highlight)), 10);
}

TEST_F(LinkLabelTest, ClickAnywhereAndSpaceOpenTheAddressPanelKeysGoToThePanel)
{
    UrlCatcher catcher;
    // x = 2 is inside the prefix, yet the address still opens: a click anywhere on the label
    // counts.
    QTest::mouseClick(label.get(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 5));
    ASSERT_EQ(catcher.opened.size(), 1u);
    EXPECT_EQ(catcher.opened.front(), QUrl(QStringLiteral("https://orvan.example/")));
    EXPECT_EQ(host.clicks, 1);

    // The label takes focus so the keys below arrive as they would from the keyboard.
    label->setFocus();
    QTest::keyClick(label.get(), Qt::Key_Space);
    EXPECT_EQ(catcher.opened.size(), 2u);
    QTest::keyClick(label.get(), Qt::Key_Return);
    QTest::keyClick(label.get(), Qt::Key_Escape);
    // Return and Escape are offered to the host, which takes them. The count of opened addresses
    // stays at 2, showing they did not open the link.
    EXPECT_EQ(host.offered, (std::vector<int> { Qt::Key_Return, Qt::Key_Escape }));
    EXPECT_EQ(catcher.opened.size(), 2u);
}

TEST_F(LinkLabelTest, PlainTextHasNoLinkToPointAtOrOpen)
{
    UrlCatcher catcher;
    ControlPtr<LinkLabel> plain = makeControl<LinkLabel>(host, 40198, &area);
    plain->setText(QStringLiteral("Nur Text"));
    // Placed below the first label (y = 50) so the two do not overlap.
    plain->setGeometry(0, 50, 200, 30);
    plain->show();
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 5), plain->mapToGlobal(QPointF(20, 5)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(plain.get(), &move);
    // Without an anchor there is no link area, so even a point over the text is not a hover.
    EXPECT_FALSE(plain->hovered());
    QTest::mouseClick(plain.get(), Qt::LeftButton);
    EXPECT_TRUE(catcher.opened.empty());
}

} // namespace
} // namespace orvan::ui

#include "link_label_test.moc"
