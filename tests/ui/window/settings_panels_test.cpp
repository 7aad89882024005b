/*
 * Tests the settings panels of the real main window: the general panel opened with F9, and the
 * colour and further-settings panels reached from it. Each test builds a fresh CMainFrame in an
 * optional, opens a folder of generated pictures, then clicks, types and presses keys on named
 * controls found among the view's children. Results are checked in three places: the frame's
 * state, the values read back from the settings store, and what a restarted frame reads. Scripted
 * dialogs take the place of the colour and program choosers, so the test can queue their answers
 * and inspect the initial values they were offered.
 */
#include "app/main_frame.h"
#include "app/registry_key.h"
#include "resources/strings.h"
#include "ui/controls/panel_button.h"
#include "ui/controls/panel_check_box.h"
#include "ui/controls/panel_edit.h"
#include "ui/panels/settings/colour_panel.h"
#include "ui/panels/settings/further_settings_panel.h"
#include "ui/panels/settings/general_settings_panel.h"
#include "ui/strip/c_pre_view.h"
#include "ui/strip/film_strip_page.h"
#include "ui/support/main_window_fixture.h"
#include "ui/support/scripted_dialogs.h"
#include "ui/support/view_test_support.h"
#include "ui/view/c_photo_view.h"
#include "ui/view/picture_display_panel.h"
#include "ui/view/overlay_tool_button.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace {

using orvan::app::CMainFrame;
using orvan::app::RegistryKey;
using orvan::ui::CPhotoView;
using orvan::ui::CPreView;
using orvan::ui::testing::OwnSettingsFolders;
using orvan::ui::testing::PictureFolder;
using orvan::ui::testing::ScriptedDialogs;
namespace ui = orvan::ui;

constexpr int kSettingsCommand = 40005;

QString text(int id)
{
    return QString::fromUtf8(orvan::resources::text(id));
}

std::uint32_t stored(const char* name)
{
    // Reads the number under the program key. The 0xDEAD fallback differs from every value
    // expected below, so a missing entry fails the comparison.
    return RegistryKey(QString::fromLatin1(RegistryKey::kOrvanKey))
        .readNumber(QString::fromLatin1(name), 0xDEAD);
}

// The settings panels in the real main window, on a folder of generated pictures.
class SettingsPanels : public ::testing::Test {
protected:
    // The frame lives in an optional so that restart can destroy and rebuild it within one test.
    void SetUp() override { frame_.emplace(); }
    void TearDown() override { frame_.reset(); }

    CMainFrame& frame() { return *frame_; }
    // The program ends and starts again.
    void restart()
    {
        // The old frame is destroyed before the new one is built, so the new one sees only what
        // reached the store.
        frame_.reset();
        frame_.emplace();
    }
    CPhotoView& view() { return *static_cast<CPhotoView*>(frame().views().pictureWidget); }
    CPreView& strip() { return *static_cast<CPreView*>(frame().views().stripWidget); }
    int mode() { return frame().state().viewMode; }

    void open(int count)
    {
        // Adds count pictures of 200 by 100 to the folder and keeps their paths for the cache
        // checks.
        pictures = folder.addSeries(count, 200, 100);
        frame().resize(1000, 700);
        frame().show();
        frame().activateWindow();
        // Waiting for activation lets focus and key events reach the window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
        frame().openFolder(folder.path(), false);
        settle();
    }

