/*
 * Tests the panel controls: push button, check box, edit, picture button and slider. RecordingHost
 * stands in for the picture view. Controls offer certain keys to it first, and it takes only the
 * keys listed in `taken`. Keys it refuses go on through Qt, to the control itself or up to
 * PanelArea, which logs what reaches the parent. Further tests check the order of host calls on a
 * click, names and tips, which bitmap the picture button shows in each state, the slider writing
 * into a RecordingFrame, and a control deleted from within its own command.
 */
#include "resources/artwork.h"
#include "ui/common/ui_text.h"
#include "ui/controls/control_ptr.h"
#include "ui/controls/panel_bitmap_button.h"
#include "ui/controls/panel_button.h"
#include "ui/controls/panel_check_box.h"
#include "ui/controls/panel_edit.h"
#include "ui/controls/panel_slider.h"
#include "ui/support/view_test_support.h"
#include "ui/support/widget_test.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace {

using namespace orvan::ui;

// The picture view as the controls see it: takes the keys it is told to, and keeps a log.
class RecordingHost : public PanelControlHost {
public:
    // Logs every offered key and returns true only for keys in `taken`; on false the control goes
    // on to handle the key as usual.
    bool offerPanelKey(int key, Qt::KeyboardModifiers) override
    {
        offered.push_back(key);
        return taken.contains(key);
    }
    // Clicks and edit focus share one log, so the order between the two kinds of call can be
    // checked.
    void controlClicked(QWidget* control) override { log.push_back({ "clicked", control }); }
    void editFocused(QWidget* edit) override { log.push_back({ "edit", edit }); }
    // onCommand lets a test act while the command is running, for example by deleting the control
    // that sent it.
    void controlCommand(int command) override
    {
        commands.push_back(command);
        if (onCommand)
            onCommand(command);
    }

    struct Entry {
        const char* what;
        QWidget* control;
        bool operator==(const Entry&) const = default;
    };
    std::set<int> taken;
    std::vector<int> offered;
    std::vector<Entry> log;
    std::vector<int> commands;
    std::function<void(int)> onCommand;
};

// The panel behind the controls: it sees the keys the controls leave over, as the picture view
// would pass them to the frame.
class PanelArea : public QWidget {
public:
    // Keys that no child accepted, which Qt passes up to this parent.
    std::vector<int> keys;

protected:
    // Records the key without calling the base class, so the key stops here.
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

// Each state gets a solid 38 by 32 pixmap of its own colour, so one pixel is enough to tell which
// bitmap the button is showing.
ButtonBitmaps colouredBitmaps()
{
    ButtonBitmaps bitmaps;
    const auto filled = [](Qt::GlobalColor colour) {
        QPixmap pixmap(38, 32);
        pixmap.fill(colour);
        return pixmap;
    };
    bitmaps.normal = filled(Qt::white);
    bitmaps.pressed = filled(Qt::red);
    bitmaps.focused = filled(Qt::green);
    bitmaps.disabled = filled(Qt::gray);
    return bitmaps;
}

class PanelControls : public orvan::ui::testing::WidgetTest {
protected:
    PanelControls()
    {
        area.resize(400, 200);
        area.show();
        // Keyboard focus and hasFocus only work in an active window; the wait's result is
        // deliberately ignored.
        area.activateWindow();
        (void)QTest::qWaitForWindowActive(&area);
    }

    // One control of each kind, then a last button for Tab to move to.
    void makeAll()
    {
        // Plain new is enough because area, as parent, deletes these controls.
        button = new PanelButton(host, 40038, QStringLiteral("OK"), &area);
        box = new PanelCheckBox(host, 40118, textOf(32961), &area);
        edit = new PanelEdit(host, 40065, textOf(32796), &area);
        picture = new PanelBitmapButton(host, 40020, QStringLiteral("Drehen"), colouredBitmaps(), &area);
        last = new PanelButton(host, 40037, QStringLiteral("Abbrechen"), &area);
        int y = 0;
        // Each step of 35 leaves a 5-pixel gap between controls 30 pixels high. Only the four
        // controls from controls() are placed and shown here.
        for (QWidget* control : controls()) {
            control->setGeometry(10, y, 150, 30);
            control->show();
            y += 35;
        }
    }
    std::vector<QWidget*> controls() const { return { button, box, edit, picture }; }

