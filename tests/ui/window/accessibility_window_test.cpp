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

} // namespace
