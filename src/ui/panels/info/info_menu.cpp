/*
 * Places the five item rectangles in a column from (10, 30) and answers hit tests against them.
 * The rectangles are all empty until layOut runs.
 */
#include "ui/panels/info/info_menu.h"

#include <algorithm>

namespace orvan::ui {

namespace {
constexpr int kLeft = 10;
constexpr int kTop = 30;
} // namespace

void InfoMenu::layOut(const std::array<QSize, kItems>& textSizes)
{
    columnWidth_ = 0;
    // Each row advances y by two of its heights, and item 4 by three. With 26-pixel rows, the
    // items start at y 30, 82, 134, 186 and 264.
    int y = kTop;
    for (int k = 0; k < kItems; ++k) {
        const QSize size = textSizes.at(static_cast<std::size_t>(k));
        items_.at(static_cast<std::size_t>(k)) = QRect(kLeft, y, size.width(), size.height());
        columnWidth_ = std::max(columnWidth_, size.width());
        // Two rows of space below each item, three above "Zurück".
        y += (k + 1 == kBack - 1 ? 3 : 2) * size.height();
    }
}

QRect InfoMenu::frame(int number) const
{
    const QRect text = item(number);
    return QRect(QPoint(text.left() - 3, text.top() - 2), QPoint(text.right() + 3, text.bottom() + 2));
}

bool InfoMenu::inRow(int number, QPoint point, int width) const
{
    const QRect text = item(number);
    // Both bounds are strict. The row spans from x 6 to kLeft + width + 3, and from 3 pixels above
    // the text to 2 below its foot, a little wider than the frame.
    return kLeft - 4 < point.x() && point.x() < kLeft + width + 3 && text.top() - 3 < point.y()
        && point.y() < text.top() + text.height() + 2;
}

int InfoMenu::pointedAt(QPoint point) const
{
    for (int number = 1; number <= kItems; ++number) {
        // The rows are tested from the top, and the first match wins.
        if (inRow(number, point, columnWidth_))
            return number;
    }
    return 0;
}

bool InfoMenu::isOn(int number, QPoint point) const
{
    return inRow(number, point, item(number).width());
}

} // namespace orvan::ui
