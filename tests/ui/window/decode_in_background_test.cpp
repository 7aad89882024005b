/*
 * Checks that jumps to pictures too large for the window thread are decoded on the decode-ahead
 * thread. The window keeps its old picture and keeps answering in the meantime, and the last of
 * several jumps wins. The fixture opens five large single-colour pictures and waits up to twenty
 * seconds for each expected picture to be shown. Small pictures are still shown at once.
 */
#include "ui/support/main_window_fixture.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace orvan::ui {
namespace {

// Pictures too large to decode on the window thread: a jump to one leaves the window answering
// while the decode-ahead thread decodes it.
class DecodeInBackground : public testing::MainWindowTest {
protected:
    // Each of the five pictures has its own colour, so a pixel of the drawn picture tells which
    // one is shown. Picture 3, for example, is yellow.
    void openLarge(int width, int height)
    {
        const QColor colours[] = { Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan };
        for (int i = 0; i < 5; ++i)
            pictures.push_back(folder.add(QStringLiteral("gross%1.jpg").arg(i), width, height, colours[i]));
        openFolder();
        shownUntil(pictures[0]);
    }
    bool shownUntil(const QString& path)
    {
        return QTest::qWaitFor([&] { return shown() == path; }, 20000);
    }
    PictureDisplayPanel& display() { return view().displayPanel(); }
};

TEST_F(DecodeInBackground, AJumpReturnsAtOnceAndTheLastOfSeveralJumpsIsShown)
{
    openLarge(2400, 1600);
    ASSERT_EQ(shown().toStdString(), pictures[0].toStdString());
    // The jump returns before picture 2 is decoded, so the view still shows picture 0 and reports
    // a decode in progress.
    frame.showPictureAt(2);
    EXPECT_EQ(shown().toStdString(), pictures[0].toStdString()) << "the view keeps its picture meanwhile";
    EXPECT_TRUE(display().decoding());
    frame.showPictureAt(3);
    ASSERT_TRUE(shownUntil(pictures[3]));
    EXPECT_FALSE(display().decoding());
    // The jump to 3 replaced the pending jump to 2, so picture 2 never reached the picture's
    // cache. The centre of the drawing rectangle has the hue of yellow, the colour of picture 3.
    EXPECT_FALSE(display().picture().isCached(pictures[2].toStdString())) << "the superseded jump never showed";
    EXPECT_EQ(QColor(frame.grab().toImage().pixel(view().mapTo(&frame, display().drawingRect().center()))).hue(),
        QColor(Qt::yellow).hue());
}

TEST_F(DecodeInBackground, KeysAreAnsweredWhileATwentyFourMegapixelJumpDecodes)
{
    // 6000 by 4000 is 24 million pixels.
    openLarge(6000, 4000);
    frame.showPictureAt(3);
    ASSERT_TRUE(display().decoding());
    bool turned = false;
    // The zero-delay timer fires only once the event loop runs again. It records whether the view
    // already had a path and was still decoding at that moment.
    QTimer::singleShot(0, [&] { turned = !display().path().isEmpty() && display().decoding(); });
    // The strip moves from 3 to 4 while picture 3 is still decoding.
    QTest::keyClick(&strip(), Qt::Key_Right);
    EXPECT_EQ(index(), 4) << "the strip answers before the picture is there";
    ASSERT_TRUE(shownUntil(pictures[3]));
    EXPECT_TRUE(turned) << "the event loop turned while the picture decoded";
}

TEST_F(DecodeInBackground, SmallPicturesAreShownAtOnce)
{
    // Pictures from open(3) are small enough to decode on the window thread, so the jump shows
    // them before it returns.
    open(3);
    frame.showPictureAt(2);
    EXPECT_FALSE(display().decoding());
    EXPECT_EQ(shown().toStdString(), pictures[2].toStdString());
}

} // namespace
} // namespace orvan::ui
