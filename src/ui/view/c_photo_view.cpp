/*
 * Routes everything the large picture view receives to one panel per view mode. The constructor
 * fills panels_ so that each index equals its mode, with the display panel at kModeDisplay and
 * placeholders at every other index until replacePanel swaps real panels in. activatePanel and
 * deactivatePanel choose current_ and switch currentActive_; while it is false, resizes and worker
 * messages do not reach the panel. Panels draw into surface_, which resizeEvent rebuilds at the
 * widget's size and paintEvent copies to the screen. Mouse events go to the current panel, keys go
 * to the frame (Tab and Shift+Tab are offered to the panel first), and dropped files replace the
 * frame's picture list.
 */
#include "ui/view/c_photo_view.h"

#include "ui/common/folder_drop_target.h"
#include "ui/common/frame_services.h"
#include "ui/common/picture_file_commands.h"
#include "ui/common/strip_pane.h"
#include "ui/view/dropped_files.h"
#include "ui/view/picture_display_panel.h"
#include "ui/view/placeholder_panel.h"

#include <QAccessible>
#include <QApplication>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace orvan::ui {

namespace {

// Command ids that handleCommand serves itself rather than passing to a panel; the first two both
// stop the slide show and leave full screen.
constexpr int kStopSlideShowButton = 40193;
constexpr int kNormalViewButton = 40182;
constexpr int kAssociate = 40194;
constexpr int kDeletePicture = 40008;

// Headings of the placeholders that stand until the window puts each mode's panel in, by view
// mode (the start panel has no heading; mode 1 is the view's own display panel).
constexpr int kPlaceholderHeadings[]
    = { 0, 0, 32802, 32802, 32802, 32782, 40009, 33023, 32908, 32993, 40156 };

// One heading per mode, so the constructor's lookup by mode never runs past the end of the table.
static_assert(std::size(kPlaceholderHeadings) == CPhotoView::kPanelCount);

} // namespace

CPhotoView::CPhotoView(FrameServices& frame, QWidget* parent)
    : QWidget(parent)
    , frame_(frame)
    , surface_(1, 1, QImage::Format_RGB32)
{
    // Strong focus lets both a click and Tab give the view the keyboard, and mouse tracking
    // delivers mouseMoveEvent without a pressed button, so panels can update the cursor.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAcceptDrops(true);
    // The surface copy covers every exposed rectangle, so Qt need not erase the background before
    // paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(0, 0);

    // Pushing in mode order makes panels_[mode] the panel of that mode, which activatePanel and
    // replacePanel rely on.
    for (int mode = 0; mode < kPanelCount; ++mode) {
        if (mode != kModeDisplay) {
            panels_.push_back(std::make_unique<PlaceholderPanel>(*this, frame_, kPlaceholderHeadings[mode]));
            continue;
        }
        auto display = std::make_unique<PictureDisplayPanel>(*this, frame_);
        // display_ is a non-owning pointer into panels_; replacePanel never replaces that slot, so
        // the pointer stays valid as long as the view exists.
        display_ = display.get();
        panels_.push_back(std::move(display));
    }
    // The start panel is current but asleep (currentActive_ is false) until activatePanel is
    // called.
    current_ = panels_.front().get();
}

CPhotoView::~CPhotoView() = default;

void CPhotoView::forgetPicture(const QString& path)
{
    // The strip is optional until setStrip, so only the display panel's cache is certain to drop
    // the path.
    display_->forgetPicture(path);
    if (strip_)
        strip_->forgetThumbnail(path);
}

void CPhotoView::forgetAllPictures()
{
    // The display panel empties its caches before it decodes the next picture.
    frame_.mutableState().reloadRequested = true;
    if (strip_)
        strip_->forgetAllThumbnails();
}

void CPhotoView::replacePanel(int mode, std::unique_ptr<PicturePanel> panel)
{
    // The display slot is never replaced, because display_ points into it; out-of-range modes and
    // null panels are ignored.
    if (mode == kModeDisplay || mode < 0 || mode >= kPanelCount || !panel)
        return;
    auto& slot = panels_[static_cast<std::size_t>(mode)];
    // current_ moves to the new panel before the assignment destroys the old one, so it never
    // points at a freed panel; the new panel is not activated here.
    if (current_ == slot.get())
        current_ = panel.get();
    slot = std::move(panel);
}

