#pragma once

#include "ui/panels/settings/settings_panel.h"

namespace orvan::ui {

// The settings panel of view mode 2: slide-show delay, smoothing, the automatic folder tree, the
// standard-viewer button and the ways on to the colours and the further settings. It works on
// copies of the values; OK leaves the settings and the frame then calls apply, which stores them.
// The copies survive a visit to the two other panels, and are read from the store again at every
// entry into the settings (the reload flag).
class GeneralSettingsPanel : public SettingsPanel {
public:
    static constexpr int kDelay = 40065;
    static constexpr int kSmoothing = 40118;
    static constexpr int kAutoTree = 40012;
    static constexpr int kStandardViewer = 40194;
    static constexpr int kOk = 40038;
    static constexpr int kCancel = 40037;
    static constexpr int kColours = 40109;
    static constexpr int kFurther = 40090;

    GeneralSettingsPanel(CPhotoView& view, FrameServices& frame);
    ~GeneralSettingsPanel() override;

    void activate() override;
    void show(const QString& path) override;
    void deactivate() override;
    void apply() override;
    bool command(int id) override;

protected:
    void leave() override;

private:
    void createControls();
    void readControls();
    void destroyControls();
    void leaveSettings(bool accepted);
    void moveTo(int mode);

    ControlPtr<PanelEdit> delayEdit_;
    ControlPtr<PanelCheckBox> smoothingBox_;
    ControlPtr<PanelCheckBox> treeBox_;
    ControlPtr<PanelButton> viewerButton_;
    ControlPtr<PanelButton> okButton_;
    ControlPtr<PanelButton> cancelButton_;
    ControlPtr<PanelButton> coloursButton_;
    ControlPtr<PanelButton> furtherButton_;

    int delay_ = 10;
    bool smoothing_ = false;
    bool autoTree_ = false;
    bool smoothingAtCreation_ = false;
    bool reload_ = true;
};

} // namespace orvan::ui
