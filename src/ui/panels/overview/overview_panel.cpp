/*
 * Runs the overview mode. On the first show after activation it builds the icon list, its model
 * and the hover preview inside the view, selects and scrolls to the frame's current picture, and
 * starts the background loader from the list's top row. The list's callbacks route pointer,
 * right-button, double-click and key events here, while scroll and selection signals keep the
 * loader's top row and the frame's current index and selection in step. deactivate tears this down
 * with the loader first and clears the frame's selection.
 */
#include "ui/panels/overview/overview_panel.h"

#include "picture/overview_icon.h"
#include "ui/common/colour_ref.h"
#include "ui/common/frame_services.h"
#include "ui/common/locale_date.h"
#include "ui/common/transfer_menu.h"
#include "ui/common/ui_text.h"
#include "ui/panels/overview/hover_preview.h"
#include "ui/panels/overview/overview_list.h"
#include "ui/panels/overview/overview_loader.h"
#include "ui/panels/overview/overview_model.h"
#include "ui/view/c_photo_view.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace orvan::ui {

namespace {
// Sent to the frame both when a picture is opened by double click or Enter and when Esc leaves
// outside full screen.
constexpr int kOverviewCommand = 40156;
constexpr int kListName = 33411;
constexpr int kListDescription = 33412;
// The pointer this close to the left edge brings the folder tree when it shows by itself.
constexpr int kTreeEdge = 20;
} // namespace

OverviewPanel::OverviewPanel(CPhotoView& view, FrameServices& frame)
    : PicturePanel(view, frame)
{
    // Thumbnails are reduced to the icon size while decoding; the loader borrows this object, so
    // it is set up here before any loader starts.
    thumbnails_.setReductionTarget(picture::kOverviewIconSize, picture::kOverviewIconSize);
    thumbnails_.setReduceWhenDecoding(true);
    thumbnails_.setDateFormatter(localeLongDate());
}

OverviewPanel::~OverviewPanel() = default;

void OverviewPanel::activate()
{
    fillBackground();
}

void OverviewPanel::deactivate()
{
    // The loader goes first: its threads stop before the model their queued deliveries name is
    // destroyed with the list.
    loader_.reset();
    if (preview_)
        preview_->end();
    preview_ = nullptr;
    // The model is a child of the list, so only the pointer is cleared here and destroying the
    // list takes it along.
    model_ = nullptr;
    list_.reset();
    // Reset so that nothing from the last visit counts as the hovered icon or as a repeated
    // pointer position on the next one.
    hovered_ = -1;
    lastPoint_ = { -1, -1 };
    frame_.mutableState().selectedPictures.clear();
    fillBackground();
}

void OverviewPanel::show(const QString&)
{
    // Also called when the view changes its size: the list is made once per visit.
    if (!list_)
        createList();
    layOut();
    view_.update();
}

void OverviewPanel::createList()
{
    const FrameState& state = frame_.state();
    list_ = makeControl<OverviewList>(&view_);
    list_->setObjectName(QStringLiteral("overviewList"));
    list_->setAccessibleName(textOf(kListName));
    list_->setAccessibleDescription(textOf(kListDescription));
    QPalette colours = list_->palette();
    const QColor background = colourOf(state.settings.backgroundColor2);
    colours.setColor(QPalette::Base, background);
    // Names are white on dark backgrounds and black on light ones; a background whose gray value
    // is 40 gives white, one of 200 gives black.
    colours.setColor(QPalette::Text, qGray(background.rgb()) < 128 ? Qt::white : Qt::black);
    list_->setPalette(colours);

    // The transfer-list check runs at each icon query, so badges follow the frame's list without
    // reloading any thumbnail.
    model_ = new OverviewModel(
        state.pictures, [this](const QString& path) { return frame_.isOnTransferList(path); }, list_.get());
    list_->setModel(model_);
    preview_ = new HoverPreview(*list_->viewport());
    list_->onPointerMove = [this](QPoint at) { pointerMoved(at); };
    list_->onRightButton = [this](QPoint global) { rightButton(global); };
    list_->onDoubleClick = [this](const QModelIndex& item) { doubleClicked(item); };
    list_->onKey = [this](QKeyEvent* event) { return listKey(event); };
    // The connections use the list as context, so they end when the list is destroyed.
    QObject::connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, list_.get(),
        [this] { takeSelection(); });
    QObject::connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, list_.get(),
        [this](const QModelIndex& current) {
            if (current.isValid())
                frame_.mutableState().currentIndex = current.row();
        });
    QObject::connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, list_.get(), [this] {
        // The preview would stand over another icon now.
        hidePopups();
        reportTop();
    });

    // The items are laid out before scrolling so that scrollTo and topRow see their final
    // positions; the loader starts last, from the row scrolled to.
    layOut();
    list_->show();
    list_->doItemsLayout();
    const QModelIndex current = model_->index(state.currentIndex);
    if (current.isValid()) {
        list_->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
        list_->scrollTo(current, QAbstractItemView::PositionAtTop);
    }
    list_->setFocus();
    startLoader();
}

void OverviewPanel::layOut()
{
    const Insets insets = frame_.state().insets;
    list_->setGeometry(0, 0, std::max(view_.width() - insets.right, 1), std::max(view_.height() - insets.bottom, 1));
    if (preview_)
        preview_->end();
    reportTop();
}

