/*
 * Builds the window's two-splitter client area and sizes it from the frame's state. place()
 * creates the splitters once and calls applyLayout(); later state changes reach them through
 * applyLayout(), fitHeadingToMode() or setHeadingHeight(). A released tree divider goes the other
 * way, into the state and the settings store. After remove() both pointers are null and
 * applyLayout() does nothing.
 */
#include "app/frame_client_area.h"

#include "ui/common/frame_services.h"
#include "ui/view_factory.h"

#include <QMainWindow>
#include <QSplitter>

#include <algorithm>
#include <memory>

namespace orvan::app {

namespace {

constexpr int kStripCellHeight = ui::FrameState::kThumbnailHeight;
constexpr int kHandleWidth = 5;

} // namespace

FrameClientArea::FrameClientArea(QMainWindow& window, ui::FrameServices& frame)
    : window_(window)
    , frame_(frame)
    , headingHeight_(headingHeightFor(ui::kModeStart))
{
}

void FrameClientArea::place(const ui::FrameViews& views)
{
    outer_ = new QSplitter(Qt::Horizontal, &window_);
    outer_->setObjectName(QStringLiteral("outerSplitter"));
    outer_->setChildrenCollapsible(true);
    // Written only when the user lets go of the divider.
    outer_->setOpaqueResize(false);
    inner_ = new QSplitter(Qt::Vertical, outer_);
    inner_->setObjectName(QStringLiteral("innerSplitter"));
    inner_->setChildrenCollapsible(true);
    inner_->setFrameShape(QFrame::StyledPanel);

    // Index 0 puts the tree before the inner splitter, which joined the outer splitter when it was
    // created; the stretch factors give all extra space to the inner splitter and the picture
    // view.
    outer_->insertWidget(0, views.treeWidget);
    inner_->addWidget(views.stripWidget);
    inner_->addWidget(views.pictureWidget);
    outer_->setStretchFactor(0, 0);
    outer_->setStretchFactor(1, 1);
    inner_->setStretchFactor(0, 0);
    inner_->setStretchFactor(1, 1);
    window_.setCentralWidget(outer_);

    QObject::connect(
        outer_, &QSplitter::splitterMoved, outer_, [this](int position, int) { treeDividerMoved(position); });
    applyLayout();
}

void FrameClientArea::remove()
{
    std::unique_ptr<QWidget> area(window_.takeCentralWidget());
    area.reset();
    outer_ = inner_ = nullptr;
}

void FrameClientArea::treeDividerMoved(int position)
{
    ui::FrameState& state = frame_.mutableState();
    // A hidden tree or full screen leaves the tree at width 0, and dragging the divider to 0
    // collapses it; none of these may overwrite the saved width.
    if (!state.treeShown || state.fullScreen || position <= 0)
        return;
    state.settings.selectionViewWidth = position;
    frame_.settingsStore().writeNumber(QStringLiteral("SelectionViewWidth"), static_cast<uint32_t>(position));
}

int FrameClientArea::headingHeightFor(int viewMode)
{
    switch (viewMode) {
    case ui::kModeDisplay:
    case ui::kModeExif:
        return kStripCellHeight + 40;
    case ui::kModeOverview:
        return 25;
    default:
        return kStripCellHeight + 28;
    }
}

void FrameClientArea::fitHeadingToMode()
{
    headingHeight_ = headingHeightFor(frame_.state().viewMode);
    applyLayout();
}

void FrameClientArea::setHeadingHeight(int height)
{
    headingHeight_ = std::max(0, height);
    applyLayout();
}

void FrameClientArea::applyLayout()
{
    if (!outer_)
        return;
    const ui::FrameState& state = frame_.state();
    const bool treeColumn = state.treeShown && !state.fullScreen;
    const int treeWidth = treeColumn ? state.settings.selectionViewWidth : 0;
    // Keeps the sum above the tree width so the second pane gets at least 1 pixel even before the
    // splitter has a size: width 0 with a 200-pixel tree gives sizes {200, 1}.
    const int total = std::max(outer_->width(), treeWidth + 1);
    outer_->setSizes({ treeWidth, total - treeWidth });
    outer_->setHandleWidth(treeColumn ? kHandleWidth : 0);
    inner_->setHandleWidth(state.fullScreen ? 0 : kHandleWidth);
    // Same rule for the heading row, which gets 0 in full screen, where its handle is hidden as
    // well.
    const int heading = state.fullScreen ? 0 : headingHeight_;
    const int height = std::max(inner_->height(), heading + 1);
    inner_->setSizes({ heading, height - heading });
}

int FrameClientArea::treeColumnWidth() const
{
    // Needs place() to have run; value(0) gives 0 if the splitter reports no sizes.
    return outer_->sizes().value(0);
}

int FrameClientArea::headingRowHeight() const
{
    return inner_->sizes().value(0);
}

} // namespace orvan::app
