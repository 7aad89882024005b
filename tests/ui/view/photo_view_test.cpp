/*
 * Drives the picture view without the main window, through a recording frame that holds the shared
 * state and records every mode it is asked for. The fixture wires the frame's mode and show
 * callbacks back into the view, the way the main frame does. Each test then changes frame state,
 * calls the view or its display panel, and checks the state, the drawn pixels, the overlay row or
 * the decode-ahead cache. Several tests wait on background decoding with bounded polls.
 */
#include "picture/derived_name.h"
#include "ui/common/folder_drop_target.h"
#include "ui/support/view_test_support.h"
#include "ui/view/c_photo_view.h"
#include "ui/view/picture_display_panel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using orvan::ui::CPhotoView;
using orvan::ui::PictureDisplayPanel;
using orvan::ui::testing::PictureFolder;
using orvan::ui::testing::RecordingFrame;

// The picture view on its own, wired to a recording frame the way the main frame wires it.
class PhotoView : public ::testing::Test {
protected:
    // A mode change first deactivates the current panel, then activates the new one, then shows
    // the current picture again. Every later frame.setViewMode in these tests goes through this
    // path.
    void SetUp() override
    {
        view = std::make_unique<CPhotoView>(frame, nullptr);
        frame.onMode = [this](int mode) {
            view->deactivatePanel();
            view->activatePanel(mode);
            view->showPicture(frame.state().currentPicture(), true);
        };
        frame.onShow = [this] { view->showPicture(frame.state().currentPicture(), true); };
        view->resize(800, 600);
        view->show();
    }

    // Mode 1 is the mode the tests use to show a picture, so opening a list always ends with the
    // first picture displayed.
    void open(const QStringList& pictures)
    {
        frame.setPictures(pictures);
        frame.setViewMode(1);
    }

    PictureDisplayPanel& display() { return view->displayPanel(); }
    // Reads from the view's drawn surface, not from a screen grab, so the offscreen platform is
    // enough.
    QRgb pixel(int x, int y) { return view->surface().pixel(x, y); }

    PictureFolder folder;
    RecordingFrame frame;
    std::unique_ptr<CPhotoView> view;
};

TEST_F(PhotoView, DroppedFilesBecomeThePictureListUnchecked)
{
    PictureFolder dropped;
    QStringList inFolder = dropped.addSeries(2);
    ASSERT_TRUE(QDir(dropped.path()).mkdir(QStringLiteral("Unterordner")));
    inFolder.push_back(dropped.add(QStringLiteral("Unterordner/tief.jpg"), 20, 20, QColor(Qt::gray)));
    const QString text = folder.path() + QStringLiteral("/notes.txt");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture");
    file.close();
    // Set beforehand so the test can check that a drop ends a running slide show.
    frame.mutableState().slideShowRunning = true;

    // The text file stays in the list as given, and the folder is expanded into its pictures,
    // including the one in the subfolder. That gives 1 + 2 + 1 = 4 entries, each with its own
    // text.
    view->dropPaths({ text, dropped.path() });
    EXPECT_EQ(frame.state().pictures, QStringList({ text }) + inFolder);
    EXPECT_EQ(frame.state().pictureTexts.size(), 4);
    EXPECT_FALSE(frame.state().slideShowRunning);
    EXPECT_EQ(frame.modes.back(), 1);
    EXPECT_FALSE(display().picture().loaded()) << "the text file is shown as a failure, not a crash";

    PictureFolder empty;
    const std::size_t modesBefore = frame.modes.size();
    // An empty folder adds nothing, so neither the list nor the recorded modes change.
    view->dropPaths({ empty.path() });
    EXPECT_EQ(frame.state().pictures.size(), 4) << "a folder without pictures leaves the list as it is";
    EXPECT_EQ(frame.modes.size(), modesBefore);

    struct Case {
        bool fullPage;
        bool exif;
        int mode;
    };
    // The mode the view requests after a drop depends on the settings. Full page with exif shown
    // gives 10, exif alone gives 6, and neither gives 1.
    const Case cases[] = { { true, true, 10 }, { false, true, 6 }, { false, false, 1 } };
    for (const Case& c : cases) {
        frame.mutableState().settings.fullPageMode = c.fullPage;
        frame.mutableState().exifShown = c.exif;
        view->dropPaths({ text });
        EXPECT_EQ(frame.modes.back(), c.mode);
    }
}

