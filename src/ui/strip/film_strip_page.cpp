/*
 * Draws the film strip page of the heading strip, all into the owner's surface: perforated bands,
 * a row of thumbnail frames and a picture counter. drawFrame paints the bands and frame gaps and
 * sets the cell size, which draw needs before it places any thumbnails. draw fills every visible
 * slot, first decoding missing thumbnails side by side. currentSlot_ is the frame holding the
 * current picture, and pictureInSlot maps each other slot to a picture index around it. next and
 * previous either move the mark or scroll the surface by one frame and draw only the frame that
 * comes into view.
 */
#include "ui/strip/film_strip_page.h"

#include "resources/artwork.h"
#include "ui/common/external_editor.h"
#include "ui/common/frame_services.h"
#include "ui/common/locale_date.h"
#include "ui/strip/c_pre_view.h"
#include "ui/strip/film_band.h"

#include "picture/decode_side_by_side.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace orvan::ui {

namespace {
constexpr int kTransferBadge = 266;
constexpr int kCounterHeight = 13;
constexpr int kCounterFontHeight = 12;
} // namespace

FilmStripPage::FilmStripPage(CPreView& owner, FrameServices& frame)
    : StripPage(owner, frame)
    , badge_(resources::image(kTransferBadge))
{
    secondFont_ = QFont(secondFont_);
    secondFont_.setPixelSize(kCounterFontHeight);
    renderer_.setCacheCapacity(kThumbnailCache);
    renderer_.setDateFormatter(localeLongDate());
    // The setting defaults to 1, so tips are on when it has never been stored.
    tipEnabled_ = frame.settingsStore().readNumber(QStringLiteral("PreViewToolTip"), 1) != 0;
}

int FilmStripPage::count() const
{
    return frame_.state().count();
}

// Moves the frame's current index and the scroll bar together.
void FilmStripPage::setPosition(int index)
{
    frame_.mutableState().currentIndex = index;
    owner_.setScrollPosition(index);
}

void FilmStripPage::markFrame(int frame)
{
    // Every mark is also announced; the owner raises accessibility events only when the current
    // index has changed.
    StripPage::markFrame(frame);
    owner_.announceCurrentFrame(frame);
}

int FilmStripPage::shownFrames() const
{
    // No frames count as shown while the strip is folded away, or before drawFrame has set the
    // cell size.
    return foldedAway() || cellWidth_ == 0 ? 0 : visibleCount_;
}

int FilmStripPage::pictureInFrame(int slot) const
{
    return pictureInSlot(frame_.state().currentIndex, currentSlot_, count(), slot);
}

QRect FilmStripPage::frameRect(int slot) const
{
    // Frames start below the top band and are one cell in size.
    return QRect(layout().frameLeft(slot), StripLayout::kBandHeight, cellWidth_, cellHeight_);
}

void FilmStripPage::drawFrame()
{
    rectangle_ = owner_.clientRect();
    // draw returns early while cellWidth_ is still 0, so this is what allows thumbnails to be
    // drawn.
    cellWidth_ = FrameState::kThumbnailWidth;
    cellHeight_ = FrameState::kThumbnailHeight;
    const StripLayout geometry = layout();
    QPainter painter(&owner_.surface());
    // Band tiles repeat across the width every 32 pixels; the bottom band sits one tile height
    // above the client area's bottom.
    for (int x = 0; x < rectangle_.width(); x += FilmBand::kTileWidth) {
        painter.drawImage(x, 0, topBand_);
        painter.drawImage(x, rectangle_.height() - FilmBand::kTileHeight, bottomBand_);
    }
    const int frames = rectangle_.width() / geometry.pitch();
    // The loop runs up to frames inclusive, so the gap of a frame cut off at the right edge is
    // painted too.
    for (int i = 0; i <= frames; ++i) {
        painter.fillRect(geometry.frameLeft(i) - StripLayout::kSpacing, StripLayout::kBandHeight,
            StripLayout::kSpacing, cellHeight_, Qt::black);
        drawCorners(painter, i);
    }
    // Slot -1 is the frame just left of the first one, so its corners show at the left edge.
    drawCorners(painter, -1);
    owner_.update();
}

void FilmStripPage::fillFrameWhite(QPainter& painter, int slot)
{
    painter.fillRect(layout().frameLeft(slot), StripLayout::kBandHeight, cellWidth_, cellHeight_, Qt::white);
}

bool FilmStripPage::foldedAway() const
{
    // Folded away means the client area is shorter than the two bands together.
    return owner_.clientRect().height() < 2 * StripLayout::kBandHeight;
}