void CPhotoView::deactivatePanel()
{
    current_->deactivate();
    currentActive_ = false;
}

void CPhotoView::activatePanel(int mode)
{
    // An unknown mode falls back to the start panel instead of indexing outside panels_.
    const bool known = mode >= 0 && mode < kPanelCount;
    current_ = panels_[static_cast<std::size_t>(known ? mode : kModeStart)].get();
    currentActive_ = true;
    current_->activate();
}

void CPhotoView::showPicture(const QString& path, bool)
{
    // The direction flag is ignored; the current panel is only given the path.
    current_->show(path);
}

void CPhotoView::announceShownPicture()
{
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    // The focus event is raised again only when the view holds the focus, and the signal reports
    // whether it was.
    const bool withFocus = hasFocus();
    if (withFocus) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    emit shownPictureAnnounced(withFocus);
}

void CPhotoView::announceDrawnItem(int index)
{
    QAccessibleEvent selection(this, QAccessible::Selection);
    // The drawn items are the first children of the view's accessible interface, so the item index
    // serves as the child index.
    selection.setChild(index);
    QAccessible::updateAccessibility(&selection);
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    }
    emit drawnItemAnnounced(index);
}

bool CPhotoView::panelKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    return current_->keyDown(key, modifiers);
}

void CPhotoView::rotateRight()
{
    current_->rotateRight();
}

void CPhotoView::rotateLeft()
{
    current_->rotateLeft();
}

void CPhotoView::applyPanel()
{
    current_->apply();
}

// The view's own command ids are checked first; any other id goes to the display panel's
// magnifier, then to the current panel. The result tells whether anyone took the command.
bool CPhotoView::handleCommand(int command)
{
    switch (command) {
    case 40020:
        current_->rotateRight();
        return true;
    case 40021:
        current_->rotateLeft();
        return true;
    case 40195:
        current_->saveTransformed();
        return true;
    case kStopSlideShowButton:
    case kNormalViewButton:
        frame_.stopSlideShow();
        frame_.leaveFullScreen();
        return true;
    case kAssociate:
        frame_.associate();
        return true;
    case kDeletePicture:
        // Without file commands, the delete is reported as not handled.
        if (!fileCommands_)
            return false;
        fileCommands_->deleteCurrent();
        return true;
    default:
        // The magnifier belongs to the display panel, so its commands are tried there even when
        // another panel is current.
        if (display_->magnifierCommand(command))
            return true;
        return current_->command(command);
    }
}

bool CPhotoView::offerPanelKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Takes the same route as panelKeyDown; this is the entry point for controls standing on the
    // view.
    return current_->keyDown(key, modifiers);
}

void CPhotoView::controlClicked(QWidget* control)
{
    current_->setFocused(control);
}

void CPhotoView::editFocused(QWidget* edit)
{
    // The focused edit is kept in the frame's state, not in the panel.
    frame_.mutableState().focusedEdit = edit;
}

void CPhotoView::controlCommand(int command)
{
    // The command state is refreshed even when no one handled the command.
    handleCommand(command);
    frame_.updateCommands();
}

void CPhotoView::hidePopups()
{
    current_->hidePopups();
}

void CPhotoView::transferPanelMessage(int message, const QString& text, int number)
{
    // Messages arriving while the panel is asleep are dropped, not queued.
    if (currentActive_)
        current_->workerMessage(message, text, number);
}

void CPhotoView::dropPaths(const QStringList& paths)
{
    QStringList pictures = droppedPictureList(paths);
    // Folders without a single picture: the pictures on screen stay, rather than an empty list.
    if (pictures.isEmpty())
        return;
    FrameState& state = frame_.mutableState();
    state.pictures = std::move(pictures);
    // pictureTexts is kept parallel to pictures, with one empty text per picture.
    state.pictureTexts = QStringList(state.pictures.size(), QString());
    state.currentIndex = 0;
    frame_.stopSlideShow();
    // The new list starts at its first picture; full page mode opens the overview, otherwise the
    // EXIF or plain display mode is chosen by whether EXIF was shown.
    if (state.settings.fullPageMode)
        frame_.setViewMode(kModeOverview);
    else
        frame_.setViewMode(state.exifShown ? kModeExif : kModeDisplay);
}