TEST_F(PhotoView, PictureIsCentredWithTheLineBelowAndTheButtonRow)
{
    // The second background colour fills the area around the picture, which the test reads at row
    // 150 above the picture.
    frame.mutableState().settings.backgroundColor2 = 0x00FF00; // green
    open(folder.addSeries(3, 200, 100));
    ASSERT_TRUE(display().picture().loaded());
    const QRect drawing = display().drawingRect();
    EXPECT_EQ(QColor(pixel(drawing.width() / 2, drawing.height() / 2)).hue(), 0)
        << "the first picture is red";
    EXPECT_EQ(pixel(drawing.width() / 2, 150), qRgb(0, 255, 0)) << "border above the picture";
    EXPECT_EQ(display().overlayCommands(), (std::vector<int> { 40020, 40021, 40081 }));
    QToolButton* rotate = display().overlayButton(40020);
    ASSERT_NE(rotate, nullptr);
    EXPECT_EQ(rotate->toolTip(), "Bild nach rechts drehen (R)");
    // The button is placed relative to the drawing rectangle, 50 left of its right edge and 56
    // above its bottom, as the overlay row places it.
    EXPECT_EQ(rotate->geometry(), QRect(drawing.right() + 1 - 50, drawing.bottom() + 1 - 56, 42, 36));
    // The file date in the user's long date form, as in "Samstag, 12. Dezember 2026 um 17:05 Uhr"
    // (German on a machine without a configured language).
    const QLocale user
        = QLocale().language() == QLocale::C ? QLocale(QLocale::German, QLocale::Germany) : QLocale();
    const QString today
        = user.toString(QFileInfo(frame.state().pictures.at(0)).lastModified().date(), QLocale::LongFormat);
    // Only the date part is compared, because the view's text continues with the time.
    EXPECT_EQ(QString::fromStdString(display().picture().fileDateText()).left(today.size()), today);
}

TEST_F(PhotoView, NextPictureTheWayTheUserStepsIsDecodedAheadAndShownFromThere)
{
    const QStringList pictures = folder.addSeries(6, 200, 100);
    // Polls the display's decode-ahead cache for up to five seconds, since decoding runs off the
    // window thread.
    const auto decodedAhead = [&](int index) {
        return QTest::qWaitFor(
            [&] { return display().decodeAhead().isDecoded(pictures.at(index).toStdString()); }, 5000);
    };
    open(pictures);
    EXPECT_TRUE(decodedAhead(1));
    const struct {
        int shown;
        int ahead;
    } steps[] = { { 1, 2 }, { 0, 5 }, { 5, 4 } };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shown);
        frame.showPictureAt(step.shown);
        EXPECT_TRUE(decodedAhead(step.ahead));
    }
    // Its file gone, the picture decoded ahead still shows: it did not have to be read again.
    ASSERT_TRUE(QFile::remove(pictures.at(4)));
    frame.showPictureAt(4);
    EXPECT_TRUE(display().picture().loaded());
    EXPECT_EQ(display().picture().width(), 200u);
}

