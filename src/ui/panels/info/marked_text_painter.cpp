/*
 * Turns the layout into drawing: it maps each MarkedFont and MarkedColour to a QFont and a QColor,
 * gives layoutMarkedText widths measured in those same fonts, and writes each run at its offset.
 * The line height is fixed once, in the constructor.
 */
#include "ui/panels/info/marked_text_painter.h"

#include "ui/common/colour_ref.h"
#include "ui/common/ui_text.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace orvan::ui {

namespace {
constexpr int kPageFace = 32810;
}

const QColor MarkedTextPainter::kHeadingColour = colourOf(0xFF8000);
const QColor MarkedTextPainter::kGreyColour = colourOf(0x808080);

MarkedTextPainter::MarkedTextPainter(const QFont& viewFont)
    : lineHeight_(QFontMetrics(viewFont).size(0, QStringLiteral("SQqGgYyPpJj")).height())
{
    // Raised to the tallest of the three page fonts.
    for (const MarkedFont each : { MarkedFont::Text, MarkedFont::Bold, MarkedFont::Heading })
        lineHeight_ = std::max(lineHeight_, QFontMetrics(font(each)).height());
}

QFont MarkedTextPainter::font(MarkedFont font) const
{
    QFont made(textOf(kPageFace));
    made.setStyleHint(QFont::SansSerif);
    // Heading is 16 pixels and the other two are 14; only Text has normal weight.
    made.setPixelSize(font == MarkedFont::Heading ? 16 : 14);
    made.setWeight(font == MarkedFont::Text ? QFont::Normal : QFont::Bold);
    return made;
}

QColor MarkedTextPainter::colour(MarkedColour colour) const
{
    switch (colour) {
    case MarkedColour::Heading:
        return kHeadingColour;
    case MarkedColour::Grey:
        return kGreyColour;
    case MarkedColour::Normal:
        break;
    }
    // Normal is written in black.
    return Qt::black;
}

void MarkedTextPainter::draw(QPainter& painter, int x, int y, const QString& text) const
{
    const std::vector<MarkedRun> runs
        = layoutMarkedText(text, lineHeight_, [this](const QString& piece, MarkedFont each) {
              return QFontMetrics(font(each)).horizontalAdvance(piece);
          });
    painter.save();
    // Opaque mode fills each run's box with white, so writing a page over itself replaces the old
    // pixels.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    for (const MarkedRun& run : runs) {
        const QFont runFont = font(run.font);
        painter.setFont(runFont);
        painter.setPen(colour(run.colour));
        // A run's y is its top; adding the font's ascent gives the baseline that drawText expects.
        painter.drawText(QPoint(x + run.x, y + run.y + QFontMetrics(runFont).ascent()), run.text);
    }
    // The opaque background would otherwise stay on the shared painter.
    painter.restore();
}

} // namespace orvan::ui
