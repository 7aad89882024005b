/*
 * Drives the real main window through the red-eye tool on a generated JPEG and checks the result
 * on disk. The fixture builds a 240 by 100 picture with two red discs on skin plus an EXIF block,
 * writes it as the folder's only file, opens the folder and switches to red-eye mode. Helpers drag
 * a mark around an eye on the canvas, press panel buttons by object name and decode a file to
 * sample one pixel. The tests follow the panel's step counter, then compare the copy, the
 * untouched source and the folder's contents.
 */
#include "picture/jpeg_fixture.h"
#include "picture/pixel_rows.h"
#include "picture/red_eye_picture.h"
#include "ui/controls/panel_button.h"
#include "ui/panels/redeye/red_eye_canvas.h"
#include "ui/panels/redeye/red_eye_panel.h"
#include "ui/support/main_window_fixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace orvan::ui {
namespace {

namespace fs = std::filesystem;
using namespace picture::test;

constexpr int kRedEyeMode = 7;
constexpr QPoint kLeftEye { 60, 50 };
constexpr QPoint kRightEye { 180, 50 };
constexpr int kEyeRadius = 12;

// Two red eyes on skin, with a camera's EXIF block, as the only picture of the folder; the user
// removes them in the red-eye panel of the real window.
class RedEyeWindow : public testing::MainWindowTest {
protected:
    void SetUp() override
    {
        // redDiscShape supplies the size and a single disc; the pixel function below replaces its
        // painting so that both eyes come out red.
        FixtureShape shape = redDiscShape(240, 100, kLeftEye.x(), kLeftEye.y(), kEyeRadius);
        shape.pixel = [](unsigned x, unsigned y) {
            for (const QPoint eye : { kLeftEye, kRightEye }) {
                const int dx = int(x) - eye.x();
                const int dy = int(y) - eye.y();
                // A point is red when its squared distance from either centre is within the
                // squared radius; for example (70,50) lies 10 from the left eye and is red.
                if (dx * dx + dy * dy <= kEyeRadius * kEyeRadius)
                    return kEyeRed;
            }
            return kSkin;
        };
        // The EXIF payload is embedded as an extra marker segment so the test can later search the
        // copy for the same bytes.
        shape.markers.push_back({ 0xE1, exifPayload(true, 240, 100) });
        original = makeJpeg(shape);
        writeBytes(source, original);
        openFolder();
        // The assertion below checks that this command lands in red-eye mode with exactly one
        // canvas.
        frame.command(40183);
        ASSERT_EQ(frame.state().viewMode, kRedEyeMode);
        ASSERT_NE(canvas(), nullptr);
    }

    RedEyeCanvas* canvas()
    {
        const auto canvases = view().findChildren<RedEyeCanvas*>();
        // Null unless exactly one canvas exists, so a second canvas fails SetUp as well as a
        // missing one.
        return canvases.size() == 1 ? canvases.front() : nullptr;
    }
    PanelButton& button(const char* name)
    {
        auto* found = view().findChild<PanelButton*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Drags a rectangle around an eye on the canvas, as the mouse would.
    void markAround(QPoint eye)
    {
        QWidget* surface = canvas()->viewport();
        // The eye is given in picture coordinates, and subtracting the scroll offset turns it into
        // viewport coordinates. For the left eye at (60,50) with no scroll, the drag runs from
        // (44,34) to (76,66), four pixels beyond the disc on each side.
        const QPoint from = eye - QPoint(kEyeRadius + 4, kEyeRadius + 4) - canvas()->scrollOffset();
        const QPoint to = eye + QPoint(kEyeRadius + 4, kEyeRadius + 4) - canvas()->scrollOffset();
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, from);
        // A move to the midpoint before the end makes the press and release a continuous drag.
        QTest::mouseMove(surface, (from + to) / 2);
        QTest::mouseMove(surface, to);
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, to);
    }
    int step() { return frame.state().redEyeStep; }