TEST_F(PhotoView, SecondLosslessSaveShowsTheNewFileNotAnEarlierDecode)
{
    folder.addSeries(2, 160, 96);
    // The saved copy is named to sort right after pic00, so it becomes list entry 1 of three.
    folder.add(QStringLiteral("pic00_rotate.jpg"), 96, 160, QColor(Qt::blue)); // from an earlier save
    frame.openFolder(folder.path(), false);
    frame.setViewMode(1);
    // Stepping forward onto pic00 decodes its neighbour, the earlier saved copy, ahead.
    frame.showPictureAt(2);
    frame.showPictureAt(0);
    const QString saved = frame.state().pictures.at(1);
    ASSERT_TRUE(saved.endsWith(QStringLiteral("_rotate.jpg")));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return display().decodeAhead().isDecoded(saved.toStdString()); }, 5000));

    view->rotateRight();
    view->rotateRight(); // half a turn: the new copy keeps 160 x 96
    // The save writes to the same derived name as the copy decoded earlier. The display must
    // therefore read the new file, 160 wide, rather than the cached 96-wide decode.
    view->handleCommand(40195);
    EXPECT_EQ(display().path(), saved);
    EXPECT_EQ(display().picture().width(), 160u);
}

TEST_F(PhotoView, ClicksIntoTheInformationBlockCycleItsForm)
{
    open(folder.addSeries(2));
    // Form 1 draws the information block. The clicks at (2, 2) land inside it and advance the form
    // from 1 to 2 and then to 0.
    frame.mutableState().settings.exifInfoInPicture = 1;
    view->showPicture(frame.state().currentPicture(), true);
    ASSERT_FALSE(display().informationBlock().isEmpty());
    const int expected[] = { 2, 0 };
    for (const int form : expected) {
        display().leftButtonDown(view.get(), Qt::NoModifier, 2, 2);
        EXPECT_EQ(frame.state().settings.exifInfoInPicture, form);
    }
    EXPECT_TRUE(display().informationBlock().isEmpty());
    // At form 0 there is no block, so a click at the same point changes nothing.
    display().leftButtonDown(view.get(), Qt::NoModifier, 2, 2);
    EXPECT_EQ(frame.state().settings.exifInfoInPicture, 0) << "no block, nothing to click";
}

TEST_F(PhotoView, TurnedPictureOffersTheLosslessSaveAndSavesItBeside)
{
    const QStringList pictures = folder.addSeries(2, 160, 96);
    frame.mutableState().folderPath = folder.path();
    open(pictures);
    // The save button shows for 90, 180 and 270 degrees and disappears after the fourth turn
    // brings the picture back to 0.
    for (int turns = 1; turns <= 4; ++turns) {
        view->rotateRight();
        const auto commands = display().overlayCommands();
        const bool offered = std::find(commands.begin(), commands.end(), 40195) != commands.end();
        EXPECT_EQ(offered, turns != 4) << turns;
    }
    // Turning left from 0 gives 270.
    view->rotateLeft();
    EXPECT_EQ(display().picture().rotation(), 270);
    // The saved file is written beside the original under the derived name and becomes the current
    // picture. The 160 by 96 picture turned by 270 is stored 96 wide and shown with no further
    // turn.
    view->handleCommand(40195);
    const QString saved
        = QString::fromStdString(orvan::picture::derivedName(pictures[0].toStdString(), "_rotate.jpg"));
    ASSERT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(frame.state().currentPicture(), saved);
    EXPECT_EQ(display().path(), saved);
    EXPECT_EQ(display().picture().width(), 96u) << "the saved file is turned";
    EXPECT_EQ(display().picture().rotation(), 0);
}

