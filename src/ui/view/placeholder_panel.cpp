/*
 * Paints a white surface with the mode's heading in place of a real panel; the path is ignored,
 * and every other panel operation keeps the base's do-nothing behaviour.
 */
#include "ui/view/placeholder_panel.h"

#include "ui/common/ui_text.h"
#include "ui/view/c_photo_view.h"

#include <QFontMetrics>
#include <QPainter>

namespace orvan::ui {

PlaceholderPanel::PlaceholderPanel(CPhotoView& view, FrameServices& frame, int headingId)
    : PicturePanel(view, frame)
    , headingId_(headingId)
{
}

void PlaceholderPanel::show(const QString&)
{
    QPainter painter(&view_.surface());
    painter.fillRect(view_.surface().rect(), Qt::white);
    const QFont font = faceFont(16);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The baseline sits one ascent below y 10, so the top of the heading lands 10 pixels from the
    // top and left edges.
    painter.drawText(QPoint(10, 10 + QFontMetrics(font).ascent()), commandTip(headingId_));
    view_.update();
}

} // namespace orvan::ui
