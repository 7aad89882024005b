#include "ui/panels/rename/rename_panel.h"
#include "ui/support/main_window_fixture.h"
#include "ui/tree/selection_view.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace orvan::ui {
namespace {

using MainWindow = testing::MainWindowTest;

constexpr int kRenameCommand = 40073;

// Keys that no edit field and no tree uses for itself; the window must not treat them as "next
// picture" when they come from one.
// Sends a key that types nothing (QTest's own key functions know only the keys that type).
void silentKey(QWidget* widget, Qt::Key key, QTest::KeyAction action = QTest::Click,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::sendKeyEvent(action, widget, key, QString(), modifiers);
}

constexpr Qt::Key kKeysOfTheField[] = { Qt::Key_Shift, Qt::Key_AltGr, Qt::Key_CapsLock, Qt::Key_NumLock,
    Qt::Key_Meta, Qt::Key_F2, Qt::Key_F7 };

TEST_F(MainWindow, TypingInTheRenameFieldKeepsEveryKeyInIt)
{
    open(3);
    frame.command(kRenameCommand);
    const auto panels = view().findChildren<RenamePanel*>();
    ASSERT_EQ(panels.size(), 1);
    QLineEdit* field = panels.front()->newNameField();
    ASSERT_EQ(index(), 0);

    // A character typed with a modifier: the modifier's own key first, as a keyboard sends it.
    const auto type = [&](Qt::Key modifierKey, Qt::KeyboardModifier modifier, Qt::Key key, const char* text) {
        silentKey(field, modifierKey, QTest::Press);
        QTest::sendKeyEvent(QTest::Click, field, key, QString::fromUtf8(text), modifier);
        silentKey(field, modifierKey, QTest::Release, modifier);
    };
    type(Qt::Key_Shift, Qt::ShiftModifier, Qt::Key_U, "U");
    QTest::keyClicks(field, QStringLiteral("rlaub"));
    type(Qt::Key_AltGr, Qt::GroupSwitchModifier, Qt::Key_At, "@");
    type(Qt::Key_Shift, Qt::ShiftModifier, Qt::Key_Underscore, "_");
    for (const Qt::Key key : kKeysOfTheField) {
        SCOPED_TRACE(key);
        silentKey(field, key);
        EXPECT_EQ(index(), 0) << "the pictures do not step";
    }
    EXPECT_EQ(field->text().toStdString(), "Urlaub@_");
    EXPECT_EQ(frame.state().viewMode, 8) << "still renaming";

    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(frame.state().viewMode, 1) << "Esc leaves the rename panel";
    EXPECT_EQ(index(), 0);
}

TEST_F(MainWindow, KeysTheTreeDoesNotUseDoNotStepThePictures)
{
    open(3);
    auto* tree = frame.findChild<CSelectionView*>();
    ASSERT_NE(tree, nullptr);
    for (const Qt::Key key : kKeysOfTheField) {
        SCOPED_TRACE(key);
        silentKey(tree, key);
        EXPECT_EQ(index(), 0);
        EXPECT_EQ(shown().toStdString(), pictures[0].toStdString());
    }
    QTest::keyClick(tree, Qt::Key_Space);
    EXPECT_EQ(index(), 1) << "the keys the tree hands on still step";
}

// The picture's overlay buttons belong to the display panel alone: after a switch to another
// panel, not even a resize of the window may bring them (or the picture) back.
TEST_F(MainWindow, OtherPanelsShowNoOverlayButtonsEvenAfterAResize)
{
    open(3);
    const auto visibleButtons = [&] {
        int count = 0;
        for (const QToolButton* button : view().findChildren<QToolButton*>())
            count += button->isVisible() ? 1 : 0;
        return count;
    };
    ASSERT_GT(visibleButtons(), 0) << "the display panel shows its overlay buttons";
    for (const int command : { kRenameCommand, 40004 }) {
        SCOPED_TRACE(command);
        frame.command(command);
        ASSERT_NE(frame.state().viewMode, 1);
        frame.resize(900, 650);
        QCoreApplication::processEvents();
        frame.resize(1000, 700);
        QCoreApplication::processEvents();
        EXPECT_EQ(visibleButtons(), 0);
        EXPECT_TRUE(view().displayPanel().overlayCommands().empty());
        frame.command(command);
        ASSERT_EQ(frame.state().viewMode, 1);
    }
}

} // namespace
} // namespace orvan::ui
