/*
 * Provides the shared base of the settings panels. The constructor fixes the measures once from
 * the primary screen. The make… helpers create each control, and join names it, sets the panel
 * font, adds it to the focus table and shows it, so creation order is focus order. placeButton and
 * placeCheckBox size controls from the text width and the measures. keyDown gives controlKey the
 * first chance at each key, and only an Esc it declines calls the panel's leave.
 */
#include "ui/panels/settings/settings_panel.h"

#include "ui/common/colour_ref.h"
#include "ui/common/frame_services.h"
#include "ui/common/ui_text.h"
#include "ui/common/view_background.h"
#include "ui/controls/panel_button.h"
#include "ui/controls/panel_check_box.h"
#include "ui/controls/panel_edit.h"
#include "ui/view/c_photo_view.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace orvan::ui {

namespace {

constexpr int kOkText = 32865;
constexpr int kCancelText = 32819;
// Room for the box in front of a check box's text.
constexpr int kCheckBoxExtra = 25;
constexpr int kButtonExtra = 16;

} // namespace

SettingsPanel::SettingsPanel(CPhotoView& view, FrameServices& frame)
    : PicturePanel(view, frame)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen there is nothing to fit: the full-size layout.
    metrics_ = SettingsMetrics::forScreenHeight(
        screen ? screen->size().height() : SettingsMetrics::kSmallScreenHeight);
}

bool SettingsPanel::okOrCancel(int id, int ok, int cancel)
{
    // Only on OK are the values taken, and always before the mode changes; Abbrechen skips apply
    // and any other id is left to the caller.
    if (id == ok)
        apply();
    else if (id != cancel)
        return false;
    backToGeneralSettings();
    return true;
}

void SettingsPanel::backToGeneralSettings()
{
    frame_.setViewMode(kModeSettings);
}

int SettingsPanel::textWidth(const QString& text) const
{
    return QFontMetrics(metrics_.font).horizontalAdvance(text);
}

int SettingsPanel::pairWidth() const
{
    return std::max(textWidth(textOf(kOkText)), textWidth(textOf(kCancelText))) + kButtonExtra;
}

bool SettingsPanel::eraseBackground(QPainter& painter, const QRect& rectangle)
{
    // The colour comes from the frame state on each call, so a changed picture background shows at
    // the next erase. Returning true reports the erase as done.
    painter.fillRect(rectangle, colourOf(pictureBackground(frame_.state())));
    return true;
}

void SettingsPanel::fillBackground()
{
    QPainter painter(&view_.surface());
    eraseBackground(painter, view_.surface().rect());
    view_.update();
}

void SettingsPanel::writeLabel(QPainter& painter, int x, int y, const QString& text) const
{
    painter.setFont(metrics_.font);
    painter.setPen(Qt::black);
    // drawText takes the baseline, so adding the ascent makes y the top of the text.
    painter.drawText(QPoint(x, y + QFontMetrics(metrics_.font).ascent()), text);
}

void SettingsPanel::join(QWidget& control, const char* objectName)
{
    control.setObjectName(QString::fromLatin1(objectName));
    control.setFont(metrics_.font);
    addControl(&control);
    control.show();
}

ControlPtr<PanelButton> SettingsPanel::makeButton(int command, int textId, const char* objectName)
{
    auto button = makeControl<PanelButton>(view_, command, textOf(textId), &view_);
    join(*button, objectName);
    return button;
}

ControlPtr<PanelCheckBox> SettingsPanel::makeCheckBox(
    int command, int textId, bool checked, const char* objectName)
{
    auto box = makeControl<PanelCheckBox>(view_, command, textOf(textId), &view_);
    box->setChecked(checked);
    join(*box, objectName);
    return box;
}

ControlPtr<PanelEdit> SettingsPanel::makeEdit(int command, int labelId, const char* objectName)
{
    QString name = textOf(labelId);
    // Example: a label "Delay:" gives the accessible name "Delay"; a label without a trailing
    // colon is used as it is.
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    auto edit = makeControl<PanelEdit>(view_, command, name, &view_);
    join(*edit, objectName);
    return edit;
}

void SettingsPanel::placeCheckBox(PanelCheckBox& box, int y) const
{
    box.setGeometry(kMargin, y, textWidth(box.text()) + kCheckBoxExtra, metrics_.rowHeight);
}

void SettingsPanel::placeButton(PanelButton& button, int x, int y, int width) const
{
    // With a width of 0 or less the button is its text width plus 16; its height is always
    // lineHeight + 8.
    button.setGeometry(
        x, y, width > 0 ? width : textWidth(button.text()) + kButtonExtra, metrics_.lineHeight + 8);
}

void SettingsPanel::focusCurrent()
{
    // An index outside the focus table, such as −1 or one left over after the controls were
    // cleared, moves no focus.
    if (focused_ >= 0 && focused_ < static_cast<int>(controls_.size()))
        controls_[static_cast<std::size_t>(focused_)]->setFocus(Qt::OtherFocusReason);
}

bool SettingsPanel::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Enter, Tab and Shift+Tab are handled by controlKey; Esc is reached only when it declines the
    // key.
    if (controlKey(key, modifiers))
        return true;
    switch (key) {
    case Qt::Key_Escape:
        leave();
        return true;
    default:
        return false;
    }
}

} // namespace orvan::ui
