/*
 * Builds the fixed-size overview icon from a decoded thumbnail. The icon is filled with the
 * background colour, and the thumbnail, cut to the icon size, is copied into its centre with its
 * rows turned top-down and blue and red exchanged. A badge can afterwards be painted over the
 * icon's bottom-right corner.
 */
#include "picture/overview_icon.h"

#include "picture/pixel_buffer.h"

#include <QPainter>

#include <algorithm>

namespace orvan::picture {

QImage overviewIcon(const DecodedForDisplay& thumbnail, std::uint32_t background)
{
    if (!thumbnail.dib || thumbnail.width == 0 || thumbnail.height == 0)
        return {};
    const std::size_t rowBytes = dibRowBytes(thumbnail.width);
    // Rejects a buffer shorter than the padded rows it claims, so the row reads below stay inside
    // it.
    if (thumbnail.dib->size() < rowBytes * thumbnail.height)
        return {};
    QImage icon(kOverviewIconSize, kOverviewIconSize, QImage::Format_RGB888);
    icon.fill(QColor(static_cast<int>(background & 0xFF), static_cast<int>((background >> 8) & 0xFF),
        static_cast<int>((background >> 16) & 0xFF)));
    const int width = std::min(static_cast<int>(thumbnail.width), kOverviewIconSize);
    const int height = std::min(static_cast<int>(thumbnail.height), kOverviewIconSize);
    const int left = (kOverviewIconSize - width) / 2;
    // The margin below takes the smaller half, so an odd pixel of margin stays at the top.
    const int top = kOverviewIconSize - height - (kOverviewIconSize - height) / 2;
    const std::uint8_t* dib = thumbnail.dib->data();
    for (int y = 0; y < height; ++y) {
        // Display DIB rows run bottom-up in blue, green, red order.
        const std::uint8_t* source = dib + (thumbnail.height - 1 - static_cast<unsigned>(y)) * rowBytes;
        std::uint8_t* target = icon.scanLine(top + y) + left * 3;
        for (int x = 0; x < width; ++x) {
            target[3 * x] = source[3 * x + 2];
            target[3 * x + 1] = source[3 * x + 1];
            target[3 * x + 2] = source[3 * x];
        }
    }
    return icon;
}

void putTransferBadge(QImage& icon, const QImage& badge)
{
    if (icon.isNull() || badge.isNull())
        return;
    QPainter painter(&icon);
    painter.drawImage(icon.width() - badge.width(), icon.height() - badge.height(), badge);
}

} // namespace orvan::picture
