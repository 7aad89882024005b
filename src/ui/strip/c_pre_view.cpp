/*
 * Runs the heading strip widget. One page object per kind of heading is built up front, and
 * setMode picks the page for a view mode, sizes the scroll bar and asks the frame for the heading
 * height. Pages draw into the off-screen surface_ through redraw, which erases, then draws the
 * frame and then the content; paintEvent only copies that image to the screen. Mouse, wheel, key
 * and scroll-bar input becomes calls on the current page, which moves the frame's current index.
 * The widget also owns the tip label with its hide timer and the transfer menu.
 */
#include "ui/strip/c_pre_view.h"

#include "ui/common/frame_services.h"
#include "ui/common/transfer_menu.h"
#include "ui/common/ui_text.h"
#include "ui/common/view_background.h"
#include "ui/strip/blank_page.h"
#include "ui/strip/film_strip_page.h"
#include "ui/strip/folder_line_page.h"
#include "ui/strip/red_eye_heading_page.h"
#include "ui/strip/title_page.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace orvan::ui {

namespace {

// These values are positions in pages_, so the push_back order in the constructor must follow this
// list exactly.
enum PageIndex { kBlank, kFilm, kSettings, kProgramName, kRename, kRedEye, kTransfer, kFolderLine };

constexpr int kHeadingHeight = FrameState::kThumbnailHeight + 28;
// The film page is 12 pixels taller than the other headings, the same as kScrollBarHeight.
constexpr int kFilmHeight = FrameState::kThumbnailHeight + 40;
constexpr int kFolderLineHeight = 25;
constexpr int kTipWidth = 300;
constexpr int kTipVisibleMs = 32767;
constexpr int kScrollBarName = 34004;

struct PageChoice {
    PageIndex page;
    int height;
};

// For example, kModeExif gives the film page at kFilmHeight. Any mode not listed gets the blank
// page at heading height.
PageChoice pageFor(int mode)
{
    switch (mode) {
    case kModeDisplay:
    case kModeExif:
        return { kFilm, kFilmHeight };
    case kModeSettings:
    case kModeFurtherSettings:
    case kModeColours:
        return { kSettings, kHeadingHeight };
    case kModeInformation:
        return { kProgramName, kHeadingHeight };
    case kModeRedEye:
        return { kRedEye, kHeadingHeight };
    case kModeRename:
        return { kRename, kHeadingHeight };
    case kModeTransfer:
        return { kTransfer, kHeadingHeight };
    case kModeOverview:
        return { kFolderLine, kFolderLineHeight };
    default:
        return { kBlank, kHeadingHeight };
    }
}

} // namespace

CPreView::CPreView(FrameServices& frame, QWidget* parent)
    : QWidget(parent)
    , frame_(frame)
    , surface_(1, 1, QImage::Format_RGB32)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Opaque painting relies on the surface image and the scroll bar together covering the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(0, 0);

    scrollBar_ = new QScrollBar(Qt::Horizontal, this);
    scrollBar_->setAccessibleName(uiText(kScrollBarName));
    // The bar starts empty and hidden; setMode gives it the real range.
    scrollBar_->setRange(0, 0);
    scrollBar_->setPageStep(1);
    scrollBar_->hide();
    connect(scrollBar_, &QScrollBar::actionTriggered, this, &CPreView::onScrollAction);
    // Dragging has already moved the current index through SliderMove; the release only settles
    // the bar through ThumbPosition.
    connect(scrollBar_, &QScrollBar::sliderReleased, this,
        [this] { horizontalScroll(Scroll::ThumbPosition, scrollBar_->sliderPosition()); });

    pages_.push_back(std::make_unique<BlankPage>(*this, frame_));
    pages_.push_back(std::make_unique<FilmStripPage>(*this, frame_));
    pages_.push_back(std::make_unique<TitlePage>(*this, frame_, 32802));
    pages_.push_back(std::make_unique<TitlePage>(*this, frame_, 32784));
    pages_.push_back(std::make_unique<TitlePage>(*this, frame_, 32908));
    pages_.push_back(std::make_unique<RedEyeHeadingPage>(*this, frame_));
    pages_.push_back(std::make_unique<TitlePage>(*this, frame_, 32993));
    pages_.push_back(std::make_unique<FolderLinePage>(*this, frame_));
    // The blank page is also the first current page, until setMode chooses another.
    blank_ = pages_[kBlank].get();
    // pages_[kFilm] holds the FilmStripPage pushed second above, which is what this cast assumes.
    film_ = static_cast<FilmStripPage*>(pages_[kFilm].get());
    current_ = blank_;

    // The tip is a parentless tool-tip window, so it is owned through tip_ and destroyed with the
    // view.
    tip_ = std::make_unique<QLabel>(nullptr, Qt::ToolTip);
    tipTimer_.setSingleShot(true);
    // A single-shot timer hides the tip once its time runs out; setTipText restarts it.
    connect(&tipTimer_, &QTimer::timeout, tip_.get(), &QWidget::hide);
    tip_->setWordWrap(true);
    tip_->setMaximumWidth(kTipWidth);
    tip_->setContentsMargins(2, 2, 2, 2);
    tip_->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 192); background: rgb(192, 255, 192); }"));
}

