#pragma once

#include "ui/controls/panel_control.h"

#include <QLineEdit>
#include <QPointer>
#include <QSlider>

namespace orvan::ui {

class FrameServices;

// The red-eye intensity slider of a panel (1 to 50, a tick every 4): each move stores the position
// in the frame as the intensity and shows it with "%d" in the read-only number display beside it.
// Its background follows the picture view's (the full-screen colour, the display colour in mode 1,
// white otherwise), asked anew at every paint.
class PanelSlider : public PanelControl<QSlider> {
public:
    static constexpr int kMinimum = 1;
    static constexpr int kMaximum = 50;
    static constexpr int kTickEvery = 4;

    PanelSlider(
        PanelControlHost& host, FrameServices& frame, int command, const QString& name, QWidget* parent);

    // The field that shows the position; not owned, forgotten when it goes.
    void setNumberDisplay(QLineEdit* display);
    QColor background() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void moved(int position);

    FrameServices& frame_;
    QPointer<QLineEdit> number_;
};

} // namespace orvan::ui
