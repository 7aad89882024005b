/*
 * Runs the transfer panel's single-column list. fill() rebuilds the rows from paths. A change of
 * selection renders a preview through a ThumbnailPicture into an image handed to onPreview.
 * Pointer movement tracks the hovered row, so a cut-off path appears in the popup after the delay.
 * The popup is cancelled and the hover reset when the list is refilled, when the pointer reaches
 * another row and when it leaves the viewport.
 */
#include "ui/controls/transfer_list_ctrl.h"

#include "ui/common/colour_ref.h"

#include <QHeaderView>
#include <QPainter>
#include <QScreen>

namespace orvan::ui {

TransferListCtrl::TransferListCtrl(PanelControlHost& host, int command, const QString& name, QWidget* parent)
    : PanelControl(host, command, name, parent)
    , popup_(this)
{
    setColumnCount(1);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Mouse tracking delivers mouseMoveEvent without a pressed button, which the hover popup
    // relies on.
    setMouseTracking(true);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, [this] {
        if (onColumnClick)
            onColumnClick();
    });
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { selectionChanged(); });
    preview_.setCacheCapacity(0);
}

void TransferListCtrl::fill(const QStringList& paths, const QString& heading)
{
    // A pending or shown popup belongs to a row that clear() removes; resetting hovered_ to -1
    // lets the next move over any row count as new.
    popup_.cancel();
    hovered_ = -1;
    clear();
    setHeaderLabels({ heading });
    for (const QString& path : paths)
        new QTreeWidgetItem(this, QStringList { path });
    if (paths.isEmpty()) {
        const QScreen* current = screen();
        // Without a screen the column falls back to 1024 pixels.
        header()->resizeSection(0, current ? current->geometry().width() : 1024);
    } else {
        resizeColumnToContents(0);
    }
}

QStringList TransferListCtrl::selectedPaths() const
{
    QStringList paths;
    // Rows are walked in list order, so the paths come back in display order, whatever order they
    // were selected in.
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (topLevelItem(row)->isSelected())
            paths.append(topLevelItem(row)->text(0));
    }
    return paths;
}

void TransferListCtrl::selectOnly(int row)
{
    QTreeWidgetItem* item = topLevelItem(row);
    // A row outside the list gives no item and leaves the selection as it was.
    if (!item)
        return;
    clearSelection();
    scrollToItem(item);
    setCurrentItem(item);
    item->setSelected(true);
    viewport()->update();
}

QString TransferListCtrl::pathAt(int row) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(0) : QString();
}

QImage TransferListCtrl::previewOf(const QString& path)
{
    // The image is filled first, so an empty path still yields a 100 × 150 image of the preview
    // colour.
    QImage image(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
    image.fill(colourOf(kPreviewBackground));
    if (path.isEmpty())
        return image;
    QPainter painter(&image);
    preview_.setTarget(&painter);
    preview_.setBackground(kPreviewBackground);
    preview_.setRectangle(0, 0, kPreviewWidth, kPreviewHeight);
    preview_.setReductionTarget(kPreviewWidth, kPreviewHeight);
    preview_.setReduceWhenDecoding(true);
    preview_.show(path.toStdString());
    // The target is cleared before the painter on the stack is destroyed.
    preview_.setTarget(nullptr);
    return image;
}

bool TransferListCtrl::offersToPanel(int key) const
{
    // Unlike isPanelKey, Enter is left out here, so Enter reaches the list itself.
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape;
}

void TransferListCtrl::mouseMoveEvent(QMouseEvent* event)
{
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    // A point over no item gives -1, which cancels the popup just as leaving does.
    hoverOver(item ? indexOfTopLevelItem(item) : -1);
    PanelControl::mouseMoveEvent(event);
}

bool TransferListCtrl::viewportEvent(QEvent* event)
{
    // Leaving the viewport counts as hovering over no row.
    if (event->type() == QEvent::Leave)
        hoverOver(-1);
    return PanelControl::viewportEvent(event);
}

void TransferListCtrl::hoverOver(int row)
{
    // Moving within the same row keeps the running timer, so the wait is not restarted on every
    // move.
    if (row == hovered_)
        return;
    hovered_ = row;
    popup_.cancel();
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item)
        return;
    const QRect label = visualItemRect(item);
    const int textWidth = fontMetrics().horizontalAdvance(item->text(0));
    // Only a path cut off by the list's visible width needs the popup.
    if (label.left() + textWidth + 2 * CPopupText::kMarginX <= viewport()->width())
        return;
    // Example: a text 300 pixels wide starting at 20 in a 320-pixel viewport gives 20 + 300 + 8 =
    // 328 > 320, so the popup is set up.
    popup_.setText(item->text(0));
    const QPoint at = viewport()->mapToGlobal(label.topLeft());
    // The popup's text lines up with the row's text, its margin pulled back, and the popup is
    // centred vertically on the row; setText above has already given it its height.
    popup_.move(at.x() - CPopupText::kMarginX, at.y() + (label.height() - popup_.height()) / 2);
    popup_.showAfter(kPopupDelay);
}

void TransferListCtrl::selectionChanged()
{
    if (!onPreview)
        return;
    const QList<QTreeWidgetItem*> chosen = selectedItems();
    // Only the first item of selectedItems() is previewed; an empty selection gives the plain
    // background image.
    onPreview(previewOf(chosen.isEmpty() ? QString() : chosen.front()->text(0)));
}

} // namespace orvan::ui
