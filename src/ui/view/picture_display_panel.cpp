/*
 * Shows the current picture in the view and runs the magnifier and panorama views over it. show
 * picks the route: with the magnifier on it draws from fullSize_. A large uncached picture goes to
 * the decode-ahead thread, and waitingFor_ holds it until decodeArrived calls show again.
 * Otherwise composePicture paints the picture, the position line and the overlay row into an
 * off-screen image, and present copies it to the view, with a transition in a slide show. After
 * each drawing, the neighbour in the user's direction is decoded ahead.
 */
#include "ui/view/picture_display_panel.h"

#include "picture/picture_size.h"
#include "picture/readable_ink.h"
#include "picture/startup_decode.h"
#include "resources/artwork.h"
#include "ui/common/colour_ref.h"
#include "ui/common/dib_drawing.h"
#include "ui/common/external_editor.h"
#include "ui/common/folder_drop_target.h"
#include "ui/common/frame_services.h"
#include "ui/common/locale_date.h"
#include "ui/common/transfer_menu.h"
#include "ui/common/ui_text.h"
#include "ui/common/view_background.h"
#include "ui/common/wait_cursor.h"
#include "ui/view/c_photo_view.h"
#include "ui/view/display_decode.h"
#include "ui/view/overlay_tool_button.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

#include <cstdlib>