    // Lets the controls of a panel just left go.
    static void settle()
    {
        QCoreApplication::processEvents();
        // processEvents alone does not run posted deletions. Sending them destroys the widgets of
        // a panel just left, so they no longer turn up among the view's children.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void pressF9()
    {
        QTest::keyClick(&view(), Qt::Key_F9);
        settle();
    }

    // The control of that name the current panel shows.
    template <class Control> Control& control(const char* name)
    {
        // Several controls may share a name while some are hidden, so the first visible one is
        // used.
        for (Control* found : view().findChildren<Control*>(QString::fromLatin1(name))) {
            if (!found->isHidden())
                return *found;
        }
        ADD_FAILURE() << "no control " << name;
        // The throw ends the test, because a reference must be returned and none was found.
        throw std::runtime_error(name);
    }
    // How many controls stand on the picture view now.
    int shownControls()
    {
        int shown = 0;
        // The buttons over the shown picture belong to the display panel.
        for (QWidget* child : view().findChildren<QWidget*>()) {
            // Only visible widgets that take focus count as panel controls. The overlay buttons
            // are excluded because they stay while a picture is shown.
            if (!child->isHidden() && child->focusPolicy() != Qt::NoFocus
                && !dynamic_cast<ui::OverlayToolButton*>(child))
                ++shown;
        }
        return shown;
    }
    ui::PanelEdit& edit(const char* name) { return control<ui::PanelEdit>(name); }
    ui::PanelCheckBox& box(const char* name) { return control<ui::PanelCheckBox>(name); }

    void click(const char* name)
    {
        QTest::mouseClick(&control<ui::PanelButton>(name), Qt::LeftButton);
        settle();
    }
    void clickBox(const char* name)
    {
        ui::PanelCheckBox& target = box(name);
        QTest::mouseClick(&target, Qt::LeftButton, Qt::NoModifier, QPoint(30, target.height() / 2));
    }
    void type(const char* name, const QString& typed)
    {
        ui::PanelEdit& field = edit(name);
        // Selecting all and deleting first empties the field, so the typed text replaces the old
        // value instead of adding to it.
        field.selectAll();
        QTest::keyClick(&field, Qt::Key_Delete);
        QTest::keyClicks(&field, typed);
    }
    void key(Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to the widget holding focus, as a user's would, and go to the view when nothing
        // has focus.
        QWidget* target = frame().focusWidget();
        QTest::keyClick(target ? target : &view(), pressed, modifiers);
        settle();
    }

    // Puts panels with scripted choosers in place of the real dialogs.
    ScriptedDialogs& scriptedColours()
    {
        auto scripted = std::make_unique<ScriptedDialogs>();
        // The reference is taken before the pointer moves into the panel. From then on the panel
        // owns the dialogs, so the reference stays valid while that panel stays installed.
        ScriptedDialogs& dialogs = *scripted;
        view().replacePanel(
            ui::kModeColours, std::make_unique<ui::ColourPanel>(view(), frame(), std::move(scripted)));
        return dialogs;
    }
    ScriptedDialogs& scriptedFurther()
    {
        auto scripted = std::make_unique<ScriptedDialogs>();
        ScriptedDialogs& dialogs = *scripted;
        view().replacePanel(ui::kModeFurtherSettings,
            std::make_unique<ui::FurtherSettingsPanel>(view(), frame(), std::move(scripted)));
        return dialogs;
    }

    // Sets the gamma in the colour panel and accepts it there; the general panel stays open.
    void acceptGamma(const QString& typed)
    {
        // Opens the colour panel from the general panel, replaces the gamma field's text and
        // confirms.
        click("settingsColours");
        type("colourGamma", typed);
        click("colourOk");
    }

    OwnSettingsFolders settingsFolders;
    PictureFolder folder;
    QStringList pictures;

private:
    std::optional<CMainFrame> frame_;
};

TEST_F(SettingsPanels, DelayBelowOneIsStoredAsTenAndAboveTheRangeReadsBackAsTen)
{
    open(2);
    pressF9();
    ASSERT_EQ(mode(), ui::kModeSettings);
    EXPECT_EQ(edit("settingsDelay").text(), QStringLiteral("10"));
    type("settingsDelay", QStringLiteral("0"));
    click("settingsOk");
    EXPECT_EQ(mode(), ui::kModeDisplay) << "OK leaves the settings";
    // A typed 0 lies below one and is stored as 10, in the store and in the state alike.
    EXPECT_EQ(stored("AutoShowDelay"), 10u);
    EXPECT_EQ(frame().state().settings.autoShowDelay, 10);

    pressF9();
    type("settingsDelay", QStringLiteral("10001"));
    click("settingsOk");
    // 10001 lies above the accepted range, but OK still stores it unchanged; only the next start
    // replaces it with 10.
    EXPECT_EQ(stored("AutoShowDelay"), 10001u) << "stored as typed";

    restart();
    EXPECT_EQ(frame().state().settings.autoShowDelay, 10) << "the next start corrects it";
    EXPECT_EQ(stored("AutoShowDelay"), 10u);
}

TEST_F(SettingsPanels, GammaIsTruncatedTimesHundredAndOutOfRangeIsOne)
{
    open(2);
    const struct {
        const char* typed;
        int expected;
    } cases[] = { { "2.555", 255 }, { "0.19", 100 }, { "5.01", 100 }, { "1,5", 100 }, { "0.2", 20 } };
    pressF9();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        acceptGamma(QString::fromLatin1(c.typed));
        EXPECT_EQ(mode(), ui::kModeSettings) << "the colour panel's OK returns to the general panel";
        EXPECT_EQ(stored("MonitorGamma"), static_cast<std::uint32_t>(c.expected));
        EXPECT_EQ(frame().state().settings.monitorGamma, c.expected);
    }
    click("settingsColours");
    // The last stored value, 20, is shown back with two decimals.
    EXPECT_EQ(edit("colourGamma").text(), QStringLiteral("0.20")) << "shown as %.2f";
}

