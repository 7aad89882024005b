/*
 * Draws the label as three runs of text (prefix, underlined link, suffix) placed side by side by
 * their measured widths, and opens the link's address on a left click or Space. setText adds its
 * parsed parts to the ones already held, and the pointer's position only changes the link's colour
 * and the cursor. Positions are measured again from the fonts on every paint and move.
 */
#include "ui/controls/link_label.h"

#include "resources/artwork.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QUrl>

namespace orvan::ui {

namespace {
const QColor kLinkColour(0, 0, 238);
}

LinkLabel::LinkLabel(PanelControlHost& host, int command, QWidget* parent)
    : PanelControl(host, command, QString(), parent)
{
    setMouseTracking(true);
    // Starts both fonts from the widget's current font, so the link font exists before any text is
    // set.
    setTextFont(font());
}

void LinkLabel::setTextFont(const QFont& font)
{
    font_ = font;
    linkFont_ = font;
    linkFont_.setUnderline(true);
    setFont(font);
    update();
}

void LinkLabel::setText(const QString& text)
{
    const LinkText added = parseLinkText(text);
    // Each part is added to the one before, so two calls with "x<a href="u">y</a>" give prefix
    // "xx" and link "yy".
    parts_.prefix += added.prefix;
    parts_.address += added.address;
    parts_.link += added.link;
    parts_.suffix += added.suffix;
    setAccessibleName(parts_.prefix + parts_.link + parts_.suffix);
    setToolTip(parts_.address);
    update();
}

void LinkLabel::setAddress(const QString& address)
{
    parts_.address = address;
    // Only the tooltip follows; the accessible name comes from the visible parts and does not
    // change.
    setToolTip(address);
}

QSize LinkLabel::textSize() const
{
    const QFontMetrics metrics(font_);
    // Each run is measured in the font it is drawn in, so the width is the prefix and suffix in
    // the plain font plus the link in the underlined one.
    return { linkEnd() + metrics.horizontalAdvance(parts_.suffix), metrics.height() };
}

int LinkLabel::linkStart() const
{
    return QFontMetrics(font_).horizontalAdvance(parts_.prefix);
}

int LinkLabel::linkEnd() const
{
    return linkStart() + QFontMetrics(linkFont_).horizontalAdvance(parts_.link);
}

void LinkLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font_);
    // All three runs share the plain font's ascent as their baseline, so they line up although the
    // link uses another font.
    const int baseline = metrics.ascent();
    painter.setFont(font_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QPoint(0, baseline), parts_.prefix);
    painter.setFont(linkFont_);
    painter.setPen(hover_ ? palette().color(QPalette::Highlight) : kLinkColour);
    painter.drawText(QPoint(linkStart(), baseline), parts_.link);
    painter.setFont(font_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QPoint(linkEnd(), baseline), parts_.suffix);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    const int x = qRound(event->position().x());
    // Strictly inside the link: its two edges belong to the text around it.
    const bool overLink = linkStart() < x && x < linkEnd() && rect().contains(event->position().toPoint());
    setHover(overLink);
    if (overLink)
        setCursor(resources::cursor(kHandCursor));
    else
        unsetCursor();
}

void LinkLabel::leaveEvent(QEvent*)
{
    setHover(false);
    unsetCursor();
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        open();
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        open();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LinkLabel::setHover(bool hover)
{
    if (hover == hover_)
        return;
    hover_ = hover;
    // repaint rather than update, so the new link colour is drawn before the event returns.
    repaint();
}

void LinkLabel::open()
{
    setHover(false);
    // A text without a link has nothing to open; the desktop's failure to open one is not reported.
    if (!parts_.address.isEmpty())
        QDesktopServices::openUrl(QUrl(parts_.address));
}

} // namespace orvan::ui