namespace orvan::ui {

namespace {

// Command numbers magnifierCommand handles; any other number returns false so the caller can deal
// with it.
constexpr int kMagnifierToggle = 40081;
constexpr int kZoomIn = 40082;
constexpr int kZoomOut = 40083;
constexpr int kMoveDown = 40084;
constexpr int kMoveUp = 40085;
constexpr int kMoveRight = 40086;
constexpr int kMoveLeft = 40087;

// Distance in pixels from the drawing area's bottom up to the top of the position line.
constexpr int kLineRise = 16;
// std::rand results are reduced to 0..32767 for choosing a transition and for its steps.
constexpr int kRandomRange = 32768;

QFont informationFont()
{
    // The picture writes its information text in the bold 12-pixel face.
    QFont font = faceFont(12);
    font.setBold(true);
    return font;
}

// The line under a picture in the window: "3/20 : /path/of/picture.jpg".
QString positionLine(int index, int count, const QString& path)
{
    // index is zero-based: index 2 of 20 prints as 3/20.
    return QStringLiteral("%1/%2 : ").arg(index + 1).arg(count) + path;
}

} // namespace

PictureDisplayPanel::PictureDisplayPanel(CPhotoView& view, FrameServices& frame)
    : PicturePanel(view, frame)
    , largeFont_(faceFont(20))
    , lineFont_(faceFont(14))
{
    // The magnifier keeps only one full-size picture cached.
    fullSize_.setCacheCapacity(1);
    picture_.setDateFormatter(localeLongDate());
    fullSize_.setDateFormatter(localeLongDate());
    // Back to the window thread after each decode; the decoding thread ends with this panel.
    ahead_.setFinishedHandler(
        [this] { QMetaObject::invokeMethod(&view_, [this] { decodeArrived(); }, Qt::QueuedConnection); });
}

PictureDisplayPanel::~PictureDisplayPanel() = default;

std::uint32_t PictureDisplayPanel::background() const
{
    return pictureBackground(frame_.state());
}

QRect PictureDisplayPanel::computeDrawingRect() const
{
    // The client rect less the left, right and bottom insets, with the top at the client top.
    // Sizes are clamped at 0: a 100-wide view with insets of 60 and 50 gives width 0.
    const Insets& insets = frame_.state().insets;
    const QRect client = view_.rect();
    return QRect(client.left() + insets.left, client.top(),
        std::max(0, client.width() - insets.left - insets.right),
        std::max(0, client.height() - insets.bottom));
}

void PictureDisplayPanel::showNext()
{
    // Draws whatever the frame state names as current; no step through the list is taken here.
    show(frame_.state().currentPicture());
}

void PictureDisplayPanel::showPrevious()
{
    show(frame_.state().currentPicture());
}

void PictureDisplayPanel::reserved()
{
    showPrevious();
}

void PictureDisplayPanel::show(const QString& path)
{
    const FrameState& state = frame_.state();
    // With no pictures, nothing is drawn and path_ keeps its old value.
    if (!state.hasPictures())
        return;
    // A running transition is finished first so it cannot paint over the new picture.
    transition_.finish();
    // In the magnifier only path_ changes, any awaited background decode is dropped, and the
    // enlarged view is redrawn.
    if (state.magnifierOn) {
        waitingFor_.clear();
        path_ = path;
        drawMagnified();
        return;
    }
    drawing_ = computeDrawingRect();
    configureDecode();
    // When the decode goes to the thread, show returns here, leaving path_, drawn_ and the view as
    // they were until decodeArrived calls show again.
    if (decodeInBackground(path))
        return;
    WaitCursor wait;
    drawn_ = false;
    path_ = path;
    const QString shownBefore = positionText_;
    // An empty path clears the surface, the position line and the overlay.
    if (path.isEmpty()) {
        QPainter painter(&view_.surface());
        painter.fillRect(view_.surface().rect(), colourOf(background()));
        drawn_ = true;
        positionText_.clear();
        removeOverlay();
        view_.update();
    } else {
        // At least 1x1, so a zero-sized drawing area still gives a valid image.
        QImage composed(drawing_.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        {
            // The painter ends with this block, before the image is moved into present.
            QPainter painter(&composed);
            composePicture(painter, path);
        }
        // Transitions run only in a slide show and only when the picture loaded.
        present(std::move(composed), state.slideShowRunning && picture_.loaded());
        drawn_ = true;
        // The neighbour is requested after drawing so its decode cannot hold up this picture.
        decodeNeighbourAhead();
    }
    // A turn draws the same picture again: only a new one is announced.
    if (positionText_ != shownBefore)
        view_.announceShownPicture();
}

QString PictureDisplayPanel::informationText() const
{
    // The second of the information texts, and only while a loaded picture is shown.
    return picture_.loaded() && !positionText_.isEmpty()
        ? QString::fromStdString(picture_.informationTexts().second)
        : QString();
}

void PictureDisplayPanel::decodeNeighbourAhead()
{
    const FrameState& state = frame_.state();
    const int count = state.count();
    const int current = state.currentIndex;
    // Needs two pictures and a valid index. lastIndex_ holds the previous index: a step from 5 to
    // 4, or from 0 to the last, sets backwards_, any other change clears it, and an unchanged
    // index keeps it.
    if (count < 2 || current < 0 || current >= count)
        return;
    // The way the user went last is the way the next step most likely goes.
    if (lastIndex_ >= 0 && current != lastIndex_)
        backwards_ = current == lastIndex_ - 1 || (lastIndex_ == 0 && current == count - 1);
    lastIndex_ = current;
    // Adding count - 1 modulo count steps back one: with 10 pictures, backwards from 0 gives 9,
    // and forwards from 9 gives 0.
    const int neighbour = (current + (backwards_ ? count - 1 : 1)) % count;
    const std::string next = state.pictures.at(neighbour).toStdString();
    if (!picture_.isCached(next))
        ahead_.request(next, picture_.displayDecodeSettings(), picture_.dateFormatter());
}

void PictureDisplayPanel::configureDecode()
{
    FrameState& state = frame_.mutableState();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Decode settings follow the primary screen's size, or the drawing area when no screen is
    // reported.
    applyDisplayDecodeSettings(picture_, state, screen ? screen->size() : drawing_.size());
    picture_.setBackground(background());
    // A reload empties both caches and the decode-ahead results, so the next show reads the file
    // again; clearing the flag makes this happen once.
    if (state.reloadRequested) {
        state.reloadRequested = false;
        picture_.clearCaches();
        fullSize_.clearCaches();
        ahead_.forgetAll();
    }
}

// A picture that is neither cached nor decoded ahead and takes long to decode goes to the
// decode-ahead thread: keys and repaints go on meanwhile, and a later jump supersedes it.
bool PictureDisplayPanel::decodeInBackground(const QString& path)
{
    // Any earlier wait is dropped, so only the latest jump is awaited.
    waitingFor_.clear();
    if (path.isEmpty())
        return false;
    // The foreground route is kept when the picture is cached, already decoded ahead, decoded at
    // startup, or no larger than a thumbnail.
    const std::string file = path.toStdString();
    // The first picture's decode started with the program: the display waits for it.
    if (picture_.isCached(file) || ahead_.isFinished(file) || picture::startup_decode::has(file)
        || !picture::largerThanThumbnail(file))
        return false;
    // Uses the same settings and date formatter as a foreground decode, so composePicture can
    // adopt the result.
    ahead_.request(file, picture_.displayDecodeSettings(), picture_.dateFormatter());
    waitingFor_ = path;
    return true;
}

void PictureDisplayPanel::decodeArrived()
{
    // Another file's decode (the neighbour, or a jump superseded since) leaves the wait as it is.
    if (waitingFor_.isEmpty() || !ahead_.isFinished(waitingFor_.toStdString()))
        return;
    // Copied out first: show takes a reference and clears waitingFor_. ahead_ now has the file, so
    // this show takes the foreground route and adopts it.
    const QString path = waitingFor_;
    waitingFor_.clear();
    show(path);
}

void PictureDisplayPanel::composePicture(QPainter& painter, const QString& path)
{
    const FrameState& state = frame_.state();
    const FrameSettings& settings = state.settings;
    painter.fillRect(QRect(QPoint(0, 0), drawing_.size()), colourOf(background()));
    // The picture draws through this painter only during show, and the target is reset to null
    // right after.
    picture_.setTarget(&painter);
    picture_.setRectangle(0, 0, drawing_.width(), drawing_.height());
    // Full screen restarts panorama scrolling and lets panoramas skip fitting.
    if (state.fullScreen)
        panorama_.reset();
    picture_.setFittingOffForPanoramas(state.fullScreen);
    picture_.setOverlayMode(settings.exifInfoInPicture);
    const std::string file = path.toStdString();
    // An uncached picture is taken from the startup decode first, then from decode ahead, and
    // adopted into the cache from whichever has it.
    if (!picture_.isCached(file)) {
        const picture::DisplayDecodeSettings decodeSettings = picture_.displayDecodeSettings();
        auto decoded = picture::startup_decode::take(file, decodeSettings);
        if (!decoded)
            decoded = ahead_.take(file, decodeSettings);
        if (decoded)
            picture_.adopt(file, std::move(*decoded));
    }
    picture_.show(file);
    picture_.setTarget(nullptr);
    // Measured after show, so the block fits this picture's texts.
    measureInformationBlock();
    panorama_.setSizes(static_cast<int>(picture_.width()), static_cast<int>(picture_.height()),
        drawing_.width(), drawing_.height());

    // Set in full screen too, where the line is not drawn, so positionText stays available.
    positionText_ = positionLine(state.currentIndex, state.count(), path);
    if (!state.fullScreen) {
        const QColor ink = picture::readableInk(colourOf(background()));
        painter.setFont(lineFont_);
        painter.setPen(ink);
        // The baseline is height - 16 + ascent, so the text's top sits kLineRise pixels above the
        // bottom edge.
        painter.drawText(QPoint(0, drawing_.height() - kLineRise + QFontMetrics(lineFont_).ascent()),
            positionText_);
    }
    placeOverlay(painter,
        OverlayRow::buttons({ state.fullScreen, state.slideShowRunning, false, picture_.rotation() },
            QRect(QPoint(0, 0), drawing_.size())));
}

void PictureDisplayPanel::measureInformationBlock()
{
    const int mode = frame_.state().settings.exifInfoInPicture;
    if (mode == 0 || !picture_.loaded()) {
        informationBlock_ = {};
        return;
    }
    const picture::InformationTexts& texts = picture_.informationTexts();
    const QStringList lines
        = QString::fromStdString(mode == 1 ? texts.first : texts.second).split(QLatin1Char('\n'));
    const QFontMetrics metrics(informationFont());
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    informationBlock_ = QSize(width + 4, metrics.height() * static_cast<int>(lines.size()));
}

void PictureDisplayPanel::placeOverlay(QPainter& painter, const std::vector<OverlayButton>& row)
{
    // The row is made anew with each drawing: the focus stays on the button of the same command.
    const int focused = focusedOverlayButton();
    // The focused index belongs to the old row, so its command is read before the row is replaced.
    const int focusedCommand = focused >= 0 ? row_[static_cast<std::size_t>(focused)].command : 0;
    removeOverlay();
    row_ = row;
    for (const OverlayButton& entry : row_) {
        const QImage image = resources::image(entry.bitmap);
        // Each image is painted into the composed picture as well as set as its button's icon.
        painter.drawImage(
            entry.frame.topLeft() + QPoint(OverlayRow::kImageInset, OverlayRow::kImageInset), image);
        auto button = std::make_unique<OverlayToolButton>(view_, entry.command, &view_);
        button->setFixedSize(OverlayRow::kButtonWidth, OverlayRow::kButtonHeight);
        button->setIcon(QIcon(QPixmap::fromImage(image)));
        button->setIconSize(image.size());
        // Row frames are relative to the drawing area, and the button is a child of the view, so
        // the area's top-left is added.
        button->move(entry.frame.topLeft() + drawing_.topLeft());
        const int command = entry.command;
        // Queued: the command may show the picture again, which replaces this very button.
        QObject::connect(
            button.get(), &QToolButton::clicked, &view_, [this, command] { frame_.command(command); },
            Qt::QueuedConnection);
        button->show();
        if (entry.command == focusedCommand)
            button->setFocus(Qt::TabFocusReason);
        buttons_.push_back(std::move(button));
    }
}

int PictureDisplayPanel::focusedOverlayButton() const
{
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i]->hasFocus())
            return static_cast<int>(i);
    }
    return -1;
}