    RecordingHost host;
    PanelArea area;
    PanelButton* button = nullptr;
    PanelCheckBox* box = nullptr;
    PanelEdit* edit = nullptr;
    PanelBitmapButton* picture = nullptr;
    PanelButton* last = nullptr;
};

TEST_F(PanelControls, PanelKeysGoToThePanelFirstAndNoFurtherWhenItTakesThem)
{
    makeAll();
    const std::vector<int> panelKeys { Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,
        Qt::Key_Escape };
    // The host takes all five panel keys, so none of them should reach a control's own handling.
    host.taken = { panelKeys.begin(), panelKeys.end() };
    bool returnPressed = false;
    QObject::connect(edit, &QLineEdit::returnPressed, [&] { returnPressed = true; });
    for (QWidget* control : controls()) {
        SCOPED_TRACE(control->metaObject()->className());
        control->setFocus();
        // Cleared for each control so the comparison covers only that control's keys.
        host.offered.clear();
        for (const int key : panelKeys)
            QTest::keyClick(control, static_cast<Qt::Key>(key));
        // Each key is offered exactly once, in the order it was pressed.
        EXPECT_EQ(host.offered, panelKeys);
        EXPECT_TRUE(control->hasFocus()) << "Tab did not move the focus by itself";
        EXPECT_TRUE(area.keys.empty());
    }
    // Return was taken by the host before QLineEdit could emit returnPressed.
    EXPECT_FALSE(returnPressed);
    EXPECT_TRUE(host.commands.empty()) << "Enter pressed nothing by itself";
}

TEST_F(PanelControls, KeysThePanelLeavesGoOnAsUsual)
{
    makeAll();
    edit->setFocus();
    // `taken` is empty, so the host refuses Tab and Qt moves focus along its chain, from the edit
    // to the picture button created after it.
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(picture->hasFocus()) << "Qt's own focus chain";
    // keyClick delivers to the edit even without focus. QLineEdit ignores Escape, so the key is
    // passed up to the area.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(area.keys, std::vector<int> { Qt::Key_Escape }) << "Esc leaves the edit for the window";
}

TEST_F(PanelControls, AnEditKeepsEveryOtherKey)
{
    makeAll();
    edit->setFocus();
    struct Case {
        const char* name;
        std::function<void()> press;
        const char* typed;
    };
    // The returned closures copy the key and modifiers and capture this for `edit`, so they stay
    // valid while the table is used.
    const auto key = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [=, this] { QTest::keyClick(edit, key, modifiers); };
    };
    const auto character = [&](char c, Qt::KeyboardModifiers modifiers) {
        return [=, this] { QTest::keyClick(edit, c, modifiers); };
    };
    // Printable keys type their character. The others type nothing into an empty edit but must
    // still be used up by it; Backspace is tried on an empty edit for this reason.
    const Case cases[] = {
        { "Shift+A", character('A', Qt::ShiftModifier), "A" },
        { "AltGr+Q", character('@', Qt::GroupSwitchModifier), "@" },
        { "R, a rotation key of the frame", character('r', Qt::NoModifier), "r" },
        { "Caps Lock", key(Qt::Key_CapsLock), "" },
        { "F2", key(Qt::Key_F2), "" },
        { "Right", key(Qt::Key_Right), "" },
        { "Page Down", key(Qt::Key_PageDown), "" },
        { "Backspace", key(Qt::Key_Backspace), "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit->clear();
        c.press();
        EXPECT_EQ(edit->text().toStdString(), std::string(c.typed));
        EXPECT_TRUE(area.keys.empty()) << "would step the pictures behind the panel";
    }
    // An edit offers only its panel keys, so none of these keys was offered at all.
    EXPECT_TRUE(host.offered.empty());
}

TEST_F(PanelControls, OnlyThePictureButtonOffersEveryKey)
{
    makeAll();
    for (QWidget* control : { static_cast<QWidget*>(button), static_cast<QWidget*>(box) }) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_F2);
    }
    // The push button and the check box do not offer F2.
    EXPECT_TRUE(host.offered.empty());
    host.taken = { Qt::Key_F2 };
    picture->setFocus();
    // The picture button offers keys beyond the panel keys, so F2 reaches the host here.
    QTest::keyClick(picture, Qt::Key_F2);
    EXPECT_EQ(host.offered, std::vector<int> { Qt::Key_F2 });
}

