/*
 * A QListView in icon mode with a fixed grid that wraps from left to right, with extended
 * selection and no editing or dragging. Pointer moves, right presses, left double clicks and keys
 * go to optional callbacks set by the owner, and the callbacks work alongside QListView's own
 * handling or in its place.
 */
#include "ui/panels/overview/overview_list.h"

#include "picture/overview_icon.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

namespace orvan::ui {

OverviewList::OverviewList(QWidget* parent)
    : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setIconSize({ picture::kOverviewIconSize, picture::kOverviewIconSize });
    setGridSize({ kCellWidth, kCellHeight });
    setWordWrap(false);
    setTextElideMode(Qt::ElideMiddle);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setDragEnabled(false);
}

int OverviewList::topRow() const
{
    // The first column of the rows that reach into the top of the view.
    for (int y = 0; y < kCellHeight; y += 8) {
        const QModelIndex item = indexAt({ kCellWidth / 2, y });
        if (item.isValid())
            return item.row();
    }
    return -1;
}

void OverviewList::mouseMoveEvent(QMouseEvent* event)
{
    // Called before QListView's own handling, with the position in viewport co-ordinates.
    if (onPointerMove)
        onPointerMove(event->position().toPoint());
    QListView::mouseMoveEvent(event);
}

void OverviewList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        QListView::mousePressEvent(event);
        return;
    }
    const QModelIndex item = indexAt(event->position().toPoint());
    // An item already among the selected keeps the selection; any other becomes the only one.
    if (item.isValid() && !selectionModel()->isSelected(item))
        selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
    // The callback gets the screen position after the selection has been updated, even over empty
    // space; QListView never sees the right press.
    if (onRightButton)
        onRightButton(event->globalPosition().toPoint());
}

void OverviewList::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QListView::mouseDoubleClickEvent(event);
        return;
    }
    // A left double click never reaches QListView; over empty space the callback gets an invalid
    // index.
    if (onDoubleClick)
        onDoubleClick(indexAt(event->position().toPoint()));
}

void OverviewList::keyPressEvent(QKeyEvent* event)
{
    // A callback that returns true swallows the key.
    if (onKey && onKey(event))
        return;
    QListView::keyPressEvent(event);
}

} // namespace orvan::ui
