/*
 * Tests the information panel opened with F1: a menu of five items, a page drawn beside it for the
 * pointed or selected item, and link labels that only the first page shows. It also covers the
 * ways to leave. The fixture sends mouse events straight to the view, finds the panel through
 * view().currentPanel(), and reads colours and frames from grabs of the view. Item 5 is Zurück: it
 * keeps the page that is drawn, and a click on it leaves.
 */
#include "ui/common/colour_ref.h"
#include "ui/common/frame_state.h"
#include "ui/controls/link_label.h"
#include "ui/panels/info/info_help_panel.h"
#include "ui/support/main_window_fixture.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

using orvan::ui::colourOf;
using orvan::ui::InfoHelpPanel;
using orvan::ui::LinkLabel;
using orvan::ui::testing::MainWindowTest;

// Expected colour of the menu's text; kHighlight is the colour of the selected item's frame and of
// the page heading.
const QColor kMenu = colourOf(0x800000);
const QColor kHighlight = colourOf(0xFF8000);

class InfoWindow : public MainWindowTest {
protected:
    InfoHelpPanel& panel()
    {
        auto* shown = dynamic_cast<InfoHelpPanel*>(view().currentPanel());
        EXPECT_NE(shown, nullptr) << "the information panel is not the current one";
        return *shown;
    }
    // Items use the same numbers that selectedItem() and pageDrawn() report, starting at 1.
    QPoint itemCentre(int item) { return panel().menu().item(item).center(); }

