/*
 * Builds the intensity slider on PanelControl. The constructor sets range, ticks and steps, and
 * starts at the intensity stored in the frame's settings. Each valueChanged goes through moved(),
 * which writes the position back into those settings and into the number display, if one is set.
 */
#include "ui/controls/panel_slider.h"

#include "ui/common/colour_ref.h"
#include "ui/common/frame_services.h"
#include "ui/common/view_background.h"

#include <QPainter>

namespace orvan::ui {

PanelSlider::PanelSlider(
    PanelControlHost& host, FrameServices& frame, int command, const QString& name, QWidget* parent)
    : PanelControl(host, command, name, parent)
    , frame_(frame)
{
    setOrientation(Qt::Horizontal);
    setRange(kMinimum, kMaximum);
    setTickInterval(kTickEvery);
    setTickPosition(QSlider::TicksBelow);
    setSingleStep(1);
    setPageStep(kTickEvery);
    // Set before valueChanged is connected, so this first value is not written back; a stored
    // value outside 1 to 50 is clamped by the slider alone.
    setValue(frame_.state().settings.intensityLevel);
    connect(this, &QSlider::valueChanged, this, [this](int position) { moved(position); });
}

void PanelSlider::setNumberDisplay(QLineEdit* display)
{
    number_ = display;
    // A null display leaves the slider without one; a new display shows the current position at
    // once.
    if (number_)
        number_->setText(QString::number(value()));
}

QColor PanelSlider::background() const
{
    return colourOf(pictureBackground(frame_.state()));
}

void PanelSlider::moved(int position)
{
    frame_.mutableState().settings.intensityLevel = position;
    if (number_)
        number_->setText(QString::number(position));
}

void PanelSlider::paintEvent(QPaintEvent* event)
{
    {
        // The painter is scoped so it ends before QSlider paints over the filled background.
        QPainter painter(this);
        painter.fillRect(rect(), background());
    }
    QSlider::paintEvent(event);
}

} // namespace orvan::ui
