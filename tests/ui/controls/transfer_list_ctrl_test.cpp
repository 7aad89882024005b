/*
 * Tests TransferListCtrl, a 300-pixel-wide list of file paths. The checks cover the delayed popup
 * for a path too wide to fit, the preview of the selected picture, which keys the list offers to
 * the host, the header click callback, and the column width for an empty list and a filled one.
 * KeyHost takes only the keys a test puts in `taken`. The list has no parent and is shown as its
 * own window.
 */
#include "ui/common/panel_control_host.h"
#include "ui/controls/transfer_list_ctrl.h"
#include "ui/support/view_test_support.h"
#include "ui/support/widget_test.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using namespace orvan::ui;

// The picture view as the list sees it: takes the keys it is told to.
class KeyHost : public PanelControlHost {
public:
    bool offerPanelKey(int key, Qt::KeyboardModifiers) override
    {
        offered.push_back(key);
        return taken.contains(key);
    }
    void controlClicked(QWidget*) override { }
    void editFocused(QWidget*) override { }
    void controlCommand(int) override { }

    std::set<int> taken;
    std::vector<int> offered;
};

// A list 300 pixels wide with a short path and one far wider than the list.
class TransferListTest : public orvan::ui::testing::WidgetTest {
protected:
    void SetUp() override
    {
        list.resize(300, 200);
        list.show();
        list.fill({ shortPath, longPath }, QStringLiteral("Zu übertragende Bilder (2)"));
        // ASSERT in SetUp ends the test before its body if the window never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    void pointAt(int row)
    {
        // Item views get their mouse events on the viewport, so the point and the event both use
        // viewport coordinates.
        const QPoint at = list.visualItemRect(list.topLevelItem(row)).center();
        QMouseEvent move(QEvent::MouseMove, at, list.viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(list.viewport(), &move);
    }

    KeyHost host;
    // host is declared first because the list keeps a reference to it from construction on.
    TransferListCtrl list { host, 40154, QStringLiteral("Zu übertragende Bilder"), nullptr };
    const QString shortPath = QStringLiteral("/bilder/a.jpg");
    // The 120 x's make this path far wider than the 300-pixel list.
    const QString longPath = QStringLiteral("/bilder/") + QString(120, QLatin1Char('x')) + QStringLiteral(".jpg");
};

TEST_F(TransferListTest, WholePathAppearsAfterASecondOnlyWhenItDoesNotFit)
{
    pointAt(0);
    // The short path fits, so not even a wait is started.
    EXPECT_FALSE(list.popup().pending());
    QTest::qWait(1200);
    EXPECT_FALSE(list.popup().isVisible());

    pointAt(1);
    EXPECT_TRUE(list.popup().pending());
    // After 500 ms the wait is still running; the popup appears within a further 1.5 s.
    QTest::qWait(500);
    EXPECT_FALSE(list.popup().isVisible());
    EXPECT_TRUE(QTest::qWaitFor([this] { return list.popup().isVisible(); }, 1500));
    EXPECT_EQ(list.popup().text(), longPath);

    // Leaving the list hides it; so does moving to another entry.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(list.viewport(), &leave);
    EXPECT_FALSE(list.popup().isVisible());
    EXPECT_FALSE(list.popup().pending());
    pointAt(1);
    EXPECT_TRUE(list.popup().pending());
    // Moving to an entry that fits cancels the wait started for the long path.
    pointAt(0);
    EXPECT_FALSE(list.popup().pending());
}

TEST_F(TransferListTest, SelectedPictureIsPreviewedOnTheLightBackground)
{
    orvan::ui::testing::PictureFolder folder;
    const QString red = folder.add(QStringLiteral("rot.jpg"), 200, 100, Qt::red);
    list.fill({ shortPath, red }, QStringLiteral("Zu übertragende Bilder (2)"));
    QImage preview;
    list.onPreview = [&preview](const QImage& image) { preview = image; };
    list.selectOnly(1);

    // The preview is 100 by 150 whatever the picture's size; the 200 by 100 red picture is fitted
    // inside it.
    ASSERT_EQ(preview.size(), QSize(100, 150));
    // A corner pixel shows the background, not the picture.
    EXPECT_EQ(preview.pixelColor(2, 2), QColor(0xE6, 0xE6, 0xFF)); // 0xFFE6E6 as blue, green, red
    const QColor centre = preview.pixelColor(50, 75);
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.green(), 60);
    EXPECT_EQ(list.selectedPaths(), QStringList { red });
}

TEST_F(TransferListTest, TabAndEscGoToThePanelFirstAndTheHeadingRefills)
{
    struct Case {
        Qt::Key key;
        bool offered;
    };
    // Tab and Escape are offered to the host, which takes them. Down is the list's own key and is
    // never offered.
    for (const Case c : { Case { Qt::Key_Tab, true }, Case { Qt::Key_Escape, true }, Case { Qt::Key_Down, false } }) {
        host.offered.clear();
        host.taken = { c.key };
        QTest::keyClick(&list, c.key);
        EXPECT_EQ(!host.offered.empty(), c.offered) << c.key;
    }

    int refills = 0;
    list.onColumnClick = [&refills] { ++refills; };
    // x = 20 lies in the first header section.
    QTest::mouseClick(list.header()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, list.header()->height() / 2));
    EXPECT_EQ(refills, 1);
}

TEST_F(TransferListTest, EmptyListSpansTheScreenAndFilledOneFitsItsPaths)
{
    list.fill({}, QStringLiteral("Keine zu übertragende Bilder vorhanden"));
    // With no paths, the single column is as wide as the whole screen.
    EXPECT_EQ(list.header()->sectionSize(0), list.screen()->geometry().width());
    list.fill({ longPath }, QStringLiteral("Zu übertragende Bilder (1)"));
    // With paths, the column is at least as wide as the longest path's text.
    EXPECT_GE(list.header()->sectionSize(0), list.fontMetrics().horizontalAdvance(longPath));
    EXPECT_EQ(list.headerItem()->text(0), QStringLiteral("Zu übertragende Bilder (1)"));
}

} // namespace
