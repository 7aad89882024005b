/*
 * Draws part of a bottom-up 24-bit BGR pixel buffer by wrapping it in a QImage that reads the
 * buffer in place.
 */
#include "ui/common/dib_drawing.h"

#include <QImage>
#include <QPainter>

namespace orvan::ui {

void paintDibPart(QPainter& painter, const picture::PixelBuffer& dib, int width, int height,
    const QRect& source, const QRect& target)
{
    if (width <= 0 || height <= 0 || source.isEmpty() || target.isEmpty())
        return;
    const auto rowBytes = picture::dibRowBytes(static_cast<std::size_t>(width));
    // A buffer shorter than its rows need is not drawn at all.
    if (dib.size() < rowBytes * static_cast<std::size_t>(height))
        return;
    // Rows stored bottom-up read as an upside-down image; the painter turns it back.
    const QImage upsideDown(
        dib.data(), width, height, static_cast<qsizetype>(rowBytes), QImage::Format_BGR888);
    // Example: with height 100, source top 10 and height 20 become stored rows 70 to 89.
    const QRect flipped(
        source.left(), height - source.top() - source.height(), source.width(), source.height());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Moving to the target's bottom edge and mirroring vertically turns the upside-down image
    // upright again.
    painter.translate(target.left(), target.top() + target.height());
    painter.scale(1.0, -1.0);
    painter.drawImage(QRect(0, 0, target.width(), target.height()), upsideDown, flipped);
    painter.restore();
}

} // namespace orvan::ui
