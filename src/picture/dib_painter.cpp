#include "picture/dib_painter.h"

#include <QImage>
#include <QPainter>

namespace orvan::picture {

void paintDib(QPainter& painter, const PixelBuffer& dib, unsigned width, unsigned height, const QRect& target)
{
    // Rows stored bottom-up read as an upside-down image; the painter turns it back.
    const QImage upsideDown(dib.data(), static_cast<int>(width), static_cast<int>(height),
        static_cast<qsizetype>(dibRowBytes(width)), QImage::Format_BGR888);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.translate(target.left(), target.top() + target.height());
    painter.scale(1.0, -1.0);
    painter.drawImage(QRect(0, 0, target.width(), target.height()), upsideDown);
    painter.restore();
}

} // namespace orvan::picture
