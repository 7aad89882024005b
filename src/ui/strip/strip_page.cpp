/*
 * Base behaviour shared by every strip page. It draws a title on the preview background, paints
 * frame corners and the one-pixel mark around a frame in the strip's grid, forwards keys to the
 * frame, and clears the tip; the other hooks do nothing. Each drawing step paints into the owner's
 * surface and then calls owner_.update() so that the change is shown.
 */
#include "ui/strip/strip_page.h"

#include "ui/common/colour_ref.h"
#include "ui/common/frame_services.h"
#include "ui/common/ui_text.h"
#include "ui/strip/c_pre_view.h"
#include "ui/strip/film_band.h"

#include <QFontMetrics>
#include <QPainter>

namespace orvan::ui {

namespace {
constexpr int kTitleHeight = 60;
const QColor kCornerGrey(0x80, 0x80, 0x80);
} // namespace

StripPage::StripPage(CPreView& owner, FrameServices& frame, QString title)
    : owner_(owner)
    , frame_(frame)
    , titleFont_(faceFont(kTitleHeight))
    , secondFont_(faceFont(12))
    , topBand_(FilmBand::tile(true))
    , bottomBand_(FilmBand::tile(false))
    , title_(std::move(title))
{
}

StripPage::~StripPage() = default;

StripLayout StripPage::layout() const
{
    const QRect client = owner_.clientRect();
    // The client size is read from the owner on each call, while the cell size comes from this
    // page's own fields.
    return { client.width(), client.height(), cellWidth_, cellHeight_ };
}

void StripPage::writeText(QPainter& painter, const QFont& font, QColor ink, int x, int y, const QString& text)
{
    painter.setFont(font);
    painter.setPen(ink);
    // The point passed to QPainter::drawText is the baseline, so the ascent is added to make y the
    // top of the text.
    painter.drawText(QPoint(x, y + QFontMetrics(font).ascent()), text);
}

void StripPage::draw()
{
    // rectangle_ is refreshed from the owner's client area each time the page draws.
    rectangle_ = owner_.clientRect();
    QPainter painter(&owner_.surface());
    const FrameSettings& settings = frame_.state().settings;
    painter.fillRect(rectangle_, colourOf(settings.previewBackgroundColor));
    writeText(painter, titleFont_, colourOf(settings.previewTextColor), 10, 10, title_);
    owner_.update();
}

void StripPage::drawFrame()
{
}

void StripPage::leave()
{
    QPainter painter(&owner_.surface());
    // Leaving a page blanks the whole client area in white.
    painter.fillRect(owner_.clientRect(), Qt::white);
    owner_.update();
}

void StripPage::enter()
{
}

// Paints three pixels at each of the cell's four corners: the corner pixel in black, and its
// inward horizontal and vertical neighbours in grey.
void StripPage::drawCorners(QPainter& painter, int frame)
{
    const StripLayout geometry = layout();
    const int left = geometry.frameLeft(frame);
    // The right and bottom values are the last pixels inside the cell, hence the -1. The cell's
    // top sits below the top band.
    const int right = left + cellWidth_ - 1;
    const int top = StripLayout::kBandHeight;
    const int bottom = cellHeight_ + StripLayout::kBandHeight - 1;
    struct Corner {
        int x;
        int y;
        int inwardX;
        int inwardY;
    };
    const Corner corners[]
        = { { left, top, 1, 1 }, { right, top, -1, 1 }, { left, bottom, 1, -1 }, { right, bottom, -1, -1 } };
    for (const Corner& corner : corners) {
        painter.fillRect(corner.x, corner.y, 1, 1, Qt::black);
        painter.fillRect(corner.x + corner.inwardX, corner.y, 1, 1, kCornerGrey);
        painter.fillRect(corner.x, corner.y + corner.inwardY, 1, 1, kCornerGrey);
    }
}

void StripPage::drawMarkRectangle(int frame, QColor colour)
{
    const int left = layout().frameLeft(frame);
    const int top = StripLayout::kBandHeight;
    QPainter painter(&owner_.surface());
    // The four lines lie one pixel outside the cell on each side. They span only the cell's width
    // and height, so the four diagonal corner pixels of the outline are never painted.
    painter.fillRect(left - 1, top, 1, cellHeight_, colour);
    painter.fillRect(left + cellWidth_, top, 1, cellHeight_, colour);
    painter.fillRect(left, top - 1, cellWidth_, 1, colour);
    painter.fillRect(left, top + cellHeight_, cellWidth_, 1, colour);
    owner_.update();
}

void StripPage::unmarkFrame(int frame)
{
    // Unmarking paints the same outline in black over the red one.
    drawMarkRectangle(frame, Qt::black);
}

void StripPage::markFrame(int frame)
{
    drawMarkRectangle(frame, QColor(255, 0, 0));
}

void StripPage::previous()
{
}

void StripPage::next()
{
}

void StripPage::first()
{
}

void StripPage::pageBack()
{
}

void StripPage::pageForward()
{
}

void StripPage::leftButtonDown(QWidget*, Qt::KeyboardModifiers, int, int)
{
}

void StripPage::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    frame_.keyDown(key, modifiers);
}

void StripPage::mouseMove(QWidget*, Qt::KeyboardModifiers, int, int)
{
}

void StripPage::leftButtonUp(QWidget*, Qt::KeyboardModifiers, int, int)
{
}

void StripPage::rightButtonDown(QWidget*, Qt::KeyboardModifiers, int, int)
{
}

void StripPage::middleButtonDown(QWidget*, Qt::KeyboardModifiers, int, int)
{
}

void StripPage::updateTip(int, int)
{
    // Any position clears the tip text.
    owner_.setTipText({});
}

void StripPage::setCacheSize(int)
{
}

bool StripPage::eraseBackground(QPainter& painter, const QRect& rectangle)
{
    // This fills with the owner's picture background, not the preview background colour that draw
    // uses, and always reports the erase as done.
    painter.fillRect(rectangle, colourOf(owner_.pictureBackground()));
    return true;
}

} // namespace orvan::ui