TEST_F(SettingsPanels, ANewGammaEmptiesTheDecodeCachesAndTheSameGammaKeepsThem)
{
    open(3);
    // Space shows the first picture. The asserts below check that this filled the display cache
    // and the strip's thumbnail cache.
    QTest::keyClick(&view(), Qt::Key_Space);
    const auto inDisplay
        = [&](int i) { return view().displayPanel().picture().isCached(pictures[i].toStdString()); };
    const auto inStrip
        = [&](int i) { return strip().filmStrip().renderer().isCached(pictures[i].toStdString()); };
    ASSERT_TRUE(inDisplay(0) && inDisplay(1));
    ASSERT_TRUE(inStrip(0) && inStrip(2));

    pressF9();
    // 1.00 equals the gamma already set, so both caches survive.
    acceptGamma(QStringLiteral("1.00"));
    EXPECT_TRUE(inStrip(0) && inStrip(2)) << "the same gamma keeps the thumbnails";
    key(Qt::Key_Escape);
    ASSERT_EQ(mode(), ui::kModeDisplay);
    EXPECT_TRUE(inDisplay(0) && inDisplay(1)) << "and the pictures";

    pressF9();
    // A different gamma empties every thumbnail at once. The display cache is checked only after
    // leaving the settings.
    acceptGamma(QStringLiteral("1.8"));
    EXPECT_FALSE(inStrip(0) || inStrip(1) || inStrip(2));
    key(Qt::Key_Escape);
    ASSERT_EQ(mode(), ui::kModeDisplay);
    EXPECT_FALSE(inDisplay(0)) << "a picture decoded with the old gamma is gone";
    // 180 is the new gamma of 1.8 times 100.
    EXPECT_EQ(view().displayPanel().picture().gamma(), 180) << "the current one is decoded with the new one";
}

TEST_F(SettingsPanels, TheOtherPanelsKeepTheGeneralPanelsUnsavedEditsUntilTheSettingsAreLeft)
{
    open(2);
    pressF9();
    type("settingsDelay", QStringLiteral("7"));
    // Smoothing starts unchecked, so one click turns it on. Both this and the typed 7 remain
    // unsaved until OK.
    clickBox("settingsSmoothing");
    ASSERT_TRUE(box("settingsSmoothing").isChecked());
    click("settingsColours");
    ASSERT_EQ(mode(), ui::kModeColours);
    key(Qt::Key_Escape);
    ASSERT_EQ(mode(), ui::kModeSettings);
    EXPECT_EQ(edit("settingsDelay").text(), QStringLiteral("7"));
    EXPECT_TRUE(box("settingsSmoothing").isChecked());

    click("settingsFurther");
    ASSERT_EQ(mode(), ui::kModeFurtherSettings);
    click("settingsFurtherCancel");
    ASSERT_EQ(mode(), ui::kModeSettings);
    EXPECT_EQ(edit("settingsDelay").text(), QStringLiteral("7"));

    click("settingsCancel");
    EXPECT_EQ(mode(), ui::kModeDisplay);
    EXPECT_EQ(shownControls(), 0) << "no control of the panel stays behind";
    // The delay of 10 is still stored, because Cancel on the general panel discards every edit.
    EXPECT_EQ(stored("AutoShowDelay"), 10u) << "Abbrechen stores nothing";
    pressF9();
    // A fresh visit reloads from the store, which drops the 7 and the checked box.
    EXPECT_EQ(edit("settingsDelay").text(), QStringLiteral("10")) << "a new visit reads the store";
    EXPECT_FALSE(box("settingsSmoothing").isChecked());
}

