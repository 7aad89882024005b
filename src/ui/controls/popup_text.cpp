/*
 * Implements the delayed one-line popup. showAfter() starts a single-shot timer whose timeout
 * shows and repaints the window, and cancel() stops that timer and hides the window. setText()
 * resizes the window to the text plus margins.
 */
#include "ui/controls/popup_text.h"

#include <QApplication>
#include <QPainter>

namespace orvan::ui {

CPopupText::CPopupText(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFont(QApplication::font("QStatusBar"));
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        show();
        repaint();
    });
}

void CPopupText::setText(const QString& text)
{
    text_ = text;
    const QFontMetrics metrics(font());
    // Example: a text 100 pixels wide with a 16-pixel line height gives a 108 × 24 window.
    const QSize size(metrics.horizontalAdvance(text) + 2 * kMarginX, metrics.height() + 2 * kMarginY);
    QRect area = geometry();
    // Moving the left edge first keeps the old right edge; setSize then keeps that new top-left
    // and changes only width and height.
    if (rightAligned_)
        area.setLeft(area.right() + 1 - size.width());
    area.setSize(size);
    setGeometry(area);
    update();
}

void CPopupText::showAfter(int milliseconds)
{
    timer_.start(milliseconds);
}

void CPopupText::cancel()
{
    timer_.stop();
    hide();
}

void CPopupText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::ToolTipBase));
    painter.setPen(colours.color(QPalette::ToolTipText));
    // The frame is drawn one pixel in from the right and bottom, so it lies inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
}

} // namespace orvan::ui