void FilmStripPage::decodeVisibleSideBySide(int current)
{
    // Folded away on the whole screen: nothing would be seen, so nothing is decoded.
    if (foldedAway())
        return;
    std::vector<std::string> missing;
    // Collects up to kThumbnailCache distinct visible files that are not cached yet; a file shown
    // in two slots is listed once.
    for (int slot = 0; slot < visibleCount_; ++slot) {
        const int index = pictureInSlot(current, currentSlot_, count(), slot);
        if (index < 0 || index >= count())
            continue;
        const std::string file = frame_.state().pictures.at(index).toStdString();
        const bool known = std::find(missing.begin(), missing.end(), file) != missing.end();
        if (!known && !renderer_.isCached(file) && static_cast<int>(missing.size()) < kThumbnailCache)
            missing.push_back(file);
    }
    // With zero or one file missing, decoding is left to renderer_.show in drawThumbnail.
    if (missing.size() < 2)
        return;
    auto decoded = picture::decodeSideBySide(
        missing, [this](const std::string& file) { return renderer_.decodeSeparately(file); });
    // A file that failed is left to the drawing, which shows its failure mark.
    for (std::size_t i = 0; i < missing.size(); ++i) {
        // Results line up with missing by position. Each success is counted and handed to the
        // renderer's cache.
        if (decoded[i]) {
            ++decodeCount_;
            renderer_.adopt(missing[i], std::move(*decoded[i]));
        }
    }
}

void FilmStripPage::drawThumbnail(QPainter& painter, int slot, int index)
{
    FrameState& state = frame_.mutableState();
    // Out-of-range indices and a folded strip draw nothing and record no text.
    if (index < 0 || index >= state.count() || foldedAway())
        return;
    const QString& path = state.pictures.at(index);
    const std::string file = path.toStdString();
    const int left = layout().frameLeft(slot);
    // decodeCount_ counts each thumbnail the renderer will have to decode for this drawing.
    if (!renderer_.isCached(file))
        ++decodeCount_;
    renderer_.setTarget(&painter);
    renderer_.setRectangle(0, 0, cellWidth_, cellHeight_);
    renderer_.setOrigin(left, StripLayout::kBandHeight);
    renderer_.show(file);
    // The target is cleared so the renderer keeps no pointer to this painter after the call.
    renderer_.setTarget(nullptr);
    drawCorners(painter, slot);
    // The badge goes into the frame's bottom-right corner, and only when the picture is on the
    // transfer list and the image loaded.
    if (frame_.isOnTransferList(path) && !badge_.isNull()) {
        painter.drawImage(left + cellWidth_ - badge_.width(),
            StripLayout::kBandHeight + cellHeight_ - badge_.height(), badge_);
    }
    // Keeps pictureTexts the same length as pictures so that index is valid. updateTip later reads
    // the text stored here.
    if (state.pictureTexts.size() != state.pictures.size())
        state.pictureTexts.resize(state.pictures.size());
    state.pictureTexts[index] = QString::fromStdString(renderer_.informationTexts().first);
}

void FilmStripPage::draw()
{
    rectangle_ = owner_.clientRect();
    const int pictures = count();
    // The scroll bar follows the current index even before the frame has been drawn.
    owner_.setScrollPosition(frame_.state().currentIndex);
    if (cellWidth_ == 0)
        return; // the film frame is drawn first
    const StripLayout geometry = layout();
    framePositions_ = geometry.framePositions();
    visibleCount_ = geometry.visibleCount(pictures);
    centreSlot_ = StripLayout::centreSlot(visibleCount_);
    // clampedSlot fits the current slot to the new picture count and number of visible frames.
    currentSlot_ = clampedSlot(currentSlot_, pictures, visibleCount_);
    {
        QPainter painter(&owner_.surface());
        if (pictures > 0) {
            renderer_.setGamma(frame_.state().settings.monitorGamma);
            renderer_.setReductionTarget(cellWidth_, cellHeight_);
            renderer_.setReduceWhenDecoding(true);
            const int current = frame_.state().currentIndex;
            decodeVisibleSideBySide(current);
            for (int i = 0; i < visibleCount_; ++i)
                drawThumbnail(painter, i, pictureInSlot(current, currentSlot_, pictures, i));
        }
        // Slots beyond the pictures, up to framePositions_, are blanked white, and their marks are
        // removed below.
        for (int i = visibleCount_; i <= framePositions_; ++i) {
            fillFrameWhite(painter, i);
            drawCorners(painter, i);
        }
        // The end of a frame at the left edge keeps the film looking continuous.
        fillFrameWhite(painter, -1);
        drawCorners(painter, -1);
    }
    for (int i = visibleCount_; i <= framePositions_; ++i)
        unmarkFrame(i);
    // A frame is marked only when there is at least one picture.
    if (pictures >= 1)
        markFrame(currentSlot_);
    drawCounter();
}

