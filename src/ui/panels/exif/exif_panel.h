#pragma once

#include "ui/controls/control_ptr.h"
#include "ui/view/picture_panel.h"

namespace orvan::ui {

class ReportEdit;

// The panel of view mode 6 (F10): the EXIF report of the current picture under its name and
// folder, in a read-only text control. Stepping the pictures shows the new picture's report; a
// report opened while Ctrl is held shows tag numbers and raw values. Esc goes back to the picture.
class ExifPanel : public PicturePanel {
public:
    static constexpr int kReportCommand = 40116;

    ExifPanel(CPhotoView& view, FrameServices& frame);
    ~ExifPanel() override;

    void showNext() override;
    void showPrevious() override;
    void show(const QString& path) override;
    void activate() override;
    void deactivate() override;
    bool keyDown(int key, Qt::KeyboardModifiers modifiers) override;
    bool eraseBackground(QPainter& painter, const QRect& rectangle) override;

private:
    // Writes name and folder; gives the height they take from the top.
    int drawHeading(const QString& path);
    void fillBackground();

    ControlPtr<ReportEdit> report_;
};

} // namespace orvan::ui