bool CPhotoView::event(QEvent* event)
{
    // Tab and Shift+Tab move between the controls of a panel that has them; elsewhere they move
    // the focus between the views as usual.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Qt moves the focus on Tab before keyPressEvent is called, so Tab is caught here; when
        // the panel declines it, the default focus move goes on.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            && panelKeyDown(key->key(), key->modifiers()))
            return true;
    }
    return QWidget::event(event);
}

void CPhotoView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Only the exposed rectangle is copied, taken from the same place in the surface.
    painter.drawImage(event->rect(), surface_, event->rect());
}

void CPhotoView::resizeEvent(QResizeEvent*)
{
    // The surface is rebuilt at the new size and is at least 1x1, so a zero-sized widget still has
    // a valid image; the earlier content is lost.
    surface_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    {
        QPainter painter(&surface_);
        // An asleep panel is never asked to erase; white fills the surface whenever no active
        // panel erases it.
        if (!currentActive_ || !current_->eraseBackground(painter, rect()))
            painter.fillRect(rect(), Qt::white);
    }
    // The active panel then draws the frame's current picture into the fresh surface.
    if (currentActive_)
        current_->show(frame_.state().currentPicture());
}

QWidget* CPhotoView::widgetUnder(const QPointF& globalPosition)
{
    QWidget* under = QApplication::widgetAt(globalPosition.toPoint());
    // widgetAt gives null where no application widget is under the point; the view itself is
    // passed then, so panels always receive a widget.
    return under ? under : this;
}

void CPhotoView::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    switch (event->button()) {
    case Qt::LeftButton:
        // The panel receives the widget under the pointer, which may be one of its controls
        // standing on the view, along with coordinates relative to the view.
        current_->leftButtonDown(widgetUnder(event->globalPosition()), event->modifiers(), at.x(), at.y());
        break;
    case Qt::RightButton:
        current_->rightButtonDown(event->modifiers(), at.x(), at.y());
        break;
    case Qt::MiddleButton:
        // The middle button goes back one picture, but only when the frame has pictures.
        if (frame_.state().hasPictures())
            frame_.previous();
        break;
    default:
        break;
    }
}

void CPhotoView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    QWidget* under = widgetUnder(event->globalPosition());
    current_->mouseMove(under, event->modifiers(), at.x(), at.y());
    // When the panel sets no cursor, the view's own cursor is cleared, so the parent's cursor
    // shows.
    if (!current_->setCursor(under, at.x(), at.y()))
        unsetCursor();
}

void CPhotoView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    current_->leftButtonUp(widgetUnder(event->globalPosition()), event->modifiers(), at.x(), at.y());
}

void CPhotoView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    current_->leftDoubleClick(event->modifiers(), at.x(), at.y());
}

void CPhotoView::wheelEvent(QWheelEvent* event)
{
    // The event is accepted even when nothing uses it, so the wheel never scrolls a parent widget.
    event->accept();
    const int delta = event->angleDelta().y();
    // Purely horizontal wheel movement has a zero y delta and does nothing.
    if (delta == 0)
        return;
    if (frame_.state().magnifierOn) {
        // With the magnifier on, a positive delta sends 40082 and a negative delta sends 40083 to
        // the display panel.
        display_->magnifierCommand(delta > 0 ? 40082 : 40083);
        return;
    }
    // In full screen, or without a strip, the wheel does nothing more.
    if (frame_.state().fullScreen || !strip_)
        return;
    // Only the strip's selection moves; Enter shows the picture.
    if (delta > 0)
        strip_->selectNext();
    else
        strip_->selectPrevious();
    // Commands that depend on the strip's selection are refreshed.
    frame_.updateCommands();
}

void CPhotoView::keyPressEvent(QKeyEvent* event)
{
    frame_.keyDown(event->key(), event->modifiers());
}

void CPhotoView::dragEnterEvent(QDragEnterEvent* event)
{
    // Any drag carrying URLs is accepted here; whether they are local files is checked only at the
    // drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CPhotoView::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths.push_back(url.toLocalFile());
    }
    // A drop with no local file is left unaccepted and changes nothing.
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    dropPaths(paths);
}

} // namespace orvan::ui
