/*
 * Implements the further-settings panel. activate copies the editor path and the tips flag from
 * the settings store and the passive-FTP flag from the frame state, then clears the controls and
 * paints the background. show makes the controls once and lays them out in rows of rowHeight, and
 * deactivate drops them again. command lets the check boxes and Browse act in place and hands OK
 * and Abbrechen to okOrCancel, which calls apply on OK before returning to the general panel.
 */
#include "ui/panels/settings/further_settings_panel.h"

#include "ui/common/frame_services.h"
#include "ui/common/strip_pane.h"
#include "ui/common/ui_text.h"
#include "ui/common/user_dialogs.h"
#include "ui/controls/panel_button.h"
#include "ui/controls/panel_check_box.h"
#include "ui/controls/panel_edit.h"
#include "ui/view/c_photo_view.h"

#include <QPainter>

#include <algorithm>

namespace orvan::ui {

namespace {

constexpr int kTipsText = 32943;
constexpr int kPassiveFtpText = 33017;
constexpr int kEditorLabel = 32892;
constexpr int kBrowseText = 32891;
constexpr int kOkText = 32865;
constexpr int kCancelText = 32819;
// Room the edit leaves at the right, besides the frame's inset.
constexpr int kEditRightGap = 11;

const QString kEditorName = QStringLiteral("ImageApp");
const QString kTipsName = QStringLiteral("PreViewToolTip");

} // namespace

FurtherSettingsPanel::FurtherSettingsPanel(
    CPhotoView& view, FrameServices& frame, std::unique_ptr<UserDialogs> dialogs)
    : SettingsPanel(view, frame)
    , dialogs_(std::move(dialogs))
{
}

FurtherSettingsPanel::~FurtherSettingsPanel() = default;

void FurtherSettingsPanel::activate()
{
    const SettingsAccess& store = frame_.settingsStore();
    editor_ = store.readString(kEditorName);
    // With no stored value the default 1 turns the tips on.
    tips_ = store.readNumber(kTipsName, 1) != 0;
    // The passive mode comes from the frame state, not the store, because apply never writes it
    // there.
    passiveFtp_ = frame_.state().settings.passiveFtp;
    clearControls();
    fillBackground();
}

void FurtherSettingsPanel::show(const QString&)
{
    // This does nothing when the controls already exist, so a repeated show only redraws and
    // places them again.
    createControls();
    const int h = lineHeight();
    const int r = rowHeight();
    const QString editorLabel = textOf(kEditorLabel);
    {
        QPainter painter(&view_.surface());
        eraseBackground(painter, view_.surface().rect());
        // The label sits in row 3, and the Browse button is placed 30 px right of the label's text
        // width on the same row.
        writeLabel(painter, kMargin, 3 * r + kMargin, editorLabel);
    }
    placeCheckBox(*tipsBox_, kMargin);
    placeCheckBox(*passiveBox_, r + kMargin);
    placeButton(*browseButton_, textWidth(editorLabel) + 30, 3 * r + 4);
    // Example: a view 500 wide with a right inset of 20 gives 500 − 20 − 11 = 469; std::max keeps
    // the width at least 1 on a view too narrow for that.
    const int editWidth = view_.width() - frame_.state().insets.right - kEditRightGap;
    editorEdit_->setGeometry(kMargin, 4 * r + 14, std::max(editWidth, 1), h);
    const int buttonsTop = 6 * r + 14;
    const int pair = pairWidth();
    placeButton(*okButton_, kMargin, buttonsTop, pair);
    // geometry().right() is x + width − 1, so the +1 makes the 20 px gap exact.
    placeButton(*cancelButton_, okButton_->geometry().right() + 1 + 20, buttonsTop, pair);
    view_.update();
    focusCurrent();
}

void FurtherSettingsPanel::createControls()
{
    // The controls are always made together, so tipsBox_ alone tells whether they exist.
    if (tipsBox_)
        return;
    tipsBox_ = makeCheckBox(kTips, kTipsText, tips_, "settingsTips");
    passiveBox_ = makeCheckBox(kPassiveFtp, kPassiveFtpText, passiveFtp_, "settingsPassiveFtp");
    browseButton_ = makeButton(kBrowse, kBrowseText, "settingsBrowse");
    editorEdit_ = makeEdit(kEditor, kEditorLabel, "settingsEditor");
    editorEdit_->setText(editor_);
    okButton_ = makeButton(kOk, kOkText, "settingsFurtherOk");
    cancelButton_ = makeButton(kCancel, kCancelText, "settingsFurtherCancel");
}

void FurtherSettingsPanel::deactivate()
{
    tipsBox_.reset();
    passiveBox_.reset();
    browseButton_.reset();
    editorEdit_.reset();
    okButton_.reset();
    cancelButton_.reset();
    clearControls();
    fillBackground();
}

void FurtherSettingsPanel::apply()
{
    // Without controls there is nothing to read; the check on tipsBox_ covers the other controls,
    // which exist together with it.
    if (!tipsBox_)
        return;
    tips_ = tipsBox_->isChecked();
    frame_.settingsStore().writeNumber(kTipsName, tips_ ? 1 : 0);
    // The strip may be absent, in which case only the store gets the new value.
    if (StripPane* strip = view_.strip())
        strip->setThumbnailTips(tips_);
    // The passive mode holds for this run only.
    passiveFtp_ = passiveBox_->isChecked();
    frame_.mutableState().settings.passiveFtp = passiveFtp_;
    editor_ = editorEdit_->text();
    frame_.settingsStore().writeString(kEditorName, editor_);
}

bool FurtherSettingsPanel::command(int id)
{
    switch (id) {
    case kTips:
    case kPassiveFtp:
        // The box has toggled itself.
        return true;
    case kBrowse:
        browse();
        return true;
    default:
        return okOrCancel(id, kOk, kCancel);
    }
}

void FurtherSettingsPanel::leave()
{
    backToGeneralSettings();
}

void FurtherSettingsPanel::browse()
{
    if (!editorEdit_)
        return;
    const QString current = editorEdit_->text();
    // The folder of the program named now: the text before its last slash.
    const qsizetype slash = current.lastIndexOf(QLatin1Char('/'));
    // Example: "/usr/bin/app" gives "/usr/bin". A slash at index 0 ("/app") gives "/", not an
    // empty folder, because of the max with 1. Text without a slash gives an empty folder.
    const QString folder = slash < 0 ? QString() : current.left(std::max<qsizetype>(slash, 1));
    const std::optional<QString> chosen = dialogs_->chooseProgram(folder);
    // The dialog may have outlived the panel's controls (a mode change meanwhile).
    if (!chosen || !editorEdit_)
        return;
    editor_ = *chosen;
    editorEdit_->setText(editor_);
}

} // namespace orvan::ui