TEST_F(PhotoView, SlideShowTransitionLeavesTheEventLoopFree)
{
    const QStringList pictures = folder.addSeries(2, 400, 300);
    open(pictures);
    frame.mutableState().slideShowRunning = true;
    frame.mutableState().fullScreen = true;
    frame.mutableState().currentIndex = 1;
    // Showing a picture during a full-screen slide show starts a transition that runs from the
    // event loop. The call therefore returns while the transition is still running, with only the
    // slide-show button in the row.
    view->showPicture(pictures[1], true);
    EXPECT_TRUE(display().transitionRunning()) << "show returns before the transition has ended";
    EXPECT_EQ(display().overlayCommands(), std::vector<int> { 40193 });

    QElapsedTimer waited;
    waited.start();
    // Short waits keep the event loop turning so the transition can finish, with the whole wait
    // bounded at five seconds.
    while (display().transitionRunning() && waited.elapsed() < 5000)
        QTest::qWait(5);
    ASSERT_FALSE(display().transitionRunning());
    const QRect drawing = display().drawingRect();
    EXPECT_NEAR(QColor(pixel(drawing.center().x(), drawing.center().y())).hue(), 37, 3)
        << "the second picture";

    // The slide show reports Space as handled but keeps running. Escape is also handled and ends
    // it.
    EXPECT_TRUE(view->panelKeyDown(Qt::Key_Space, Qt::NoModifier)) << "the slide show swallows keys";
    EXPECT_TRUE(frame.state().slideShowRunning);
    EXPECT_TRUE(view->panelKeyDown(Qt::Key_Escape, Qt::NoModifier));
    EXPECT_FALSE(frame.state().slideShowRunning);
}

TEST_F(PhotoView, MagnifierSwitchesItsRowAndZoomsWithinItsLevels)
{
    open(folder.addSeries(1, 300, 200));
    // Zoom is ignored while the magnifier is off, and 40081 switches the magnifier on and off.
    view->handleCommand(40082);
    EXPECT_FALSE(frame.state().magnifierOn) << "zoom without the magnifier does nothing";
    view->handleCommand(40081);
    ASSERT_TRUE(frame.state().magnifierOn);
    EXPECT_EQ(display().overlayCommands().size(), 7u);
    EXPECT_EQ(display().magnifier().divisor(), 10);
    // Twenty zoom steps stop at level 16, the top of the magnifier's levels.
    for (int i = 0; i < 20; ++i)
        view->handleCommand(40082);
    EXPECT_EQ(display().magnifier().level(), 16);
    view->handleCommand(40087);
    view->handleCommand(40081);
    EXPECT_FALSE(frame.state().magnifierOn);
    EXPECT_EQ(display().overlayCommands().size(), 3u);

    // In mode 6 the switch is refused, because the magnifier works only in the picture display.
    frame.mutableState().viewMode = 6;
    view->handleCommand(40081);
    EXPECT_FALSE(frame.state().magnifierOn) << "only in the picture display";
}

TEST_F(PhotoView, PanoramaScrollsWithTheArrowsOnTheWholeScreen)
{
    // Full screen is set before opening, so the wide picture is shown as a scrollable panorama.
    frame.mutableState().fullScreen = true;
    const QString wide = folder.add(QStringLiteral("wide.jpg"), 3000, 500, Qt::blue);
    open({ wide });
    // Too large for the window thread: it comes from the decode-ahead thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return display().path() == wide; }, 20000));
    ASSERT_TRUE(display().panorama().canScroll());
    EXPECT_TRUE(view->panelKeyDown(Qt::Key_Right, Qt::NoModifier));
    // One right arrow scrolls 70 pixels. Three left arrows would reach -140, but the position
    // stops at 0.
    EXPECT_EQ(display().panorama().x(), 70);
    for (int i = 0; i < 3; ++i)
        view->panelKeyDown(Qt::Key_Left, Qt::NoModifier);
    EXPECT_EQ(display().panorama().x(), 0);

    frame.mutableState().fullScreen = false;
    view->showPicture(frame.state().currentPicture(), true);
    // Outside full screen the view does not handle the arrow, which returns false.
    EXPECT_FALSE(view->panelKeyDown(Qt::Key_Right, Qt::NoModifier)) << "in the window the strip moves";
}

