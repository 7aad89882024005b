#pragma once

#include "ui/controls/control_ptr.h"
#include "ui/view/picture_panel.h"

#include <memory>

class QLabel;

namespace orvan::picture {
class RedEyePicture;
}

namespace orvan::ui {

class PanelButton;
class PanelEdit;
class PanelSlider;
class RedEyeCanvas;
class UserDialogs;

// The panel of view mode 7 that removes red eyes from the current picture: the picture at full
// size in a RedEyeCanvas, the intensity slider with its number, and the buttons "Rote Augen
// entfernen", "Zurücksetzen", "Speichern" and "Schließen". It keeps the frame's red-eye step,
// which the heading strip explains, and writes the edit as "<name>_redeye.jpg" beside the picture;
// the picture itself is never written. It stays on its picture until it is left.
class RedEyePanel : public PicturePanel {
public:
    static constexpr int kClose = 40184;
    static constexpr int kRemove = 40185;
    static constexpr int kReset = 40186;
    static constexpr int kSlider = 40187;
    static constexpr int kNumber = 40188;
    static constexpr int kSave = 40191;

    RedEyePanel(CPhotoView& view, FrameServices& frame, std::unique_ptr<UserDialogs> dialogs);
    ~RedEyePanel() override;

    void activate() override;
    void deactivate() override;
    void show(const QString& path) override;
    bool keyDown(int key, Qt::KeyboardModifiers modifiers) override;
    bool eraseBackground(QPainter& painter, const QRect& rectangle) override;
    bool command(int id) override;

    RedEyeCanvas* canvas() const { return canvas_.get(); }

private:
    void createControls();
    void layOut();
    void load(const QString& path);
    void fillBackground();
    void takeIntensity();
    void setStep(int step);
    void newRectangle();
    void dragEnded(bool marked);
    void remove();
    void reset();
    void save();
    void close();

    std::unique_ptr<UserDialogs> dialogs_;
    std::unique_ptr<picture::RedEyePicture> picture_;
    ControlPtr<RedEyeCanvas> canvas_;
    ControlPtr<QLabel> sliderLabel_;
    ControlPtr<PanelSlider> slider_;
    ControlPtr<PanelEdit> number_;
    ControlPtr<PanelButton> removeButton_;
    ControlPtr<PanelButton> resetButton_;
    ControlPtr<PanelButton> saveButton_;
    ControlPtr<PanelButton> closeButton_;
    int intensity_ = 25;
};

} // namespace orvan::ui
