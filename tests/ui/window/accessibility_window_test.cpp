/*
 * Checks what the main window exposes to assistive technology: names, roles and selection of the
 * picture view, the strip and the overlay buttons, and the drawn menu of the information panel. It
 * also checks the signals the view and strip raise to announce a newly shown picture, frame or
 * menu item. Each test opens pictures through the shared main-window fixture, queries the Qt
 * accessibility interfaces and drives the widgets with keys.
 */
#include "ui/support/main_window_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QSet>
#include <QToolButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Accessibility = orvan::ui::testing::MainWindowTest;

TEST_F(Accessibility, PictureViewIsNamedByItsPositionLineAndAnnouncesTheNextPicture)
{
    // The view is a single graphic whose name is "Kein Bild" until a picture is open. After that
    // the name is position, count and path, and the description contains the file name.
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(&view());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name), QStringLiteral("Kein Bild"));

    open(3);
    EXPECT_EQ(picture->text(QAccessible::Name), QStringLiteral("1/3 : ") + pictures[0]);
    EXPECT_TRUE(picture->text(QAccessible::Description).contains(QFileInfo(pictures[0]).fileName()))
        << picture->text(QAccessible::Description).toStdString();

    // The offscreen platform has no accessibility bridge to receive the events; the view says it
    // raised them.
    QSignalSpy announced(&view(), &orvan::ui::CPhotoView::shownPictureAnnounced);
    // Space steps to the next picture. Both the name and the description change, and one
    // announcement is raised.
    key(view(), Qt::Key_Space);
    ASSERT_EQ(shown(), pictures[1]);
    EXPECT_EQ(picture->text(QAccessible::Name), QStringLiteral("2/3 : ") + pictures[1]);
    EXPECT_TRUE(picture->text(QAccessible::Description).contains(QFileInfo(pictures[1]).fileName()));
    EXPECT_EQ(announced.size(), 1);

    // A turn leaves the name unchanged and raises no new announcement.
    key(view(), Qt::Key_R);
    EXPECT_EQ(picture->text(QAccessible::Name), QStringLiteral("2/3 : ") + pictures[1]);
    EXPECT_EQ(announced.size(), 1) << "a turn shows no new picture";
}

TEST_F(Accessibility, StripListsItsVisibleFramesByFileNameWithTheCurrentOneSelected)
{
    open(3);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&strip());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Bildvorschau"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(frame.views().treeWidget)->text(QAccessible::Name),
        QStringLiteral("Ordnerauswahl"));

    // The three frames, then nothing but the strip's own widgets.
    const auto frames = [&] {
        QStringList names;
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* item = list->child(i);
            if (!item || item->role() != QAccessible::ListItem)
                continue;
            EXPECT_EQ(list->indexOfChild(item), i);
            EXPECT_EQ(item->parent(), list);
            names.push_back(item->text(QAccessible::Name) + (item->state().selected ? QStringLiteral("*") : QString()));
        }
        return names;
    };
    const auto name = [&](int index) { return QFileInfo(pictures[index]).fileName(); };
    EXPECT_EQ(frames(), QStringList({ name(0) + QStringLiteral("*"), name(1), name(2) }));
    // The first frame's rectangle is in global coordinates, so it is compared with the strip's
    // area mapped to global coordinates.
    EXPECT_TRUE(list->child(0)->rect().intersects(QRect(strip().mapToGlobal(QPoint(0, 0)), strip().size())));

    QSignalSpy announced(&strip(), &orvan::ui::CPreView::currentFrameAnnounced);
    // Right moves the selection to the second frame, and the announcement carries its index, 1.
    key(strip(), Qt::Key_Right);
    EXPECT_EQ(frames(), QStringList({ name(0), name(1) + QStringLiteral("*"), name(2) }));
    ASSERT_EQ(announced.size(), 1) << "the newly selected frame is announced once";
    EXPECT_EQ(announced.front().front().toInt(), 1);

    frame.command(40073); // rename mode: the strip shows a heading, no frames
    EXPECT_TRUE(frames().isEmpty());
}