QString FilmStripPage::counterText() const
{
    // Index 4 of 12 reads "5/12".
    return QStringLiteral("%1/%2").arg(frame_.state().currentIndex + 1).arg(count());
}

void FilmStripPage::drawCounter()
{
    rectangle_ = owner_.clientRect();
    if (rectangle_.width() <= 0)
        return;
    QImage counter(rectangle_.width(), kCounterHeight, QImage::Format_RGB32);
    {
        QPainter painter(&counter);
        for (int x = 0; x < counter.width(); x += FilmBand::kTileWidth)
            painter.drawImage(x, -1, bottomBand_);
        const QString text = counterText();
        // Opaque mode paints a black box behind the yellow text.
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(Qt::black);
        writeText(painter, secondFont_, QColor(255, 255, 0), 1, 0, text);
    }
    QPainter painter(&owner_.surface());
    painter.drawImage(0, rectangle_.height() - kCounterHeight, counter);
    owner_.update();
}

void FilmStripPage::leave()
{
    // Leaving hides the bar; enter shows it again only when setMode gave a nonzero range.
    owner_.setScrollBarShown(false);
    StripPage::leave();
}

void FilmStripPage::enter()
{
    owner_.setScrollBarShown(owner_.scrollMaximum() != 0);
}

void FilmStripPage::moveMark(int from, int to)
{
    unmarkFrame(from);
    currentSlot_ = to;
    markFrame(to);
}

void FilmStripPage::scrollByOneFrame(int direction)
{
    const StripLayout geometry = layout();
    const int pictures = count();
    // The mark is removed before copying so that it does not move into the neighbouring frame, and
    // it is put back on the same slot afterwards.
    unmarkFrame(currentSlot_);
    {
        // The area covers the visible frames between the two bands. It is copied and drawn back
        // one pitch over, and the clip keeps the shifted row inside it.
        const QRect area(StripLayout::kLeftMargin, StripLayout::kBandHeight, visibleCount_ * geometry.pitch(),
            rectangle_.height() - 2 * StripLayout::kBandHeight);
        QImage& surface = owner_.surface();
        const QImage moved = surface.copy(area);
        QPainter painter(&surface);
        painter.setClipRect(area);
        painter.drawImage(area.topLeft() + QPoint(direction * geometry.pitch(), 0), moved);
    }
    markFrame(currentSlot_);
    // Moving forward shifts left (direction -1), so the last slot is redrawn; moving back redraws
    // the first slot.
    const int slot = direction < 0 ? visibleCount_ - 1 : 0;
    QPainter painter(&owner_.surface());
    fillFrameWhite(painter, slot);
    drawThumbnail(painter, slot, pictureInSlot(frame_.state().currentIndex, currentSlot_, pictures, slot));
    owner_.update();
}

void FilmStripPage::next()
{
    const int pictures = count();
    if (pictures <= 1)
        return;
    rectangle_ = owner_.clientRect();
    // The index wraps, so the last picture is followed by picture 0.
    setPosition((frame_.state().currentIndex + 1) % pictures);
    const StripLayout geometry = layout();
    visibleCount_ = geometry.visibleCount(pictures);
    centreSlot_ = StripLayout::centreSlot(visibleCount_);
    // When all pictures fit in a page, the mark walks and wraps: with 4 pictures, slot 3 goes to
    // slot 0. Otherwise it walks up to the centre slot, and after that the row scrolls under it.
    if (pictures <= geometry.pageSize())
        moveMark(currentSlot_, currentSlot_ >= pictures - 1 ? 0 : currentSlot_ + 1);
    else if (currentSlot_ < centreSlot_)
        moveMark(currentSlot_, currentSlot_ + 1);
    else
        scrollByOneFrame(-1);
    drawCounter();
}

void FilmStripPage::previous()
{
    const int pictures = count();
    if (pictures <= 1)
        return;
    rectangle_ = owner_.clientRect();
    setPosition((frame_.state().currentIndex - 1 + pictures) % pictures);
    const StripLayout geometry = layout();
    visibleCount_ = geometry.visibleCount(pictures);
    centreSlot_ = StripLayout::centreSlot(visibleCount_);
    // The mirror of next: a short list wraps from slot 0 to the last picture, and a long list
    // scrolls once the mark reaches the centre.
    if (pictures <= geometry.pageSize())
        moveMark(currentSlot_, currentSlot_ <= 0 ? pictures - 1 : currentSlot_ - 1);
    else if (currentSlot_ > centreSlot_)
        moveMark(currentSlot_, currentSlot_ - 1);
    else
        scrollByOneFrame(1);
    drawCounter();
}

void FilmStripPage::jumpTo(int index)
{
    unmarkFrame(currentSlot_);
    frame_.mutableState().currentIndex = index;
    // A full draw recomputes currentSlot_ through clampedSlot before the mark is set again.
    draw();
    markFrame(currentSlot_);
}

