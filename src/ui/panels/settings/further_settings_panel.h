#pragma once

#include "ui/panels/settings/settings_panel.h"

#include <memory>

namespace orvan::ui {

class UserDialogs;

// The settings panel of view mode 3: the thumbnail tips, the passive FTP mode (for the running
// program only) and the external picture editor with its "Durchsuchen..." dialog. OK stores the
// values and returns to the general panel; Abbrechen and Esc return without storing.
class FurtherSettingsPanel : public SettingsPanel {
public:
    static constexpr int kTips = 40101;
    static constexpr int kPassiveFtp = 40176;
    static constexpr int kBrowse = 40053;
    static constexpr int kEditor = 40055;
    static constexpr int kOk = 40092;
    static constexpr int kCancel = 40091;

    FurtherSettingsPanel(CPhotoView& view, FrameServices& frame, std::unique_ptr<UserDialogs> dialogs);
    ~FurtherSettingsPanel() override;

    void activate() override;
    void show(const QString& path) override;
    void deactivate() override;
    void apply() override;
    bool command(int id) override;

protected:
    void leave() override;

private:
    void createControls();
    void browse();

    std::unique_ptr<UserDialogs> dialogs_;
    ControlPtr<PanelCheckBox> tipsBox_;
    ControlPtr<PanelCheckBox> passiveBox_;
    ControlPtr<PanelButton> browseButton_;
    ControlPtr<PanelEdit> editorEdit_;
    ControlPtr<PanelButton> okButton_;
    ControlPtr<PanelButton> cancelButton_;

    QString editor_;
    bool tips_ = true;
    bool passiveFtp_ = false;
};

} // namespace orvan::ui