TEST_F(Accessibility, OverlayButtonsAreNamedReachedByTabAndPressedByEnter)
{
    open(2);
    frame.activateWindow();
    view().setFocus();
    ASSERT_TRUE(view().hasFocus());
    const std::vector<int> commands = view().displayPanel().overlayCommands();
    ASSERT_GE(commands.size(), 2U);

    // Tab goes from the view into the row, left to right (the row is listed right to left), and
    // round it.
    QSet<QWidget*> reached;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        key(*QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_EQ(focused, view().displayPanel().overlayButton(commands[commands.size() - 1 - i])) << i;
        reached.insert(focused);
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(focused);
        EXPECT_EQ(button->role(), QAccessible::Button);
        EXPECT_FALSE(button->text(QAccessible::Name).isEmpty()) << commands[i];
        EXPECT_FALSE(button->text(QAccessible::Description).isEmpty()) << commands[i];
    }
    EXPECT_EQ(reached.size(), static_cast<qsizetype>(commands.size()));
    // After the rightmost button, Tab wraps to the leftmost one, commands.back(). Backtab then
    // returns to the rightmost, commands.front().
    key(*QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), view().displayPanel().overlayButton(commands.back()));
    key(*QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), view().displayPanel().overlayButton(commands.front()));

    // Enter on "turn right": the picture turns, drawn again with a new row whose button of the
    // same command keeps the focus.
    constexpr int kTurnRight = 40020;
    while (QApplication::focusWidget() != view().displayPanel().overlayButton(kTurnRight))
        key(*QApplication::focusWidget(), Qt::Key_Tab);
    // The row is rebuilt after the turn. Processing events lets that happen before the test checks
    // that the new button for the same command holds the focus.
    key(*QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(view().displayPanel().picture().rotation(), 90);
    EXPECT_EQ(QApplication::focusWidget(), view().displayPanel().overlayButton(kTurnRight));

    key(*QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(view().hasFocus()) << "Esc gives the focus back to the view";
}

TEST_F(Accessibility, EveryControlOfEveryViewModeHasAName)
{
    open(2);
    int controls = 0;
    // Every panel mode is visited and checked for widgets Tab can reach, plus buttons and line
    // edits. Each such widget must have a non-blank accessible name.
    for (int mode = 0; mode < orvan::ui::CPhotoView::kPanelCount; ++mode) {
        frame.setViewMode(mode);
        QCoreApplication::processEvents();
        ASSERT_EQ(frame.state().viewMode, mode);
        // Buttons, check boxes, edits and whatever else Tab reaches.
        for (QWidget* control : view().findChildren<QWidget*>()) {
            const bool isControl = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control)
                || (control->focusPolicy() & Qt::TabFocus) != 0;
            if (!isControl || !control->isVisibleTo(&view()))
                continue;
            ++controls;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(accessible, nullptr);
            EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty())
                << "mode " << mode << ": " << control->metaObject()->className() << " "
                << control->objectName().toStdString();
        }
    }
    // The total across all modes guards against a loop that found no controls and so checked
    // nothing.
    EXPECT_GT(controls, 20);
}

TEST_F(Accessibility, InformationPanelListsItsDrawnMenuWithTheSelectedPage)
{
    open(1);
    frame.setViewMode(orvan::ui::kModeInformation);
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(&view());
    // Collects the drawn menu items that the view exposes as children, in order, with a trailing
    // "*" on the selected item.
    const auto menu = [&] {
        QStringList items;
        for (int i = 0; i < picture->childCount(); ++i) {
            QAccessibleInterface* item = picture->child(i);
            if (item && item->role() == QAccessible::MenuItem) {
                EXPECT_EQ(picture->indexOfChild(item), i);
                items.push_back(item->text(QAccessible::Name) + (item->state().selected ? QStringLiteral("*") : QString()));
            }
        }
        return items;
    };
    const QStringList first = menu();
    // The menu has five items, exactly one of them selected, and the last starts with "Zurück".
    ASSERT_EQ(first.size(), 5);
    EXPECT_EQ(first.filter(QStringLiteral("*")).size(), 1);
    EXPECT_TRUE(first.back().startsWith(QStringLiteral("Zurück")));
    const int selected = static_cast<int>(first.indexOf(first.filter(QStringLiteral("*")).front()));

    QSignalSpy announced(&view(), &orvan::ui::CPhotoView::drawnItemAnnounced);
    key(view(), Qt::Key_Down);
    const QStringList moved = menu();
    // Down moves the selection one item on, wrapping modulo 5, so from item 4 it returns to 0. The
    // announcement carries the new index.
    EXPECT_TRUE(moved[(selected + 1) % 5].endsWith(QStringLiteral("*"))) << "the arrows go through the menu";
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.front().front().toInt(), (selected + 1) % 5);

    frame.setViewMode(orvan::ui::kModeDisplay);
    // Back in the picture display, the view exposes no menu items.
    EXPECT_TRUE(menu().isEmpty());
}

} // namespace