CPreView::~CPreView() = default;

QRect CPreView::clientRect() const
{
    // isVisibleTo(this) keeps the answer right while the strip itself is hidden. With a height of
    // 118 and the bar shown, the client height is 106; std::max stops a widget shorter than the
    // bar from giving a negative height.
    const int bar = scrollBar_->isVisibleTo(this) ? kScrollBarHeight : 0;
    return QRect(0, 0, width(), std::max(0, height() - bar));
}

std::uint32_t CPreView::pictureBackground() const
{
    return orvan::ui::pictureBackground(frame_.state());
}

void CPreView::setScrollPosition(int position)
{
    scrollBar_->setValue(position);
}

int CPreView::scrollMaximum() const
{
    return scrollBar_->maximum();
}

void CPreView::setScrollBarShown(bool shown)
{
    if (scrollBar_->isVisibleTo(this) == shown)
        return;
    scrollBar_->setVisible(shown);
    // Calling resizeEvent directly resizes the surface to the new client area and redraws it.
    resizeEvent(nullptr);
}

void CPreView::leavePage()
{
    current_->leave();
}

void CPreView::announceCurrentFrame(int slot)
{
    const int index = frame_.state().currentIndex;
    // announcedIndex_ starts at -1, so the first picture is always announced. Later draws of the
    // same picture raise nothing.
    if (index == announcedIndex_)
        return;
    announcedIndex_ = index;
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(slot);
    QAccessible::updateAccessibility(&selection);
    // The focus event is raised only while the strip has focus.
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(slot);
        QAccessible::updateAccessibility(&focus);
    }
    emit currentFrameAnnounced(slot);
}

const FrameState& CPreView::frameState() const
{
    return frame_.state();
}

void CPreView::setMode(int mode)
{
    const PageChoice choice = pageFor(mode);
    current_ = pages_[choice.page].get();
    // Only the film page gets a range, one step per picture: 10 pictures give 0 to 9. A single
    // picture, or any other page, gives 0, which hides the bar.
    const int range = choice.page == kFilm ? std::max(0, frame_.state().count() - 1) : 0;
    scrollBar_->setRange(0, range);
    setScrollBarShown(range != 0);
    // enter runs after the range is set, because the film page's enter reads scrollMaximum.
    current_->enter();
    // In full screen the heading height is not changed and nothing is drawn. rememberedHeight_ is
    // still updated, so the next setMode compares its height with this one.
    if (!frame_.state().fullScreen) {
        if (choice.height != rememberedHeight_)
            frame_.setHeadingHeight(choice.height);
        rememberedMode_ = mode;
        redraw();
    }
    rememberedHeight_ = choice.height;
    // Resetting the tip index makes the next mouse move show a tip again, even over the same
    // frame.
    current_->setLastTipIndex(StripPage::kNoTip);
}

void CPreView::redraw()
{
    if (frame_.state().fullScreen)
        return;
    {
        QPainter painter(&surface_);
        current_->eraseBackground(painter, clientRect());
    }
    // The frame must be drawn before the content: the film page's draw returns early until
    // drawFrame has set the cell size.
    current_->drawFrame();
    current_->draw();
    update();
}

void CPreView::selectNext()
{
    current_->next();
}

void CPreView::selectPrevious()
{
    current_->previous();
}

void CPreView::selectFirst()
{
    current_->first();
}

void CPreView::pageForward()
{
    current_->pageForward();
}

void CPreView::pageBack()
{
    current_->pageBack();
}

void CPreView::refreshCurrentThumbnail()
{
    // Only the film page keeps thumbnails; on any other page this does nothing.
    if (current_ == film_)
        film_->refreshThumbnail(frame_.state().currentPicture());
}

void CPreView::forgetThumbnail(const QString& path)
{
    // Forgetting acts on the film page's renderer even when another page is current.
    film_->renderer().removeFromCache(path.toStdString());
}

void CPreView::forgetAllThumbnails()
{
    film_->renderer().clearCaches();
}

void CPreView::setThumbnailTips(bool on)
{
    film_->setTipEnabled(on);
    // Switching tips off also hides any tip that is showing.
    if (!on)
        setTipText({});
}

void CPreView::takeFocus()
{
    setFocus(Qt::OtherFocusReason);
}

void CPreView::horizontalScroll(Scroll code, int position)
{
    switch (code) {
    case Scroll::LineLeft:
        current_->previous();
        break;
    case Scroll::LineRight:
        current_->next();
        break;
    case Scroll::PageLeft:
        current_->pageBack();
        break;
    case Scroll::PageRight:
        current_->pageForward();
        break;
    // ThumbPosition only moves the bar; the index was set while tracking.
    case Scroll::ThumbPosition:
        setScrollPosition(position);
        break;
    case Scroll::ThumbTrack:
        // Moves the strip only; the picture view keeps its picture until the user picks one.
        if (position >= 0 && position < frame_.state().count()) {
            frame_.mutableState().currentIndex = position;
            current_->draw();
            setScrollPosition(position);
        }
        break;
    case Scroll::EndScroll:
        break;
    }
}