bool PictureDisplayPanel::overlayKey(int key, Qt::KeyboardModifiers modifiers)
{
    const int focused = focusedOverlayButton();
    const int count = static_cast<int>(buttons_.size());
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        // Shift+Tab from the view itself leaves it as before; Tab goes into the row and round it.
        const bool back = key == Qt::Key_Backtab || modifiers.testFlag(Qt::ShiftModifier);
        if (count == 0 || (focused < 0 && back))
            return false;
        // The row is stored from right to left; Tab goes from left to right.
        const int next = focused < 0 ? count - 1 : (focused + (back ? 1 : count - 1)) % count;
        buttons_[static_cast<std::size_t>(next)]->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focused < 0)
            return false;
        // click emits clicked, which queues the button's command.
        buttons_[static_cast<std::size_t>(focused)]->click();
        return true;
    case Qt::Key_Escape:
        // The focus goes back to the view, and Esc does there what it does (ends the slide show,
        // leaves the whole screen).
        if (focused >= 0)
            view_.setFocus(Qt::OtherFocusReason);
        // Always false, so the view still acts on Esc.
        return false;
    default:
        return false;
    }
}

void PictureDisplayPanel::removeOverlay()
{
    // Both are cleared together so row entry i keeps matching button i, as overlayButton relies
    // on.
    buttons_.clear();
    row_.clear();
}

