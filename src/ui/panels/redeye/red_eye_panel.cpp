/*
 * Runs the red-eye mode inside the picture view. activate takes the intensity from the frame
 * settings and sets the frame's red-eye step to the first one. show builds the canvas, the slider
 * with its read-only number and four buttons once per visit, lays them out in a row above the
 * canvas and loads the picture. The canvas reports new rectangles and finished drags through
 * callbacks; these enable Remove and move the frame's step on through red_eye_steps, after which
 * the heading strip is redrawn. Remove, Reset, Save and Close arrive as command ids, and
 * deactivate drops every control and the picture.
 */
#include "ui/panels/redeye/red_eye_panel.h"

#include "operations/red_eye_copy.h"
#include "picture/red_eye_picture.h"
#include "ui/common/colour_ref.h"
#include "ui/common/frame_services.h"
#include "ui/common/strip_pane.h"
#include "ui/common/ui_text.h"
#include "ui/common/user_dialogs.h"
#include "ui/common/view_background.h"
#include "ui/controls/panel_button.h"
#include "ui/controls/panel_edit.h"
#include "ui/controls/panel_slider.h"
#include "ui/panels/redeye/red_eye_canvas.h"
#include "ui/panels/redeye/red_eye_steps.h"
#include "ui/view/c_photo_view.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace orvan::ui {

namespace {

// Frame command that close sends while the frame reports redEyeShown; otherwise close switches the
// view mode back itself.
constexpr int kRedEyeCommand = 40183;
constexpr int kRemoveText = 33023;
constexpr int kResetText = 33220;
constexpr int kSaveText = 33221;
constexpr int kCloseText = 33222;
constexpr int kSliderLabel = 33223;
constexpr int kSliderName = 33226;
constexpr int kNumberName = 33227;
constexpr int kNotSavedText = 33211;
// Layout distances in view pixels: kMargin surrounds the row and the canvas, and kGap separates
// the buttons and the row from the canvas.
constexpr int kMargin = 10;
constexpr int kGap = 10;
constexpr int kSliderWidth = 160;
constexpr int kNumberWidth = 34;

} // namespace

RedEyePanel::RedEyePanel(CPhotoView& view, FrameServices& frame, std::unique_ptr<UserDialogs> dialogs)
    : PicturePanel(view, frame)
    , dialogs_(std::move(dialogs))
{
}

RedEyePanel::~RedEyePanel() = default;

void RedEyePanel::activate()
{
    fillBackground();
    // The stored level is clamped to the slider's range before createControls hands it to
    // setValue.
    intensity_
        = std::clamp(frame_.state().settings.intensityLevel, PanelSlider::kMinimum, PanelSlider::kMaximum);
    clearControls();
    // Each visit starts at the first step, and the strip is redrawn to explain it.
    setStep(red_eye_steps::kStart);
}

void RedEyePanel::deactivate()
{
    // Dropping canvas_ makes the next show count as fresh, so the picture is loaded again on the
    // next visit.
    canvas_.reset();
    sliderLabel_.reset();
    slider_.reset();
    number_.reset();
    removeButton_.reset();
    resetButton_.reset();
    saveButton_.reset();
    closeButton_.reset();
    clearControls();
    picture_.reset();
    fillBackground();
}

void RedEyePanel::show(const QString& path)
{
    // Also called when the view changes its size: the picture is loaded once per visit, so the
    // edits made so far stay.
    const bool fresh = !canvas_;
    createControls();
    layOut();
    if (fresh)
        load(path);
    view_.update();
}