// Translates QAbstractSlider actions into Scroll codes. Any other action returns before the slider
// is reset.
void CPreView::onScrollAction(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        horizontalScroll(Scroll::LineLeft, 0);
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        horizontalScroll(Scroll::LineRight, 0);
        break;
    case QAbstractSlider::SliderPageStepSub:
        horizontalScroll(Scroll::PageLeft, 0);
        break;
    case QAbstractSlider::SliderPageStepAdd:
        horizontalScroll(Scroll::PageRight, 0);
        break;
    case QAbstractSlider::SliderMove:
        horizontalScroll(Scroll::ThumbTrack, scrollBar_->sliderPosition());
        break;
    default:
        return;
    }
    // The handler already placed the bar; keep the slider from stepping once more.
    scrollBar_->setSliderPosition(scrollBar_->value());
}

void CPreView::setTipText(const QString& text)
{
    // Clearing the text as well makes tipText() empty while the tip is hidden.
    if (text.isEmpty()) {
        tip_->hide();
        tip_->clear();
        return;
    }
    tip_->setText(text);
    tip_->adjustSize();
    // The tip sits 12 pixels right of and 18 pixels below the pointer.
    tip_->move(QCursor::pos() + QPoint(12, 18));
    tip_->show();
    // One timer, started again: an earlier tip's timer must not hide this one early.
    tipTimer_.start(kTipVisibleMs);
}

QString CPreView::tipText() const
{
    return tip_->text();
}

bool CPreView::tipShown() const
{
    return tip_->isVisible();
}

void CPreView::openTransferMenu(const QPoint& position)
{
    // Each call builds a new menu; the previous one is destroyed when menu_ is replaced.
    menu_ = makeTransferMenu(frame_);
    menu_->popup(mapToGlobal(position));
}

void CPreView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // In full screen nothing is copied, so the widget keeps whatever was last painted.
    if (frame_.state().fullScreen)
        return;
    painter.drawImage(0, 0, surface_);
}

void CPreView::resizeEvent(QResizeEvent*)
{
    // The bar is always placed along the bottom, even while hidden, so showing it later needs no
    // new geometry.
    scrollBar_->setGeometry(0, height() - kScrollBarHeight, width(), kScrollBarHeight);
    // Never empty: the pages keep drawing (unseen) while the strip is folded away on the whole
    // screen.
    const QSize size = clientRect().size().expandedTo(QSize(1, 1));
    // The surface is only rebuilt when the size changes; a new one starts white and is redrawn in
    // full.
    if (surface_.size() == size)
        return;
    surface_ = QImage(size, QImage::Format_RGB32);
    surface_.fill(Qt::white);
    redraw();
}

QWidget* CPreView::widgetUnder(const QPointF& globalPosition)
{
    // Pages compare the result with the owner to tell a press on the strip itself from one on a
    // child such as the scroll bar.
    QWidget* under = QApplication::widgetAt(globalPosition.toPoint());
    return under ? under : this;
}

void CPreView::mousePressEvent(QMouseEvent* event)
{
    QWidget* under = widgetUnder(event->globalPosition());
    const QPoint at = event->position().toPoint();
    switch (event->button()) {
    case Qt::LeftButton:
        current_->leftButtonDown(under, event->modifiers(), at.x(), at.y());
        break;
    case Qt::RightButton:
        current_->rightButtonDown(under, event->modifiers(), at.x(), at.y());
        break;
    case Qt::MiddleButton:
        current_->middleButtonDown(under, event->modifiers(), at.x(), at.y());
        break;
    default:
        break;
    }
    // The base handler still runs after the page has seen the press.
    QWidget::mousePressEvent(event);
}

void CPreView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    current_->updateTip(at.x(), at.y());
    current_->mouseMove(widgetUnder(event->globalPosition()), event->modifiers(), at.x(), at.y());
    QWidget::mouseMoveEvent(event);
}

void CPreView::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the left button's release reaches the page.
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        current_->leftButtonUp(widgetUnder(event->globalPosition()), event->modifiers(), at.x(), at.y());
    }
    QWidget::mouseReleaseEvent(event);
}

void CPreView::wheelEvent(QWheelEvent* event)
{
    // The wheel is always accepted so it never passes to a parent, even in full screen, where it
    // is ignored.
    event->accept();
    if (frame_.state().fullScreen)
        return;
    const int delta = event->angleDelta().y();
    // Turning the wheel away from the user (positive delta) moves to the next picture.
    if (delta > 0)
        current_->next();
    else if (delta < 0)
        current_->previous();
}

void CPreView::keyPressEvent(QKeyEvent* event)
{
    // Every key goes to the current page, and the base handler is not called.
    current_->keyDown(event->key(), event->modifiers());
}

void CPreView::leaveEvent(QEvent* event)
{
    // Leaving hides the tip and forgets its frame, so coming back onto the same frame shows the
    // tip again.
    setTipText({});
    current_->setLastTipIndex(StripPage::kNoTip);
    QWidget::leaveEvent(event);
}

} // namespace orvan::ui