std::vector<int> PictureDisplayPanel::overlayCommands() const
{
    std::vector<int> commands;
    for (const OverlayButton& entry : row_)
        commands.push_back(entry.command);
    return commands;
}

QToolButton* PictureDisplayPanel::overlayButton(int command) const
{
    for (std::size_t i = 0; i < row_.size() && i < buttons_.size(); ++i) {
        if (row_[i].command == command)
            return buttons_[i].get();
    }
    return nullptr;
}

void PictureDisplayPanel::present(QImage composed, bool withTransition)
{
    if (withTransition) {
        // One random number picks the transition; the lambda supplies more for its steps.
        const int random = std::rand() % kRandomRange;
        auto steps = transitionSteps(transitionFor(random), composed.width(), composed.height(),
            [] { return std::rand() % kRandomRange; });
        // The transition takes the composed image and brings it onto the surface at the drawing
        // area's corner over its steps.
        transition_.start(std::move(steps), std::move(composed), view_.surface(), drawing_.topLeft(), view_);
        return;
    }
    // Without a transition, the image is copied at once and a repaint is requested.
    QPainter painter(&view_.surface());
    painter.drawImage(drawing_.topLeft(), composed);
    view_.update();
}

void PictureDisplayPanel::deactivate()
{
    // Dropping waitingFor_ keeps a late decodeArrived from redrawing this panel.
    waitingFor_.clear();
    transition_.finish();
    removeOverlay();
    endDrag();
}