TEST_F(PanelControls, AClickFocusesTheControlInThePanelBeforeItsCommandRuns)
{
    makeAll();
    using Entry = RecordingHost::Entry;
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    // Commands arrive in click order, each under its control's id.
    EXPECT_EQ(host.commands, (std::vector<int> { 40038, 40118, 40020 }));
    EXPECT_EQ(
        host.log, (std::vector<Entry> { { "clicked", button }, { "clicked", box }, { "clicked", picture } }));

    host.log.clear();
    QTest::mouseClick(edit, Qt::LeftButton);
    // An edit reports its focus before the click, and then nothing to controlCommand.
    EXPECT_EQ(host.log, (std::vector<Entry> { { "edit", edit }, { "clicked", edit } }))
        << "the frame remembers the edit, the panel makes it its focused control";
    EXPECT_EQ(host.commands.size(), 3u) << "an edit has no click command";
}

TEST_F(PanelControls, NamesTipsAndDescriptions)
{
    makeAll();
    struct Case {
        QWidget* control;
        QString name;
        QString tip;
    };
    const Case cases[] = {
        { button, QStringLiteral("OK"), QString() }, // command without a text: no tip
        { box, textOf(32961), textOf(40118) },
        { edit, textOf(32796), textOf(40065) },
        { picture, QStringLiteral("Drehen"), textOf(40020) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(c.control->accessibleName(), c.name);
        EXPECT_EQ(c.control->toolTip(), c.tip);
        EXPECT_EQ(c.control->accessibleDescription(), c.tip);
    }
}

TEST_F(PanelControls, PictureButtonShowsTheHandAndThePictureOfItsState)
{
    makeAll();
    EXPECT_EQ(picture->cursor().pixmap().toImage(), orvan::resources::cursor(174).pixmap().toImage());
    // Reads one pixel of the current bitmap; see colouredBitmaps for which colour means which
    // state.
    const auto shown = [&] { return picture->currentBitmap().toImage().pixel(0, 0); };
    button->setFocus();
    // Another control has focus, so the picture button shows its normal bitmap.
    EXPECT_EQ(shown(), qRgb(255, 255, 255));
    picture->setFocus();
    EXPECT_EQ(shown(), qRgb(0, 255, 0));
    picture->setDown(true);
    // Pressed wins over focused.
    EXPECT_EQ(shown(), qRgb(255, 0, 0));
    // Released first so that the pressed bitmap cannot mask the disabled one. Qt::gray is
    // qRgb(160, 160, 164).
    picture->setDown(false);
    picture->setEnabled(false);
    EXPECT_EQ(shown(), qRgb(160, 160, 164));
}

TEST_F(PanelControls, AControlMayGoFromInsideItsOwnClick)
{
    ControlPtr<PanelButton> leaving
        = makeControl<PanelButton>(host, 40037, QStringLiteral("Abbrechen"), &area);
    leaving->setGeometry(10, 10, 100, 30);
    leaving->show();
    QPointer<PanelButton> watch = leaving.get();
    // Resetting the ControlPtr inside the host's command happens while the button's click is still
    // running.
    host.onCommand = [&](int) { leaving.reset(); };
    QTest::mouseClick(watch, Qt::LeftButton);
    // The button is hidden at once, but it is only deleted when DeferredDelete events are
    // processed, so the running click is not cut off.
    ASSERT_TRUE(watch);
    EXPECT_FALSE(watch->isVisible()) << "gone from the screen at once";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watch);
}

