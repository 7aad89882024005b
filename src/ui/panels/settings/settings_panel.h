#pragma once

#include "ui/controls/control_ptr.h"
#include "ui/panels/settings/settings_metrics.h"
#include "ui/view/picture_panel.h"

class QPainter;

namespace orvan::ui {

class PanelButton;
class PanelCheckBox;
class PanelEdit;

// What the three settings panels share: the measures of the primary screen their layouts are
// given in, labels written into the view, controls made in focus order, and the keys: Enter
// presses the focused control, Tab and Shift+Tab go round the controls, Esc leaves.
class SettingsPanel : public PicturePanel {
public:
    static constexpr int kMargin = 10;

    SettingsPanel(CPhotoView& view, FrameServices& frame);

    bool keyDown(int key, Qt::KeyboardModifiers modifiers) override;
    bool eraseBackground(QPainter& painter, const QRect& rectangle) override;

    const QFont& panelFont() const { return metrics_.font; }
    bool smallScreen() const { return metrics_.smallScreen; }
    int lineHeight() const { return metrics_.lineHeight; }
    int rowHeight() const { return metrics_.rowHeight; }

protected:
    // Esc: the panel is left without saving.
    virtual void leave() = 0;
    // The colour and further panels: OK takes their values and goes back to the general panel,
    // Abbrechen (and Esc) goes back without them. False for any other command.
    bool okOrCancel(int id, int ok, int cancel);
    void backToGeneralSettings();

    int textWidth(const QString& text) const;
    // Width of OK and Abbrechen, which share the width of the wider text.
    int pairWidth() const;
    // Fills the whole view with the panel's background.
    void fillBackground();
    void writeLabel(QPainter& painter, int x, int y, const QString& text) const;

    // The controls, made in the panel's focus order: each joins the focus table and is shown.
    ControlPtr<PanelButton> makeButton(int command, int textId, const char* objectName);
    ControlPtr<PanelCheckBox> makeCheckBox(int command, int textId, bool checked, const char* objectName);
    // An edit named for accessibility after its label (without the colon).
    ControlPtr<PanelEdit> makeEdit(int command, int labelId, const char* objectName);

    // A check box with its text, from (10, y), as wide as its text plus the box.
    void placeCheckBox(PanelCheckBox& box, int y) const;
    // A push button at (x, y): its text plus 16 wide (or `width`), h + 8 high.
    void placeButton(PanelButton& button, int x, int y, int width = 0) const;
    // After drawing: the keyboard focus goes to the control at the focus table's index.
    void focusCurrent();

private:
    void join(QWidget& control, const char* objectName);

    SettingsMetrics metrics_;
};

} // namespace orvan::ui
