#include "ui/support/main_window_fixture.h"

#include <QAccessible>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Accessibility = orvan::ui::testing::MainWindowTest;

TEST_F(Accessibility, PictureViewIsNamedByItsPositionLineAndAnnouncesTheNextPicture)
{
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
    key(view(), Qt::Key_Space);
    ASSERT_EQ(shown(), pictures[1]);
    EXPECT_EQ(picture->text(QAccessible::Name), QStringLiteral("2/3 : ") + pictures[1]);
    EXPECT_TRUE(picture->text(QAccessible::Description).contains(QFileInfo(pictures[1]).fileName()));
    EXPECT_EQ(announced.size(), 1);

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
    EXPECT_TRUE(list->child(0)->rect().intersects(QRect(strip().mapToGlobal(QPoint(0, 0)), strip().size())));

    key(strip(), Qt::Key_Right);
    EXPECT_EQ(frames(), QStringList({ name(0), name(1) + QStringLiteral("*"), name(2) }));

    frame.command(40073); // rename mode: the strip shows a heading, no frames
    EXPECT_TRUE(frames().isEmpty());
}

} // namespace
