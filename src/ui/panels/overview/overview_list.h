#pragma once

#include <QListView>

#include <functional>

namespace orvan::ui {

// The overview's icon list. It keeps the list's own selection, scrolling and arrow keys and hands
// the rest to its panel: pointer moves (for the hover preview and the folder tree), the right
// button (select, then the menu), double clicks and the keys the overview gives a meaning.
class OverviewList : public QListView {
public:
    // Room per item: items per row are the list's width / 132.
    static constexpr int kCellWidth = 132;
    static constexpr int kCellHeight = 112;

    explicit OverviewList(QWidget* parent);

    // The pointer moved to `at`, in the viewport's co-ordinates.
    std::function<void(QPoint at)> onPointerMove;
    // The right button went down at `global` (screen co-ordinates) after the selection was taken.
    std::function<void(QPoint global)> onRightButton;
    std::function<void(const QModelIndex& item)> onDoubleClick;
    // True when the panel took the key.
    std::function<bool(QKeyEvent* event)> onKey;

    // The item at the top of the visible area, or -1 when nothing is shown there.
    int topRow() const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace orvan::ui
