#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace orvan::ui {

// Where the information panel's five menu items stand and which one the pointer is on. Items are
// numbered 1 to 5 ("Orvan", "Hilfe", "Info", "Steuerung", "Zurück"); the last one stands a little
// apart from the pages above it.
class InfoMenu {
public:
    static constexpr int kItems = 5;
    static constexpr int kBack = 5;

    // Places the items from the sizes of their texts in the menu font.
    void layOut(const std::array<QSize, kItems>& textSizes);

    QRect item(int number) const { return items_.at(static_cast<std::size_t>(number - 1)); }
    // The widest item text; the pages start 40 pixels right of it.
    int columnWidth() const { return columnWidth_; }
    int contentX() const { return columnWidth_ + 40; }
    // The frame drawn around a selected item.
    QRect frame(int number) const;

    // The item whose row the point lies in, across the whole menu column; 0 for none.
    int pointedAt(QPoint point) const;
    // Whether the point lies on the item's own text.
    bool isOn(int number, QPoint point) const;

private:
    bool inRow(int number, QPoint point, int width) const;

    std::array<QRect, kItems> items_ {};
    int columnWidth_ = 0;
};

} // namespace orvan::ui
