/*
 * Builds one tile of the film band in code. The tile is black with two white holes whose four
 * corner pixels are grey. The top flag only chooses the row where the holes start.
 */
#include "ui/strip/film_band.h"

namespace orvan::ui {

QImage FilmBand::tile(bool top)
{
    QImage image(kTileWidth, kTileHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    const int firstRow = top ? kTopHoleRow : kBottomHoleRow;
    const QRgb grey = qRgb(0x80, 0x80, 0x80);
    for (const int firstColumn : kHoleColumns) {
        for (int y = firstRow; y < firstRow + kHoleHeight; ++y) {
            for (int x = firstColumn; x < firstColumn + kHoleWidth; ++x) {
                // A pixel is grey only when it lies on both an edge column and an edge row. For
                // the top hole at column 5, that is columns 5 and 10 on rows 4 and 11.
                const bool cornerColumn = x == firstColumn || x == firstColumn + kHoleWidth - 1;
                const bool cornerRow = y == firstRow || y == firstRow + kHoleHeight - 1;
                image.setPixel(x, y, cornerColumn && cornerRow ? grey : qRgb(255, 255, 255));
            }
        }
    }
    return image;
}

} // namespace orvan::ui