// A folder tree that offers one folder wherever the pointer is.
class OneFolderTree : public orvan::ui::FolderDropTarget {
public:
    // Test double for the folder tree. It always reports the pointer inside itself and over the
    // one folder it was given.
    explicit OneFolderTree(QString folder)
        : folder_(std::move(folder))
    {
    }
    void beginHover() override { ++hovers; }
    bool contains(const QPoint&) const override { return true; }
    std::optional<QString> hoverFolderAt(const QPoint&) override { return folder_; }
    void dropOnFolder(const QString& folder, bool copy) override { drops.push_back({ folder, copy }); }
    void endHover() override { --hovers; }

    // Rises with each beginHover and falls with each endHover, so 0 means every hover that began
    // also ended.
    int hovers = 0;
    // Each drop recorded as its target folder and whether it was a copy.
    std::vector<std::pair<QString, bool>> drops;

private:
    QString folder_;
};

TEST_F(PhotoView, DragEndsOnAFolderOfTheTreeButNotOnItsOwn)
{
    const QStringList pictures = folder.addSeries(2);
    PictureFolder other;
    struct Case {
        const char* name;
        QString target;
        Qt::KeyboardModifiers modifiers;
        std::vector<std::pair<QString, bool>> drops;
    };
    // A plain drag moves the file and a drag with Control copies it. Dropping on the folder the
    // pictures already live in records no drop.
    const Case cases[] = {
        { "move", other.path(), Qt::NoModifier, { { other.path(), false } } },
        { "copy", other.path(), Qt::ControlModifier, { { other.path(), true } } },
        { "its own folder", folder.path(), Qt::NoModifier, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tree = std::make_unique<OneFolderTree>(c.target);
        OneFolderTree& seen = *tree;
        view->setFolderDropTarget(tree.get());
        frame.mutableState().treeShown = true;
        open(pictures);
        // A press on the picture while the tree is shown starts the drag and begins one hover on
        // the tree.
        display().leftButtonDown(view.get(), c.modifiers, 300, 300);
        ASSERT_TRUE(display().dragging());
        EXPECT_EQ(seen.hovers, 1);
        // The move to (5, 300) and the release there end the drag over the tree, which decides the
        // drop. The hover ends whether or not a drop happened.
        display().mouseMove(nullptr, c.modifiers, 5, 300);
        display().leftButtonUp(nullptr, c.modifiers, 5, 300);
        EXPECT_FALSE(display().dragging());
        EXPECT_EQ(seen.drops, c.drops);
        EXPECT_EQ(seen.hovers, 0);
    }

    // A mode change (a key such as F12) in the middle of a drag ends it: mouse and tree are free.
    auto tree = std::make_unique<OneFolderTree>(other.path());
    view->setFolderDropTarget(tree.get());
    display().leftButtonDown(view.get(), Qt::NoModifier, 300, 300);
    ASSERT_TRUE(display().dragging());
    // Ending the drag on a mode change must also end the hover and release the mouse grab, without
    // dropping anything.
    frame.setViewMode(4);
    EXPECT_FALSE(display().dragging());
    EXPECT_EQ(tree->hovers, 0);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_TRUE(tree->drops.empty());

    frame.mutableState().treeShown = false;
    frame.setViewMode(1);
    display().leftButtonDown(view.get(), Qt::NoModifier, 300, 300);
    // With the tree hidden, the same press no longer starts a drag.
    EXPECT_FALSE(display().dragging()) << "no drag without the tree or its automatic showing";
}

TEST_F(PhotoView, DoubleClickSwitchesFullScreenExceptInTheSlideShow)
{
    open(folder.addSeries(2));
    // The first double click switches to full screen. During the slide show the second double
    // click leaves full screen on instead of switching it off.
    display().leftDoubleClick(Qt::NoModifier, 100, 100);
    EXPECT_TRUE(frame.state().fullScreen);
    frame.mutableState().slideShowRunning = true;
    display().leftDoubleClick(Qt::NoModifier, 100, 100);
    EXPECT_TRUE(frame.state().fullScreen);
}

} // namespace