void RedEyePanel::createControls()
{
    // Controls already exist on a later show, for example after a resize; only the first call of a
    // visit builds them.
    if (canvas_)
        return;
    canvas_ = makeControl<RedEyeCanvas>(&view_);
    // The canvas reports through these callbacks, which keep the Remove button and the step in
    // line with the selection.
    canvas_->onNewRectangle = [this] { newRectangle(); };
    canvas_->onDragEnded = [this](bool marked) { dragEnded(marked); };

    sliderLabel_ = makeControl<QLabel>(textOf(kSliderLabel), &view_);
    slider_ = makeControl<PanelSlider>(view_, frame_, kSlider, textOf(kSliderName), &view_);
    slider_->setObjectName(QStringLiteral("redEyeIntensity"));
    slider_->setValue(intensity_);
    sliderLabel_->setBuddy(slider_.get());
    number_ = makeControl<PanelEdit>(view_, kNumber, textOf(kNumberName), &view_);
    number_->setObjectName(QStringLiteral("redEyeIntensityNumber"));
    // The number only displays the value: the slider writes its value into it, and it takes no
    // focus or typing.
    number_->setReadOnly(true);
    number_->setFocusPolicy(Qt::NoFocus);
    number_->setAlignment(Qt::AlignRight);
    slider_->setNumberDisplay(number_.get());

    const auto button = [this](int command, int text, const char* name) {
        auto made = makeControl<PanelButton>(view_, command, textOf(text), &view_);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    removeButton_ = button(kRemove, kRemoveText, "redEyeRemove");
    resetButton_ = button(kReset, kResetText, "redEyeReset");
    saveButton_ = button(kSave, kSaveText, "redEyeSave");
    closeButton_ = button(kClose, kCloseText, "redEyeClose");
    // Nothing is marked and nothing has changed yet, so Remove and Save start disabled.
    removeButton_->setEnabled(false);
    saveButton_->setEnabled(false);

    // Only the four buttons and the slider are registered with addControl; the canvas, the label
    // and the number are shown but not registered.
    for (QWidget* control : std::initializer_list<QWidget*> {
             removeButton_.get(), resetButton_.get(), saveButton_.get(), closeButton_.get(), slider_.get() })
        addControl(control);
    for (QWidget* widget : std::initializer_list<QWidget*> { canvas_.get(), sliderLabel_.get(), slider_.get(),
             number_.get(), removeButton_.get(), resetButton_.get(), saveButton_.get(), closeButton_.get() })
        widget->show();
}

void RedEyePanel::layOut()
{
    // One row of controls along the top, the picture below it.
    const int rowHeight = std::max(slider_->sizeHint().height(), closeButton_->sizeHint().height());
    int x = kMargin;
    const auto place = [&](QWidget* widget, int width, int height) {
        widget->setGeometry(x, kMargin + (rowHeight - height) / 2, width, height);
        x += width;
    };
    place(sliderLabel_.get(), sliderLabel_->sizeHint().width(), rowHeight);
    x += 4;
    place(slider_.get(), kSliderWidth, rowHeight);
    x += 4;
    place(number_.get(), kNumberWidth, number_->sizeHint().height());
    for (PanelButton* button :
        { removeButton_.get(), resetButton_.get(), saveButton_.get(), closeButton_.get() }) {
        x += kGap;
        // Each button gets its hinted width plus 16, but at least 80: a hint of 50 gives 80, and a
        // hint of 70 gives 86.
        place(button, std::max(button->sizeHint().width() + 16, 80), closeButton_->sizeHint().height());
    }
    const Insets insets = frame_.state().insets;
    const int top = kMargin + rowHeight + kGap;
    // The canvas takes the rest of the view, minus the frame's right and bottom insets, and is
    // kept at least 1 by 1 when the view is tiny.
    canvas_->setGeometry(kMargin, top, std::max(view_.width() - 2 * kMargin - insets.right, 1),
        std::max(view_.height() - top - kMargin - insets.bottom, 1));
}

void RedEyePanel::load(const QString& path)
{
    // A new RedEyePicture replaces any earlier one on every load.
    picture_ = std::make_unique<picture::RedEyePicture>();
    // Without a picture (no current one, or it cannot be read) the canvas stays empty.
    if (path.isEmpty() || !picture_->prepare(path.toStdString())) {
        canvas_->setEdit(std::nullopt);
        resetButton_->setEnabled(false);
        return;
    }
    canvas_->setEdit(operations::RedEyeEdit::of(*picture_));
    // Reset is enabled only when the canvas actually holds the edit it was given.
    resetButton_->setEnabled(canvas_->edit() != nullptr);
}

void RedEyePanel::fillBackground()
{
    // Paints straight onto the view's surface, then asks for a repaint so that the change appears.
    QPainter painter(&view_.surface());
    eraseBackground(painter, view_.surface().rect());
    view_.update();
}

bool RedEyePanel::eraseBackground(QPainter& painter, const QRect& rectangle)
{
    painter.fillRect(rectangle, colourOf(pictureBackground(frame_.state())));
    return true;
}

void RedEyePanel::takeIntensity()
{
    // Before the controls exist or after deactivate there is no slider, so intensity_ keeps its
    // last value.
    if (!slider_)
        return;
    intensity_ = slider_->value();
    // Written back so that the next activate starts from this level.
    frame_.mutableState().settings.intensityLevel = intensity_;
}

void RedEyePanel::setStep(int step)
{
    frame_.mutableState().redEyeStep = step;
    // The strip may be absent; the step is then only stored.
    if (StripPane* strip = view_.strip())
        strip->redraw();
}

void RedEyePanel::newRectangle()
{
    // The new rectangle is not marked yet, so Remove waits until a drag ends with a marked
    // rectangle.
    removeButton_->setEnabled(false);
    setStep(red_eye_steps::afterNewRectangle(frame_.state().redEyeStep));
}

void RedEyePanel::dragEnded(bool marked)
{
    // Remove follows the result of the drag; the step advances only when a rectangle was marked.
    removeButton_->setEnabled(marked);
    if (marked)
        setStep(red_eye_steps::afterMarking(frame_.state().redEyeStep));
}

bool RedEyePanel::command(int id)
{
    // True for the panel's own commands; any other id returns false and is left to the caller.
    switch (id) {
    case kRemove:
        remove();
        return true;
    case kReset:
        reset();
        return true;
    case kSave:
        save();
        return true;
    case kClose:
        close();
        return true;
    default:
        return false;
    }
}

bool RedEyePanel::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Keys that controlKey claims are consumed before Escape or scrolling are considered.
    if (controlKey(key, modifiers))
        return true;
    switch (key) {
    case Qt::Key_Escape:
        close();
        return true;
    default:
        if (canvas_)
            canvas_->scrollByKey(key);
        // The panel stays on its picture: no other key may step the picture list behind it.
        return true;
    }
}