void FilmStripPage::first()
{
    // With fewer pictures than a page, this does nothing.
    if (count() < layout().pageSize())
        return;
    jumpTo(0);
}

void FilmStripPage::pageForward()
{
    const int pictures = count();
    const int page = layout().pageSize();
    if (pictures < page)
        return;
    const int current = frame_.state().currentIndex;
    // Steps are clamped at the last picture: with 30 pictures, a page of 7 and index 25, the jump
    // goes to 29.
    jumpTo(current + page < pictures ? current + page : pictures - 1);
}

void FilmStripPage::pageBack()
{
    const int pictures = count();
    const int page = layout().pageSize();
    if (pictures < page)
        return;
    jumpTo(std::max(frame_.state().currentIndex - page, 0));
}

void FilmStripPage::leftButtonDown(QWidget* under, Qt::KeyboardModifiers modifiers, int x, int)
{
    const int pictures = count();
    // Only clicks on the strip itself select a frame. The slot comes from x, and the picture from
    // that slot; the magnifier is turned off and the frame is told to show the picture.
    if (under == &owner_) {
        const int slot = layout().slotAt(x);
        if (pictures > 0 && slot >= 0 && slot < visibleCount_) {
            const int index = pictureInSlot(frame_.state().currentIndex, currentSlot_, pictures, slot);
            owner_.setScrollPosition(index);
            frame_.mutableState().magnifierOn = false;
            unmarkFrame(currentSlot_);
            frame_.mutableState().currentIndex = index;
            currentSlot_ = slot;
            markFrame(slot);
            drawCounter();
            frame_.showPictureAt(index);
        }
    }
    // An Alt click opens the current picture in the external editor, even when the click missed
    // every frame; the modulo keeps the index inside the list.
    if (modifiers.testFlag(Qt::AltModifier) && pictures > 0)
        openInExternalEditor(frame_, frame_.state().pictures.at(frame_.state().currentIndex % pictures));
}

void FilmStripPage::rightButtonDown(QWidget* under, Qt::KeyboardModifiers modifiers, int x, int y)
{
    // A right click first selects the frame as a left click would, then opens the transfer menu at
    // the click.
    leftButtonDown(under, modifiers, x, y);
    owner_.openTransferMenu(QPoint(x, y));
}

void FilmStripPage::middleButtonDown(QWidget* under, Qt::KeyboardModifiers, int, int)
{
    // A middle click that is not on the strip widget itself steps the frame back, as long as there
    // are pictures.
    if (under != &owner_ && frame_.state().hasPictures())
        frame_.previous();
}

void FilmStripPage::updateTip(int x, int)
{
    const FrameState& state = frame_.state();
    const int pictures = state.count();
    const int slot = layout().slotAt(x);
    int tip = kEmptyTip;
    QString text;
    // A tip is chosen only outside a slide show and over a frame that holds a picture. Its text is
    // the stored picture text cut to kTipLength, or empty when no text has been stored for that
    // index yet.
    if (!state.slideShowRunning && slot >= 0 && slot < visibleCount_ && slot < pictures && pictures > 0) {
        tip = pictureInSlot(state.currentIndex, currentSlot_, pictures, slot);
        if (tip < state.pictureTexts.size())
            text = state.pictureTexts.at(tip).left(kTipLength);
    } else {
        lastTipIndex_ = kNoTip;
    }
    if (!tipEnabled_) {
        lastTipIndex_ = kNoTip;
        owner_.setTipText({});
        return;
    }
    // Over the same frame the tip is not set again, so its hide timer is not restarted while the
    // pointer stays there.
    if (lastTipIndex_ == tip)
        return;
    lastTipIndex_ = tip;
    owner_.setTipText(text);
}

void FilmStripPage::setCacheSize(int size)
{
    renderer_.setCacheCapacity(size);
}

bool FilmStripPage::eraseBackground(QPainter&, const QRect&)
{
    // Returns without painting: drawFrame and draw cover the surface themselves.
    return true;
}

void FilmStripPage::refreshThumbnail(const QString& path)
{
    const FrameState& state = frame_.state();
    const int pictures = state.count();
    const StripLayout geometry = layout();
    const int visible = geometry.visibleCount(pictures);
    for (int i = 0; i < visible; ++i) {
        const int index = pictureInSlot(state.currentIndex, currentSlot_, pictures, i);
        // Only the first visible frame showing the path is redrawn; when the path is not visible,
        // nothing happens.
        if (state.pictures.at(index) != path)
            continue;
        owner_.setScrollPosition(index);
        {
            QPainter painter(&owner_.surface());
            fillFrameWhite(painter, i);
            drawThumbnail(painter, i, index);
        }
        drawCounter();
        return;
    }
}

} // namespace orvan::ui