void PictureDisplayPanel::endDrag()
{
    if (!dragging_)
        return;
    // A mode change in the middle of a drag must not leave the view holding the mouse or the tree
    // waiting for the drop.
    dragging_ = false;
    view_.releaseMouse();
    view_.unsetCursor();
    if (FolderDropTarget* target = view_.folderDropTarget())
        target->endHover();
}

// --- Turning and saving.

void PictureDisplayPanel::rotateRight()
{
    // Turns are refused with nothing loaded or while magnifying; show redraws with the new
    // rotation.
    if (!picture_.loaded() || frame_.state().magnifierOn)
        return;
    picture_.rotateRight();
    show(path_);
}

void PictureDisplayPanel::rotateLeft()
{
    if (!picture_.loaded() || frame_.state().magnifierOn)
        return;
    picture_.rotateLeft();
    show(path_);
}

void PictureDisplayPanel::saveTransformed()
{
    if (!picture_.loaded() || path_.isEmpty())
        return;
    // Only a rotation with a lossless turn is written; None leaves the file alone.
    const picture::LosslessTurn turn = picture::losslessTurnFor(picture_.rotation());
    if (turn == picture::LosslessTurn::None)
        return;
    const std::string source = path_.toStdString();
    const auto written = picture_.saveRotated(source, turn);
    // A failed save changes neither the caches nor the folder.
    if (!written)
        return;
    const QString saved = QString::fromStdString(*written);
    // A second save overwrites the earlier copy: nothing decoded of that one may be shown again.
    view_.forgetPicture(path_);
    view_.forgetPicture(saved);
    // Reopens the folder so the saved file is listed, then shows it.
    openFolderShowing(saved);
}

void PictureDisplayPanel::forgetPicture(const QString& path)
{
    // All three holders of decoded data drop the file, so the next show reads it again.
    const std::string file = path.toStdString();
    picture_.removeFromCache(file);
    fullSize_.removeFromCache(file);
    ahead_.forget(file);
}

// --- Magnifier.

bool PictureDisplayPanel::prepareFullSize()
{
    const std::string path = path_.toStdString();
    // The cache says whether the copy is still good: a forgotten or reloaded file is read again.
    if (fullSize_.path() != path || !fullSize_.loaded() || !fullSize_.isCached(path)) {
        // Gamma is set before prepare, so the copy is read with the current monitor gamma.
        fullSize_.setGamma(frame_.state().settings.monitorGamma);
        if (!fullSize_.prepare(path))
            return false;
    }
    // Bring the full-size copy to the turn of the shown picture.
    int difference = ((picture_.rotation() - fullSize_.rotation()) % 360 + 360) % 360;
    // The difference is brought into 0..359. Picture at 90 and copy at 270 gives
    // (-180%360+360)%360 = 180, which is two right turns.
    for (; difference > 0; difference -= 90)
        fullSize_.rotateRight();
    return fullSize_.pixels() != nullptr;
}

bool PictureDisplayPanel::magnifierCommand(int command)
{
    FrameState& state = frame_.mutableState();
    switch (command) {
    case kMagnifierToggle:
        // Outside display mode, or without a loaded picture, the toggle does nothing but still
        // counts as handled.
        if (state.viewMode != kModeDisplay || !state.hasPictures() || !picture_.loaded())
            return true;
        state.magnifierOn = !state.magnifierOn;
        // Each time the magnifier turns on, it starts at offset 0,0.
        if (state.magnifierOn)
            magnifier_.setOffset(0, 0);
        show(path_);
        frame_.updateCommands();
        return true;
    case kZoomIn:
    case kZoomOut:
    case kMoveDown:
    case kMoveUp:
    case kMoveRight:
    case kMoveLeft:
        break;
    default:
        return false;
    }
    // Zoom and move count as handled but do nothing while the magnifier is off.
    if (!state.magnifierOn)
        return true;
    switch (command) {
    case kZoomIn:
        magnifier_.zoomIn();
        break;
    case kZoomOut:
        magnifier_.zoomOut();
        break;
    case kMoveDown:
        magnifier_.move(0, Magnifier::kMoveStep);
        break;
    case kMoveUp:
        magnifier_.move(0, -Magnifier::kMoveStep);
        break;
    case kMoveRight:
        magnifier_.move(Magnifier::kMoveStep, 0);
        break;
    // Only kMoveLeft can reach here, since the first switch lets just six commands through.
    default:
        magnifier_.move(-Magnifier::kMoveStep, 0);
        break;
    }
    drawMagnified();
    return true;
}

