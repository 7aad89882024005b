/*
 * Checks that a folder with no pictures shows the start panel's notice only once start-up has
 * turned it on, measured by counting non-white pixels in the notice area.
 */
#include "ui/common/frame_state.h"
#include "ui/support/main_window_fixture.h"

namespace {

using orvan::ui::testing::MainWindowTest;

// Pixels of the notice line that are not white.
int inkOfNotice(orvan::ui::CPhotoView& view)
{
    const QImage shot = view.grab().toImage();
    int ink = 0;
    // The sampled area is 390 by 30 pixels, 11700 in all, starting ten pixels in from the top
    // left.
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 400; ++x)
            ink += shot.pixel(x, y) != qRgb(255, 255, 255);
    return ink;
}

TEST_F(MainWindowTest, AFolderWithoutPicturesTellsSoOnlyAfterStartUp)
{
    openFolder();
    ASSERT_EQ(frame.state().viewMode, orvan::ui::kModeStart);
    EXPECT_EQ(inkOfNotice(view()), 0) << "no notice before start-up has opened a folder";

    // Turning the flag on and reopening the same folder makes the notice appear.
    frame.mutableState().startNoticeOn = true;
    frame.openFolder(folder.path(), false);
    EXPECT_GT(inkOfNotice(view()), 100) << "the notice that the folder holds no JPEG picture";

    key(view(), Qt::Key_Escape);
    EXPECT_EQ(frame.state().viewMode, orvan::ui::kModeStart)
        << "with no picture there is nothing to go back to";
}

} // namespace