void OverviewPanel::startLoader()
{
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(frame_.state().pictures.size()));
    for (const QString& picture : frame_.state().pictures)
        paths.push_back(picture.toStdString());
    OverviewModel* model = model_;
    // topRow gives -1 when nothing is visible; the loader then starts from row 0.
    const int top = std::max(list_->topRow(), 0);
    // The delivery captures the model, not the panel; it runs queued on the model's thread and
    // only while the model lives.
    loader_ = std::make_unique<OverviewLoader>(std::move(paths), static_cast<std::size_t>(top), thumbnails_,
        frame_.state().settings.backgroundColor2, *model_,
        [model](std::size_t row, const QImage& icon) { model->setIcon(row, icon); });
}

void OverviewPanel::reportTop()
{
    // layOut calls this during createList before the loader exists, and the scroll signal calls it
    // at any time.
    if (!loader_ || !list_)
        return;
    // A top of -1 leaves the loader's last top in place.
    const int top = list_->topRow();
    if (top >= 0)
        loader_->setTop(static_cast<std::size_t>(top));
}

void OverviewPanel::takeSelection()
{
    // The list may still tell of its last changes while it goes.
    if (!list_ || !model_)
        return;
    QStringList selected;
    for (const QModelIndex& item : list_->selectionModel()->selectedIndexes())
        selected.push_back(model_->path(item.row()));
    frame_.mutableState().selectedPictures = std::move(selected);
    // Commands that depend on the selection are refreshed after each change.
    frame_.updateCommands();
}

void OverviewPanel::pointerMoved(QPoint at)
{
    // lastPoint_ starts at (-1, -1), so the first real move always passes this check.
    if (at == lastPoint_)
        return;
    lastPoint_ = at;
    followTree(at.x());
    const QModelIndex item = list_->indexAt(at);
    if (!item.isValid()) {
        preview_->end();
        hovered_ = -1;
        return;
    }
    // Moving within the same icon keeps the running preview.
    if (item.row() == hovered_)
        return;
    hovered_ = item.row();
    const QRect cell = list_->visualRect(item);
    // The preview is anchored half an icon below the cell's top, at the centre of the icon part of
    // the cell.
    const QPoint iconCentre(cell.center().x(), cell.top() + picture::kOverviewIconSize / 2);
    preview_->begin(model_->path(item.row()), iconCentre, frame_.state().settings.monitorGamma);
}

void OverviewPanel::followTree(int x)
{
    const FrameState& state = frame_.state();
    // Only with auto selection view on, outside full screen and with a current picture.
    if (!state.settings.autoSelectionView || state.fullScreen || state.currentPicture().isEmpty())
        return;
    // Within kTreeEdge pixels of the left edge the tree is shown; further right it is hidden if it
    // is shown and the folder has pictures.
    if (x < kTreeEdge)
        frame_.showTree();
    else if (state.treeShown && state.hasPictures())
        frame_.hideTree();
}

void OverviewPanel::rightButton(QPoint global)
{
    // The preview is closed and the hover forgotten so that neither stays over the menu.
    preview_->end();
    hovered_ = -1;
    // exec runs until the menu closes; list_ is checked again afterwards before the repaint.
    const std::unique_ptr<QMenu> menu = makeTransferMenu(frame_);
    menu->exec(global);
    // The menu may have changed the transfer list: the badges follow.
    if (list_)
        list_->viewport()->update();
}

void OverviewPanel::doubleClicked(const QModelIndex& item)
{
    // A double click over empty space arrives with an invalid index.
    if (!item.isValid()) {
        frame_.toggleFullScreen();
        return;
    }
    // The current index is set first; the command then runs with that row as the frame's current
    // picture.
    frame_.mutableState().currentIndex = item.row();
    frame_.command(kOverviewCommand);
}

bool OverviewPanel::listKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        leave();
        return true;
    // Return and Enter act like a double click on the current item and are taken even when there
    // is no current item.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (list_->currentIndex().isValid())
            doubleClicked(list_->currentIndex());
        return true;
    default:
        break;
    }
    // Typing leaves the whole screen rather than searching the names.
    if (frame_.state().fullScreen && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        frame_.leaveFullScreen();
        return true;
    }
    // Keys not taken here stay with the list.
    return false;
}

bool OverviewPanel::keyDown(int key, Qt::KeyboardModifiers)
{
    // Only Esc is handled, with the same effect as Esc in the list.
    if (key != Qt::Key_Escape)
        return false;
    leave();
    return true;
}

void OverviewPanel::leave()
{
    // Esc first leaves full screen; only outside it does it leave the overview through the
    // command.
    if (frame_.state().fullScreen)
        frame_.leaveFullScreen();
    else
        frame_.command(kOverviewCommand);
}

void OverviewPanel::hidePopups()
{
    if (preview_)
        preview_->end();
    hovered_ = -1;
}

bool OverviewPanel::eraseBackground(QPainter& painter, const QRect& rectangle)
{
    painter.fillRect(rectangle, Qt::white);
    return true;
}

void OverviewPanel::fillBackground()
{
    // Paints the whole surface white and asks for a repaint, both on activation and after the list
    // is gone.
    QPainter painter(&view_.surface());
    eraseBackground(painter, view_.surface().rect());
    view_.update();
}

} // namespace orvan::ui
