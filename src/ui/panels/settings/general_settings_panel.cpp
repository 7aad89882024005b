/*
 * Implements the general settings panel, which works on copies of the delay, smoothing and
 * auto-tree values. activate refills the copies from the store only while reload_ is set.
 * deactivate reads the controls back into the copies before destroying them, so the edits survive
 * a trip to the colour or further panel. moveTo clears reload_ before switching panels, and
 * leaveSettings sets it before closing. apply writes the copies to the store and the frame state
 * only when the controls exist and reload_ is set.
 */
#include "ui/panels/settings/general_settings_panel.h"

#include "ui/common/frame_services.h"
#include "ui/common/setting_rules.h"
#include "ui/common/ui_text.h"
#include "ui/controls/panel_button.h"
#include "ui/controls/panel_check_box.h"
#include "ui/controls/panel_edit.h"
#include "ui/view/c_photo_view.h"

#include <QPainter>

namespace orvan::ui {

namespace {

constexpr int kDelayLabel = 32796;
constexpr int kSecondsLabel = 32797;
constexpr int kSmoothingText = 32961;
constexpr int kAutoTreeText = 32809;
constexpr int kStandardViewerText = 33100;
constexpr int kOkText = 32865;
constexpr int kCancelText = 32819;
constexpr int kColoursText = 32951;
constexpr int kFurtherText = 32887;

const QString kDelayName = QStringLiteral("AutoShowDelay");
const QString kSmoothingName = QStringLiteral("HighQualityForPreview");
const QString kAutoTreeName = QStringLiteral("AutoSelectionView");

} // namespace

GeneralSettingsPanel::GeneralSettingsPanel(CPhotoView& view, FrameServices& frame)
    : SettingsPanel(view, frame)
{
}

GeneralSettingsPanel::~GeneralSettingsPanel() = default;

void GeneralSettingsPanel::activate()
{
    if (reload_) {
        SettingsAccess& store = frame_.settingsStore();
        // An unset delay reads as 10.
        const std::uint32_t stored = store.readNumber(kDelayName, 10);
        delay_ = correctedDelay(stored);
        // The value is written back only when correctedDelay changed it, so the store then holds
        // the value actually used.
        if (static_cast<std::uint32_t>(delay_) != stored)
            store.writeNumber(kDelayName, static_cast<std::uint32_t>(delay_));
        smoothing_ = store.readNumber(kSmoothingName, 0) != 0;
        autoTree_ = store.readNumber(kAutoTreeName, 0) != 0;
    }
    clearControls();
    fillBackground();
}

void GeneralSettingsPanel::show(const QString&)
{
    createControls();
    const int h = lineHeight();
    const int r = rowHeight();
    const QString delayLabel = textOf(kDelayLabel);
    const int labelWidth = textWidth(delayLabel);
    {
        QPainter painter(&view_.surface());
        eraseBackground(painter, view_.surface().rect());
        writeLabel(painter, kMargin, kMargin, delayLabel);
        // The edit starts at labelWidth + 20 and is 50 wide, so it ends at labelWidth + 70; the
        // seconds label follows 5 px after it.
        writeLabel(painter, labelWidth + 75, kMargin, textOf(kSecondsLabel));
    }
    delayEdit_->setGeometry(labelWidth + 20, kMargin, 50, h);
    placeCheckBox(*smoothingBox_, 2 * r + kMargin);
    placeCheckBox(*treeBox_, 3 * r + kMargin);
    placeButton(*viewerButton_, kMargin, 5 * r + kMargin);
    const int buttonsTop = 7 * r + kMargin;
    const int pair = pairWidth();
    placeButton(*okButton_, kMargin, buttonsTop, pair);
    placeButton(*cancelButton_, okButton_->geometry().right() + 1 + 20, buttonsTop, pair);
    placeButton(*coloursButton_, cancelButton_->geometry().right() + 1 + 30, buttonsTop);
    placeButton(*furtherButton_, coloursButton_->geometry().right() + 1 + 20, buttonsTop);
    view_.update();
    focusCurrent();
}

void GeneralSettingsPanel::createControls()
{
    if (delayEdit_)
        return;
    delayEdit_ = makeEdit(kDelay, kDelayLabel, "settingsDelay");
    delayEdit_->setAlignment(Qt::AlignRight);
    delayEdit_->setText(QString::number(delay_));
    smoothingBox_ = makeCheckBox(kSmoothing, kSmoothingText, smoothing_, "settingsSmoothing");
    // Kept so that apply can tell whether smoothing was changed during this visit.
    smoothingAtCreation_ = smoothing_;
    treeBox_ = makeCheckBox(kAutoTree, kAutoTreeText, autoTree_, "settingsAutoTree");
    viewerButton_ = makeButton(kStandardViewer, kStandardViewerText, "settingsStandardViewer");
    okButton_ = makeButton(kOk, kOkText, "settingsOk");
    cancelButton_ = makeButton(kCancel, kCancelText, "settingsCancel");
    coloursButton_ = makeButton(kColours, kColoursText, "settingsColours");
    furtherButton_ = makeButton(kFurther, kFurtherText, "settingsFurther");
}

void GeneralSettingsPanel::readControls()
{
    delay_ = delayFromText(delayEdit_->text());
    smoothing_ = smoothingBox_->isChecked();
    autoTree_ = treeBox_->isChecked();
}

void GeneralSettingsPanel::destroyControls()
{
    delayEdit_.reset();
    smoothingBox_.reset();
    treeBox_.reset();
    viewerButton_.reset();
    okButton_.reset();
    cancelButton_.reset();
    coloursButton_.reset();
    furtherButton_.reset();
    clearControls();
}

void GeneralSettingsPanel::deactivate()
{
    // deactivate can run without a preceding show, in which case there is nothing to read and the
    // copies stay as they were.
    if (delayEdit_)
        readControls();
    destroyControls();
    fillBackground();
}

void GeneralSettingsPanel::apply()
{
    // apply does nothing between moveTo, which clears reload_, and the next leaveSettings, which
    // sets it again.
    if (!delayEdit_ || !reload_)
        return;
    readControls();
    SettingsAccess& store = frame_.settingsStore();
    FrameState& state = frame_.mutableState();
    // A delay above 10000 is stored as typed; reading it back corrects it.
    store.writeNumber(kDelayName, static_cast<std::uint32_t>(delay_));
    state.settings.autoShowDelay = delay_;
    state.settings.highQualityForPreview = smoothing_;
    state.smoothing = smoothing_;
    // A reload is requested only when smoothing differs from its value when the controls were
    // made.
    if (smoothing_ != smoothingAtCreation_)
        state.reloadRequested = true;
    store.writeNumber(kSmoothingName, smoothing_ ? 1 : 0);
    state.settings.autoSelectionView = autoTree_;
    // The tree is hidden only when auto-tree is on and a picture is current; every other case
    // shows it.
    if (autoTree_ && !state.currentPicture().isEmpty())
        frame_.hideTree();
    else
        frame_.showTree();
    store.writeNumber(kAutoTreeName, autoTree_ ? 1 : 0);
}

bool GeneralSettingsPanel::command(int id)
{
    switch (id) {
    case kSmoothing:
    case kAutoTree:
        // The box has toggled itself.
        return true;
    case kOk:
        leaveSettings(true);
        return true;
    case kCancel:
        leaveSettings(false);
        return true;
    case kColours:
        moveTo(kModeColours);
        return true;
    case kFurther:
        moveTo(kModeFurtherSettings);
        return true;
    default:
        // The edit and the standard-viewer button also land here, so they are reported as
        // unhandled.
        return false;
    }
}

void GeneralSettingsPanel::leave()
{
    leaveSettings(false);
}

void GeneralSettingsPanel::leaveSettings(bool accepted)
{
    // Set before closeSettings, so apply, which the frame calls on OK, passes its reload_ check,
    // and the next entry rereads the store.
    reload_ = true;
    frame_.closeSettings(accepted);
}

void GeneralSettingsPanel::moveTo(int mode)
{
    // Coming back, the panel shows the values as the user left them.
    reload_ = false;
    frame_.setViewMode(mode);
}

} // namespace orvan::ui
