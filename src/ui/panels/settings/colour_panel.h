#pragma once

#include "ui/panels/settings/settings_panel.h"

#include <array>
#include <cstdint>
#include <memory>

namespace orvan::ui {

class UserDialogs;

// The settings panel of view mode 4: six colours, each with its swatch and "Farbe ändern", and
// the monitor gamma. The heading's two colours take effect as soon as they are chosen and stay
// for the run even when the panel is cancelled; OK stores all six and the gamma, and a new gamma
// empties the caches of decoded pictures.
class ColourPanel : public SettingsPanel {
public:
    static constexpr int kRows = 6;
    static constexpr int kGamma = 40157;
    static constexpr int kOk = 40112;
    static constexpr int kCancel = 40113;
    // The rows' "Farbe ändern" commands, top to bottom.
    static constexpr std::array<int, kRows> kChangeCommands { 40015, 40120, 40111, 40110, 40115, 40114 };

    ColourPanel(CPhotoView& view, FrameServices& frame, std::unique_ptr<UserDialogs> dialogs);
    ~ColourPanel() override;

    void activate() override;
    void show(const QString& path) override;
    void deactivate() override;
    void apply() override;
    bool command(int id) override;

    // The y of row 0 ... 5 in the layout.
    int rowTop(int row) const;
    // The colour a row shows now.
    std::uint32_t rowColour(int row) const;

protected:
    void leave() override;

private:
    // X: the swatches and buttons stand right of the widest label.
    int labelColumnWidth() const;
    void createControls();
    void drawLabelsAndSwatches();
    void changeColour(int row);

    std::unique_ptr<UserDialogs> dialogs_;
    std::array<ControlPtr<PanelButton>, kRows> changeButtons_;
    ControlPtr<PanelEdit> gammaEdit_;
    ControlPtr<PanelButton> okButton_;
    ControlPtr<PanelButton> cancelButton_;

    // In display order: full-screen and explorer background, folder-tree text and background,
    // heading text and background.
    std::array<std::uint32_t, kRows> colours_ {};
    int gamma_ = 100;
};

} // namespace orvan::ui