TEST_F(SettingsPanels, SmoothingAndTheAutomaticTreeTakeEffectWithOk)
{
    open(3);
    QTest::keyClick(&view(), Qt::Key_Space);
    // The tree is shown first so that the automatic-tree setting has something to hide.
    frame().showTree();
    pressF9();
    clickBox("settingsSmoothing");
    clickBox("settingsAutoTree");
    click("settingsOk");
    EXPECT_TRUE(frame().state().settings.highQualityForPreview);
    EXPECT_EQ(stored("HighQualityForPreview"), 1u);
    EXPECT_FALSE(frame().state().treeShown) << "the tree goes at once while a picture is shown";
    EXPECT_EQ(stored("AutoSelectionView"), 1u);
    // The smoothing change evicts the shown picture, so it is decoded again.
    EXPECT_FALSE(view().displayPanel().picture().isCached(pictures[0].toStdString()))
        << "the pictures are drawn again, smoothed";

    pressF9();
    // Unchecking the tree option again brings the tree back and stores 0.
    clickBox("settingsAutoTree");
    click("settingsOk");
    EXPECT_TRUE(frame().state().treeShown);
    EXPECT_EQ(stored("AutoSelectionView"), 0u);
}

TEST_F(SettingsPanels, StandardViewerButtonRunsTheAssociationAtOnce)
{
    open(2);
    // Writing 0 first lets the test see the button's effect as a change to 1.
    frame().settingsStore().writeNumber(QStringLiteral("StandardViewer"), 0);
    pressF9();
    click("settingsStandardViewer");
    // Without a screen to ask on, the operation only notes that it asked.
    EXPECT_EQ(stored("StandardViewer"), 1u);
    EXPECT_EQ(mode(), ui::kModeSettings) << "the panel stays";
}

TEST_F(SettingsPanels, AHeadingColourShowsAtOnceAndStaysForTheRunButIsNotStored)
{
    open(2);
    ScriptedDialogs& dialogs = scriptedColours();
    dialogs.colours.push_back(QColor(255, 0, 0));
    pressF9();
    click("settingsColours");
    // A point near the right end of the strip's top rows lies in its heading.
    const QPoint inHeading(strip().width() - 20, 4);
    const auto headingPixel = [&] { return strip().grab().toImage().pixel(inHeading); };
    ASSERT_EQ(headingPixel(), qRgb(255, 255, 255));

    click("colourHeadingBackground");
    // The chooser was offered white, the heading's colour before the change.
    ASSERT_EQ(dialogs.colourInitials, QList<QColor> { QColor(255, 255, 255) });
    EXPECT_EQ(headingPixel(), qRgb(255, 0, 0)) << "the heading changes while choosing";
    // The state keeps colours with red in the low byte, so red (255,0,0) becomes 0x0000FF.
    EXPECT_EQ(frame().state().settings.previewBackgroundColor, 0x0000FFu);
    const ui::ColourPanel& panel = *dynamic_cast<ui::ColourPanel*>(view().currentPanel());
    // The swatch is sampled 40 pixels left of the row's button, inside row 5 of the panel.
    const QPoint swatch(
        view().findChild<ui::PanelButton*>(QStringLiteral("colourHeadingBackground"))->x() - 40,
        panel.rowTop(5) + 10);
    EXPECT_EQ(view().surface().pixel(swatch), qRgb(255, 0, 0)) << "the row's swatch shows the new colour";

    click("colourHeadingText");
    // With no colour queued this choice counts as cancelled. The chooser was offered black, and
    // the state keeps 0.
    EXPECT_EQ(dialogs.colourInitials.last(), QColor(0, 0, 0)) << "cancelled: the colour stays";
    EXPECT_EQ(frame().state().settings.previewTextColor, 0u);

    click("colourCancel");
    // Cancel returns to the general panel, and Esc then leaves the settings.
    key(Qt::Key_Escape);
    EXPECT_EQ(mode(), ui::kModeDisplay);
    EXPECT_EQ(frame().state().settings.previewBackgroundColor, 0x0000FFu) << "kept until the program ends";
    // The store still holds white while the running frame keeps red.
    EXPECT_EQ(stored("PreviewBackgroundColor"), 0xFFFFFFu);
    restart();
    EXPECT_EQ(stored("PreviewBackgroundColor"), 0xFFFFFFu) << "not stored at exit either";
    EXPECT_EQ(frame().state().settings.previewBackgroundColor, 0xFFFFFFu);
}