void PictureDisplayPanel::drawMagnified()
{
    drawing_ = computeDrawingRect();
    QImage composed(drawing_.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    composed.fill(colourOf(background()));
    // If the full-size copy cannot be prepared, only the background is shown.
    if (prepareFullSize()) {
        const int width = static_cast<int>(fullSize_.width());
        const int height = static_cast<int>(fullSize_.height());
        magnifier_.setPicture(width, height);
        magnifier_.setView(drawing_.width(), drawing_.height());
        // Clamped after both sizes are set, so a drag or move past an edge is pulled back.
        magnifier_.clamp();
        const Magnifier::Span across = magnifier_.horizontal();
        const Magnifier::Span down = magnifier_.vertical();
        QPainter painter(&composed);
        paintDibPart(painter, *fullSize_.pixels(), width, height,
            QRect(across.sourceStart, down.sourceStart, across.sourceLength, down.sourceLength),
            QRect(across.targetStart, down.targetStart, across.targetLength, down.targetLength));
        const QRect navigator = magnifier_.navigatorArea();
        // The black and white fills leave a one-pixel white line, then a black one, along the
        // navigator's right and bottom edges, outside the thumbnail.
        painter.fillRect(navigator.adjusted(0, 0, 2, 2), Qt::black);
        painter.fillRect(navigator.adjusted(0, 0, 1, 1), Qt::white);
        paintDibPart(painter, *fullSize_.pixels(), width, height, QRect(0, 0, width, height), navigator);
        painter.setPen(QColor(255, 0, 0));
        painter.setBrush(Qt::NoBrush);
        // The red frame marks the enlarged part, cut to the navigator; -1 keeps the pen inside it.
        painter.drawRect(magnifier_.visibleFrame().intersected(navigator).adjusted(0, 0, -1, -1));

        const auto row = OverlayRow::buttons({ frame_.state().fullScreen, false, true, picture_.rotation() },
            QRect(QPoint(0, 0), drawing_.size()));
        placeOverlay(painter, row);
        painter.setFont(largeFont_);
        painter.setPen(QColor(255, 0, 0));
        // The zoom level as "2:1" in red, where the row leaves room for it.
        painter.drawText(OverlayRow::levelTextAt(row) + QPoint(0, QFontMetrics(largeFont_).ascent()),
            QStringLiteral("%1:1").arg(magnifier_.level()));
    }
    present(std::move(composed), false);
    drawn_ = true;
}

// --- Panorama scrolling.

void PictureDisplayPanel::drawPanoramaPart()
{
    // Nothing is drawn without decoded pixels.
    const auto& pixels = picture_.pixels();
    if (!pixels)
        return;
    const int width = static_cast<int>(picture_.width());
    const int height = static_cast<int>(picture_.height());
    // Larger than the view: the scrolled part fills it; smaller: centred as the picture put it.
    const auto axis = [](int offset, int picture, int view) {
        return picture > view ? std::pair { offset, view } : std::pair { 0, picture };
    };
    // A 3000-wide picture in a 1000-wide view at offset 500 copies x 500..1499, while an 800-wide
    // one copies all 800.
    const auto [sourceX, spanX] = axis(panorama_.x(), width, drawing_.width());
    const auto [sourceY, spanY] = axis(panorama_.y(), height, drawing_.height());
    // A smaller axis is centred: 800 pixels in 1000 start 100 in.
    const QPoint at = drawing_.topLeft()
        + QPoint(width > drawing_.width() ? 0 : (drawing_.width() - width) / 2,
            height > drawing_.height() ? 0 : (drawing_.height() - height) / 2);
    QPainter painter(&view_.surface());
    paintDibPart(painter, *pixels, width, height, QRect(sourceX, sourceY, spanX, spanY),
        QRect(at, QSize(spanX, spanY)));
    view_.update();
}

} // namespace orvan::ui
