#pragma once

#include "ui/panels/info/marked_text.h"

#include <QColor>
#include <QFont>

class QPainter;

namespace orvan::ui {

// Writes the information panel's page texts: the text font (Arial 14), bold and heading fonts
// (Arial 14 and 16, bold), headings in the highlight colour, grey runs in mid-grey, each run on
// white. Lines are as far apart as the view's own font is high, but never closer than the tallest
// page font, so that no run's white ground cuts off the line above.
class MarkedTextPainter {
public:
    static const QColor kHeadingColour;
    static const QColor kGreyColour;

    explicit MarkedTextPainter(const QFont& viewFont);

    int lineHeight() const { return lineHeight_; }
    QFont font(MarkedFont font) const;
    QColor colour(MarkedColour colour) const;
    void draw(QPainter& painter, int x, int y, const QString& text) const;

private:
    int lineHeight_ = 0;
};

} // namespace orvan::ui