TEST_F(SettingsPanels, OkOfTheColourPanelStoresTheSixColoursInTheirPlaces)
{
    open(2);
    ScriptedDialogs& dialogs = scriptedColours();
    const char* buttons[] = { "colourFullScreen", "colourExplorer", "colourTreeText", "colourTreeBackground",
        "colourHeadingText", "colourHeadingBackground" };
    const char* names[] = { "BackgroundColor", "BackgroundColor2", "SelectionTextColor",
        "SelectionBackgroundColor", "PreviewTextColor", "PreviewBackgroundColor" };
    pressF9();
    click("settingsColours");
    // Each row queues its own colour before its button is clicked, so row n gets red n+1, green 2n
    // and blue 3n.
    for (int row = 0; row < 6; ++row) {
        dialogs.colours.push_back(QColor(row + 1, 2 * row, 3 * row));
        click(buttons[row]);
    }
    click("colourOk");
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(names[row]);
        EXPECT_EQ(
            stored(names[row]), static_cast<std::uint32_t>((row + 1) | (2 * row) << 8 | (3 * row) << 16));
    }
    EXPECT_EQ(frame().state().settings.selectionTextColor, 0x060403u);
    // Row 1 is (2,2,3), so BackgroundColor2 holds 0x030202.
    EXPECT_EQ(frame().state().settings.backgroundColor2, 0x030202u);
}

TEST_F(SettingsPanels, FurtherSettingsTipsOffHidesTheStripTipsAtOnce)
{
    open(3);
    ScriptedDialogs& dialogs = scriptedFurther();
    dialogs.programs.push_back(QStringLiteral("/opt/editor/bin/edit"));
    frame().settingsStore().writeString(QStringLiteral("ImageApp"), QStringLiteral("/usr/bin/old"));
    const int overSecond = 127 + 10;
    // The same point is probed before and after the change, so only the setting differs.
    strip().filmStrip().updateTip(overSecond, 40);
    ASSERT_TRUE(strip().tipShown());

    pressF9();
    click("settingsFurther");
    EXPECT_EQ(edit("settingsEditor").text(), QStringLiteral("/usr/bin/old"));
    clickBox("settingsTips");
    clickBox("settingsPassiveFtp");
    click("settingsBrowse");
    // The program chooser opened in the folder of the stored editor path.
    EXPECT_EQ(dialogs.programFolders, QStringList { QStringLiteral("/usr/bin") })
        << "starts in the editor's folder";
    EXPECT_EQ(edit("settingsEditor").text(), QStringLiteral("/opt/editor/bin/edit"));
    click("settingsFurtherOk");
    EXPECT_EQ(mode(), ui::kModeSettings);
    EXPECT_FALSE(strip().tipShown()) << "the tip goes at once";
    // The tips box started checked, so one click turned it off and 0 is stored.
    EXPECT_EQ(stored("PreViewToolTip"), 0u);
    EXPECT_TRUE(frame().state().settings.passiveFtp);
    EXPECT_EQ(frame().settingsStore().readString(QStringLiteral("ImageApp")),
        QStringLiteral("/opt/editor/bin/edit"));
    key(Qt::Key_Escape);
    strip().filmStrip().updateTip(overSecond, 40);
    EXPECT_FALSE(strip().tipShown());
    restart();
    // Passive FTP held for the run, but a new frame starts without it.
    EXPECT_FALSE(frame().state().settings.passiveFtp) << "the passive mode is not stored";
}

// The controls of each panel in focus order: the first and last, and one in between.
struct PanelCase {
    int mode;
    const char* first;
    const char* last;
};

const PanelCase kPanels[] = {
    { ui::kModeSettings, "settingsDelay", "settingsFurther" },
    { ui::kModeFurtherSettings, "settingsTips", "settingsFurtherCancel" },
    { ui::kModeColours, "colourFullScreen", "colourCancel" },
};