void RedEyePanel::remove()
{
    // Without a loaded edit there is nothing to remove from.
    if (!canvas_ || !canvas_->edit())
        return;
    // The slider's current value is taken at the moment of removal and also stored in the frame
    // settings.
    takeIntensity();
    const bool changed = canvas_->remove(intensity_) == operations::RedEyeOutcome::Changed;
    setStep(red_eye_steps::afterRemoval(frame_.state().redEyeStep, changed));
    // Save is enabled only while the picture differs from the unedited one.
    saveButton_->setEnabled(canvas_->differs());
}

void RedEyePanel::reset()
{
    if (!canvas_ || !canvas_->edit())
        return;
    canvas_->resetArea();
    canvas_->clearSelection();
    // Read after resetArea, because the reset may or may not bring the picture back to its
    // unedited state.
    const bool differs = canvas_->differs();
    saveButton_->setEnabled(differs);
    // Nothing is marked any more, so there is nothing to remove until the next rectangle.
    removeButton_->setEnabled(false);
    setStep(red_eye_steps::afterReset(frame_.state().redEyeStep, differs));
}

void RedEyePanel::save()
{
    takeIntensity();
    // By default the folder is opened at the picture itself; only a Written status switches it to
    // the new copy.
    QString shown = picture_ ? QString::fromStdString(picture_->path()) : QString();
    if (picture_ && canvas_ && canvas_->edit()) {
        const operations::RedEyeSaveResult saved = operations::saveRedEyeCopy(*picture_, *canvas_->edit());
        const QString target = QString::fromStdString(saved.path);
        // On failure the panel stays open with its edit and does not close or open the folder.
        if (saved.status == operations::RedEyeSaveStatus::Failed) {
            // The panel stays with the edit, so the user can free the place and save again.
            dialogs_->tell(uiText(kNotSavedText, { target }));
            return;
        }
        if (saved.status == operations::RedEyeSaveStatus::Written) {
            // An earlier copy of that name may be cached: it was replaced.
            view_.forgetPicture(target);
            shown = target;
        }
    }
    // The mode is left before the folder is opened.
    close();
    if (!shown.isEmpty())
        openFolderShowing(shown);
}

void RedEyePanel::close()
{
    // The mode is left by the frame command when the frame reports redEyeShown, and otherwise by
    // returning to the mode stored before red-eye.
    if (frame_.state().redEyeShown)
        frame_.command(kRedEyeCommand);
    else
        frame_.setViewMode(frame_.state().modeBeforeRedEye);
}

} // namespace orvan::ui