    static std::array<int, 3> decodedAt(const fs::path& path, QPoint at)
    {
        picture::RedEyePicture decoded;
        EXPECT_TRUE(decoded.prepare(path.string()));
        // On a failed decode the array is all zero, which reddish rejects; the EXPECT above
        // records the failure itself.
        if (!decoded.loaded())
            return {};
        const picture::PixelRows<const std::uint8_t> rows { decoded.pixels()->data(), decoded.width(),
            decoded.height(), picture::Layout::Dib };
        // The DIB layout holds three bytes per pixel in blue, green, red order, so the bytes are
        // reversed to return RGB.
        const std::uint8_t* p = rows.row(static_cast<unsigned>(at.y())) + at.x() * 3;
        return { p[2], p[1], p[0] };
    }
    // Red must exceed both green and blue by more than 100: (200,60,60) is reddish, (200,120,60)
    // is not.
    static bool reddish(const std::array<int, 3>& rgb) { return rgb[0] > rgb[1] + 100 && rgb[0] > rgb[2] + 100; }

    fs::path source = fs::path(folder.path().toStdString()) / "IMG_0042.JPG";
    fs::path copy = fs::path(folder.path().toStdString()) / "IMG_0042_redeye.jpg";
    std::vector<std::uint8_t> original;
};

TEST_F(RedEyeWindow, RemovesBothEyesAndSavesACopyBesideTheUntouchedOriginal)
{
    // Confirms that the generated source really shows a red eye before anything is corrected.
    ASSERT_TRUE(reddish(decodedAt(source, kLeftEye)));
    EXPECT_EQ(step(), 1) << "mark an eye";
    markAround(kLeftEye);
    EXPECT_EQ(step(), 2) << "an eye is marked";
    QTest::mouseClick(&button("redEyeRemove"), Qt::LeftButton);
    EXPECT_EQ(step(), 3) << "corrected: mark the next eye";
    markAround(kRightEye);
    EXPECT_EQ(step(), 4) << "the next eye is marked";
    QTest::mouseClick(&button("redEyeRemove"), Qt::LeftButton);
    EXPECT_EQ(step(), 5) << "corrected: save";

    QTest::mouseClick(&button("redEyeSave"), Qt::LeftButton);
    ASSERT_TRUE(fs::exists(copy));
    EXPECT_EQ(frame.state().viewMode, 1) << "back to the picture";
    EXPECT_EQ(shown().toStdString(), copy.string()) << "the new copy is shown";
    // Two pictures means the folder was read again and now lists both the source and the copy.
    EXPECT_EQ(frame.state().pictures.size(), 2U) << "the folder was read again";

    for (const QPoint eye : { kLeftEye, kRightEye }) {
        EXPECT_FALSE(reddish(decodedAt(copy, eye))) << "eye at " << eye.x();
        EXPECT_TRUE(reddish(decodedAt(source, eye)));
    }
    const auto exif = exifPayload(true, 240, 100);
    const auto written = readBytes(copy);
    // Finding the exact payload bytes shows that the block was carried over unchanged.
    EXPECT_NE(std::search(written.begin(), written.end(), exif.begin(), exif.end()), written.end())
        << "the source's EXIF block goes with the copy";
    EXPECT_EQ(readBytes(source), original) << "the original is never written";
}

TEST_F(RedEyeWindow, EscLeavesWithoutWritingAnything)
{
    markAround(kLeftEye);
    QTest::mouseClick(&button("redEyeRemove"), Qt::LeftButton);
    ASSERT_EQ(step(), 3);
    key(*canvas(), Qt::Key_Escape);
    EXPECT_EQ(frame.state().viewMode, 1);
    // Leaving at step 3, after one correction, must still write nothing.
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ(readBytes(source), original);
    // Exactly one entry means that neither the copy nor any other file was created.
    EXPECT_EQ(std::distance(fs::directory_iterator(source.parent_path()), fs::directory_iterator()), 1)
        << "no other file either";
}

} // namespace
} // namespace orvan::ui