// The red-eye intensity slider over a frame that keeps the intensity, with its number beside it.
class PanelSliderTest : public PanelControls {
protected:
    // The intensity is written before the slider is built, because the slider reads its start
    // value from the frame.
    void makeSlider(int intensity)
    {
        frame.mutableState().settings.intensityLevel = intensity;
        number = new QLineEdit(&area);
        slider = new PanelSlider(host, frame, 40187, QStringLiteral("Intensität"), &area);
        slider->setNumberDisplay(number);
        slider->setGeometry(10, 10, 200, 30);
        number->setGeometry(220, 10, 40, 24);
        slider->show();
        number->show();
    }

    orvan::ui::testing::RecordingFrame frame;
    QLineEdit* number = nullptr;
    PanelSlider* slider = nullptr;
};

TEST_F(PanelSliderTest, EveryMoveBecomesTheIntensityAndItsNumber)
{
    makeSlider(30);
    EXPECT_EQ(slider->minimum(), 1);
    EXPECT_EQ(slider->maximum(), 50);
    EXPECT_EQ(slider->tickInterval(), 4);
    EXPECT_NE(slider->tickPosition(), QSlider::NoTicks);
    EXPECT_EQ(slider->value(), 30);
    EXPECT_EQ(number->text(), QStringLiteral("30"));

    slider->setFocus();
    struct Step {
        Qt::Key key;
        int intensity;
    };
    // From 30: Right gives 31 and End gives 50. Right at the maximum stays at 50, Home gives 1,
    // and Left at the minimum stays at 1. Each step is written both to the frame and to the number
    // field.
    for (const Step& step : { Step { Qt::Key_Right, 31 }, Step { Qt::Key_End, 50 },
             Step { Qt::Key_Right, 50 }, Step { Qt::Key_Home, 1 }, Step { Qt::Key_Left, 1 } }) {
        SCOPED_TRACE(step.key);
        QTest::keyClick(slider, step.key);
        EXPECT_EQ(frame.state().settings.intensityLevel, step.intensity);
        EXPECT_EQ(number->text(), QString::number(step.intensity));
    }
    EXPECT_TRUE(host.offered.empty()) << "the arrows are the slider's own";
    EXPECT_TRUE(area.keys.empty());
    QTest::keyClick(slider, Qt::Key_Escape);
    // Escape is not the slider's own key, so it is offered to the panel.
    EXPECT_EQ(host.offered, std::vector<int> { Qt::Key_Escape });

    EXPECT_EQ(slider->accessibleName(), QStringLiteral("Intensität"));
    EXPECT_FALSE(slider->toolTip().isEmpty());
    EXPECT_EQ(slider->accessibleDescription(), commandTip(40187));
}

TEST_F(PanelSliderTest, StoredIntensityOutsideTheRangeStartsAtTheNearestEnd)
{
    makeSlider(0);
    // A stored 0 lies below the minimum, so the slider starts at 1.
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(number->text(), QStringLiteral("1"));
}

TEST_F(PanelSliderTest, BackgroundIsThePictureViewsAtEveryPaint)
{
    makeSlider(25);
    FrameState& state = frame.mutableState();
    // The colour values use the byte order that the comments name: 0x0000FF is red here.
    state.settings.backgroundColor = 0x0000FF; // red on the whole screen
    state.settings.backgroundColor2 = 0x00FF00; // green behind a shown picture
    struct Case {
        bool fullScreen;
        int mode;
        QRgb colour;
    };
    // Full screen takes the first background colour; a windowed picture display takes the second;
    // a windowed red-eye view takes white.
    const Case cases[] = { { true, kModeRedEye, qRgb(255, 0, 0) }, { false, kModeDisplay, qRgb(0, 255, 0) },
        { false, kModeRedEye, qRgb(255, 255, 255) } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        state.fullScreen = c.fullScreen;
        // The settings change after the slider exists, so each grab shows that the colour is read
        // at paint time.
        state.viewMode = c.mode;
        EXPECT_EQ(slider->grab().toImage().pixel(0, 0), c.colour);
    }
}

} // namespace