TEST_F(SettingsPanels, TabGoesRoundTheControlsBothWaysAndEscLeavesEveryPanel)
{
    open(2);
    // Esc from the general panel returns to the picture; from either sub-panel it returns to the
    // general panel.
    const int escTo[] = { ui::kModeDisplay, ui::kModeSettings, ui::kModeSettings };
    for (int i = 0; i < 3; ++i) {
        const PanelCase& panel = kPanels[i];
        SCOPED_TRACE(panel.mode);
        pressF9();
        if (panel.mode == ui::kModeFurtherSettings)
            click("settingsFurther");
        if (panel.mode == ui::kModeColours)
            click("settingsColours");
        ASSERT_EQ(mode(), panel.mode);
        QWidget* first = view().findChild<QWidget*>(QString::fromLatin1(panel.first));
        QWidget* last = view().findChild<QWidget*>(QString::fromLatin1(panel.last));
        EXPECT_EQ(frame().focusWidget(), first) << "the first control has the focus";
        // Focus wraps in both directions between the first and the last control.
        key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(frame().focusWidget(), last) << "Shift+Tab from the first goes to the last";
        key(Qt::Key_Tab);
        EXPECT_EQ(frame().focusWidget(), first) << "Tab from the last goes to the first";
        key(Qt::Key_Tab);
        // A second Tab moves on past the first control, which shows that the ring holds more than
        // one control.
        EXPECT_NE(frame().focusWidget(), first);
        key(Qt::Key_Escape);
        EXPECT_EQ(mode(), escTo[i]);
        // Leaving the settings from a sub-panel takes a second Esc.
        if (mode() == ui::kModeSettings)
            key(Qt::Key_Escape);
        ASSERT_EQ(mode(), ui::kModeDisplay);
        EXPECT_EQ(shownControls(), 0);
    }
}

TEST_F(SettingsPanels, EnterPressesTheFocusedButton)
{
    open(2);
    pressF9();
    // Delay, smoothing, tree, standard viewer, OK, Abbrechen, Farben.
    for (int i = 0; i < 6; ++i)
        key(Qt::Key_Tab);
    // The comment lists seven controls. Six Tabs from the delay field, which starts with the
    // focus, reach the seventh.
    ASSERT_EQ(frame().focusWidget(), &control<ui::PanelButton>("settingsColours"));
    key(Qt::Key_Return);
    EXPECT_EQ(mode(), ui::kModeColours);
}

TEST_F(SettingsPanels, EveryControlHasAGermanNameAndTheHintsAreTips)
{
    open(2);
    pressF9();
    std::set<QString> seen;
    // Collects the accessible names of the visible, focusable controls; each name must be
    // non-empty and unique within its panel.
    const auto namesOfPanel = [&] {
        std::set<QString> names;
        for (QWidget* child : view().findChildren<QWidget*>()) {
            if (child->isHidden() || child->focusPolicy() == Qt::NoFocus)
                continue;
            EXPECT_FALSE(child->accessibleName().isEmpty()) << child->objectName().toStdString();
            EXPECT_TRUE(names.insert(child->accessibleName()).second)
                << "two controls named " << child->accessibleName().toStdString();
        }
        return names;
    };
    const auto general = namesOfPanel();
    // The general panel has eight such controls, the further-settings panel six and the colour
    // panel nine.
    EXPECT_EQ(general.size(), 8u);
    EXPECT_TRUE(general.count(QStringLiteral("Verzögerung für automatischen Bildwechsel")));
    EXPECT_EQ(edit("settingsDelay").toolTip(), text(40065));
    EXPECT_EQ(box("settingsSmoothing").toolTip(), text(40118));
    EXPECT_EQ(control<ui::PanelButton>("settingsStandardViewer").toolTip(), text(40194));

    click("settingsFurther");
    EXPECT_EQ(namesOfPanel().size(), 6u);
    EXPECT_EQ(box("settingsTips").toolTip(), text(40101));
    EXPECT_EQ(box("settingsPassiveFtp").toolTip(), text(40176)) << "both lines of the hint";
    EXPECT_EQ(edit("settingsEditor").toolTip(), text(40055));
    click("settingsFurtherCancel");

    click("settingsColours");
    const auto colours = namesOfPanel();
    EXPECT_EQ(colours.size(), 9u);
    EXPECT_TRUE(colours.count(QStringLiteral("Textfarbe der Überschift: Farbe ändern")));
    EXPECT_EQ(edit("colourGamma").toolTip(), text(40157));
}

} // namespace
