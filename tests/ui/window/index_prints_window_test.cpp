/*
 * Runs the index-prints command in the main window and checks what happens while it works: a
 * non-modal progress dialog, the running flag and a disabled command. It then checks what the
 * window holds after the run finishes or is cancelled.
 */
#include "ui/support/main_window_fixture.h"
#include "ui/tree/selection_view.h"

#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace orvan::ui {
namespace {

using MainWindow = testing::MainWindowTest;

constexpr int kIndexPrints = 40181;

TEST_F(MainWindow, IndexPrintsRunWithProgressAndEndOnTheFirstSheet)
{
    open(22);
    frame.command(kIndexPrints);
    const auto* dialog = frame.findChild<QProgressDialog*>();
    ASSERT_NE(dialog, nullptr) << "the progress dialog shows the run";
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal()) << "the window stays usable";
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Indexerstellung");
    // The maximum is the number of pictures opened above.
    EXPECT_EQ(dialog->maximum(), 22);
    EXPECT_TRUE(frame.state().indexCreationRunning);
    EXPECT_FALSE(frame.action(kIndexPrints)->isEnabled()) << "the commands wait for the run";

    // The run ends asynchronously, so the event loop is turned for up to 60 seconds until the flag
    // drops.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.state().indexCreationRunning; }, 60000));
    EXPECT_EQ(frame.findChild<QProgressDialog*>(), nullptr);
    EXPECT_EQ(QFileInfo(frame.state().currentPicture()).fileName().toStdString(), "Orvan_Index00.jpg");
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == frame.state().currentPicture(); }, 20000))
        << "the first sheet is shown";
    // 22 pictures plus two sheets gives 24.
    EXPECT_EQ(frame.state().count(), 24) << "both sheets are in the folder's list";
    EXPECT_TRUE(frame.action(kIndexPrints)->isEnabled());
}

TEST_F(MainWindow, CancelledIndexPrintsGiveTheWindowBack)
{
    open(60);
    frame.command(kIndexPrints);
    auto* dialog = frame.findChild<QProgressDialog*>();
    ASSERT_NE(dialog, nullptr);
    auto* cancel = dialog->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text().toStdString(), "Abbrechen");
    // Clicking the dialog's push button, labelled Abbrechen, cancels the run.
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.state().indexCreationRunning; }, 60000));
    EXPECT_EQ(frame.findChild<QProgressDialog*>(), nullptr);
    // 63 bounds the list: fewer than three sheets were added to the 60 pictures.
    EXPECT_LT(frame.state().count(), 60 + 3) << "not every sheet was made";
    EXPECT_TRUE(frame.action(kIndexPrints)->isEnabled());
}

} // namespace
} // namespace orvan::ui