    void send(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton)
    {
        // A move carries no held buttons; a press or release carries its one button both as the
        // cause and as the button state.
        QMouseEvent event(type, QPointF(at), view().mapToGlobal(QPointF(at)), button,
            type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
        // Sent straight to the view, bypassing QTest's own pointer state.
        QCoreApplication::sendEvent(&view(), &event);
    }
    void pointAt(int item) { send(QEvent::MouseMove, itemCentre(item)); }
    void click(int item)
    {
        // The press may leave the panel: the point is taken before.
        const QPoint at = itemCentre(item);
        send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }

    int count(const QImage& shot, const QRect& area, const QColor& colour)
    {
        int n = 0;
        // Both bounds are inclusive, matching QRect's top/bottom and left/right.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += shot.pixelColor(x, y) == colour;
        return n;
    }
    // The frame's top edge around an item.
    QColor frameOf(const QImage& shot, int item)
    {
        const QRect frame = panel().menu().frame(item);
        // One pixel in from the left corner, on the frame's top edge.
        return shot.pixelColor(frame.left() + 1, frame.top());
    }
    QRect content(const QImage& shot)
    {
        // Everything from the menu's content column to the right and bottom edges of the shot,
        // where the page is drawn.
        return QRect(QPoint(panel().menu().contentX(), 0), shot.rect().bottomRight());
    }
    // The panel names its labels; LinkLabel has no meta-object of its own to find it by.
    std::vector<LinkLabel*> visibleLabels()
    {
        std::vector<LinkLabel*> shown;
        for (QWidget* child : view().findChildren<QWidget*>()) {
            if (child->objectName().startsWith(QStringLiteral("infoLink")) && child->isVisible())
                shown.push_back(static_cast<LinkLabel*>(child));
        }
        return shown;
    }
};

TEST_F(InfoWindow, PointingShowsPagesAtOnceAndZurueckLeavesToTheModeBefore)
{
    open(2);
    key(view(), Qt::Key_F1);
    ASSERT_EQ(frame.state().viewMode, orvan::ui::kModeInformation);
    EXPECT_EQ(panel().pageDrawn(), 1);
    QImage shot = view().grab().toImage();
    EXPECT_GT(count(shot, panel().menu().item(2), kMenu), 5) << "the menu in navy";
    EXPECT_EQ(frameOf(shot, 1), kHighlight) << "the selected item is framed";
    EXPECT_EQ(frameOf(shot, 4), QColor(Qt::white));
    const std::vector<LinkLabel*> labels = visibleLabels();
    // Only two of the panel's labels are visible on the first page.
    ASSERT_EQ(labels.size(), 2u) << "the third label is empty";
    EXPECT_EQ(labels[0]->x(), panel().menu().contentX());
    EXPECT_GT(labels[1]->y(), labels[0]->y());
    EXPECT_TRUE(labels[1]->parts().address.startsWith(QStringLiteral("http://")));
    EXPECT_TRUE(labels[1]->parts().address.endsWith(QStringLiteral("/register/")));

    // Pointing alone, with no click, switches the page.
    pointAt(4);
    EXPECT_EQ(panel().pageDrawn(), 4) << "pointing shows the keys page at once";
    shot = view().grab().toImage();
    EXPECT_GT(count(shot, content(shot), kHighlight), 20) << "its heading";
    EXPECT_GT(count(shot, content(shot), QColor(0x80, 0x80, 0x80)), 20) << "its grey descriptions";
    EXPECT_GT(count(shot, panel().menu().item(4), kHighlight), 5)
        << "the pointed item in the highlight colour";
    EXPECT_EQ(frameOf(shot, 4), kHighlight);
    EXPECT_EQ(frameOf(shot, 1), QColor(Qt::white));
    EXPECT_TRUE(visibleLabels().empty()) << "the links belong to the first page";

    // Item 5 takes the selection and the frame but leaves page 4 drawn.
    pointAt(5);
    EXPECT_EQ(panel().selectedItem(), 5);
    EXPECT_EQ(panel().pageDrawn(), 4) << "Zurück keeps the page";
    shot = view().grab().toImage();
    EXPECT_EQ(frameOf(shot, 5), kHighlight);
    EXPECT_EQ(frameOf(shot, 4), QColor(Qt::white));
    EXPECT_GT(count(shot, content(shot), QColor(0x80, 0x80, 0x80)), 20);

    // Clicking Zurück leaves for display mode and hides the links along with the panel.
    click(5);
    EXPECT_EQ(frame.state().viewMode, orvan::ui::kModeDisplay);
    EXPECT_FALSE(frame.state().informationShown);
    EXPECT_TRUE(visibleLabels().empty());

    key(view(), Qt::Key_F1);
    // Leaving through Zurück resets the selection to item 1, unlike leaving by key in the next
    // test.
    EXPECT_EQ(panel().selectedItem(), 1) << "the next visit starts at the first page";
    EXPECT_EQ(panel().pageDrawn(), 1);
}

TEST_F(InfoWindow, TheSelectedPageStaysForTheNextVisitAndKeysLeave)
{
    open(2);
    // Both keys must leave, and both must keep the pointed page for the next F1.
    for (const Qt::Key leavingKey : { Qt::Key_Escape, Qt::Key_Return }) {
        SCOPED_TRACE(leavingKey);
        key(view(), Qt::Key_F1);
        ASSERT_EQ(frame.state().viewMode, orvan::ui::kModeInformation);
        pointAt(2);
        key(view(), leavingKey);
        EXPECT_EQ(frame.state().viewMode, orvan::ui::kModeDisplay);
        key(view(), Qt::Key_F1);
        EXPECT_EQ(panel().pageDrawn(), 2) << "the help page is shown again";
        key(view(), Qt::Key_F1);
        EXPECT_EQ(frame.state().viewMode, orvan::ui::kModeDisplay) << "F1 leaves as well";
    }
}

TEST_F(InfoWindow, ArrowKeysGoThroughTheMenuWithoutSteppingThePictures)
{
    open(3);
    key(view(), Qt::Key_F1);
    // Each step gives the key, the expected selection and the expected page. Up from item 1 wraps
    // to 5, which keeps page 1 drawn, and Down from 5 wraps back to 1.
    const struct {
        Qt::Key key;
        int selected;
        int page;
    } steps[] = { { Qt::Key_Down, 2, 2 }, { Qt::Key_Down, 3, 3 }, { Qt::Key_Up, 2, 2 }, { Qt::Key_Up, 1, 1 },
        { Qt::Key_Up, 5, 1 }, { Qt::Key_Up, 4, 4 }, { Qt::Key_Down, 5, 4 }, { Qt::Key_Down, 1, 1 } };
    for (const auto& step : steps) {
        key(view(), step.key);
        EXPECT_EQ(panel().selectedItem(), step.selected);
        EXPECT_EQ(panel().pageDrawn(), step.page);
    }
    // The arrows only moved through the menu; the picture index stays at 0.
    EXPECT_EQ(index(), 0);
}

TEST_F(InfoWindow, TabGoesRoundTheLinksOfTheFirstPage)
{
    open(1);
    key(view(), Qt::Key_F1);
    const std::vector<LinkLabel*> labels = visibleLabels();
    ASSERT_EQ(labels.size(), 2u);
    const Qt::Key keys[] = { Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab };
    // With two labels, Tab wraps from the second back to the first, and Backtab wraps from the
    // first to the second.
    const int focused[] = { 0, 1, 0, 1 };
    for (int i = 0; i < 4; ++i) {
        // Each key goes to whichever widget holds the focus now, so each step follows the focus
        // chain.
        key(*QApplication::focusWidget(), keys[i]);
        EXPECT_EQ(QApplication::focusWidget(), labels[static_cast<std::size_t>(focused[i])]) << "step " << i;
    }
    key(*labels[0], Qt::Key_Escape);
    EXPECT_EQ(frame.state().viewMode, orvan::ui::kModeDisplay) << "Esc in a link leaves the panel";
}

TEST_F(InfoWindow, ClickingAnItemOtherThanZurueckStays)
{
    open(1);
    key(view(), Qt::Key_F1);
    pointAt(3);
    // Clicking item 3 only selects it; unlike Zurück, it does not leave.
    click(3);
    EXPECT_EQ(frame.state().viewMode, orvan::ui::kModeInformation);
    EXPECT_EQ(panel().pageDrawn(), 3);
    // A click beside "Zurück" in its row selects it but does not leave.
    pointAt(5);
    const QRect back = panel().menu().item(5);
    // The press lands 10 pixels right of the menu column, in Zurück's row but outside its item.
    send(QEvent::MouseButtonPress, QPoint(panel().menu().columnWidth() + 10, back.center().y()),
        Qt::LeftButton);
    EXPECT_EQ(frame.state().viewMode, orvan::ui::kModeInformation);
}

} // namespace
