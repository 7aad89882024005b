#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace orvan::ui {

// The fonts and colours a page text switches between with its tags.
enum class MarkedFont { Text, Bold, Heading };
enum class MarkedColour { Normal, Heading, Grey };

// One piece of a page text written in one style, its top left corner relative to the text's.
struct MarkedRun {
    QString text;
    MarkedFont font = MarkedFont::Text;
    MarkedColour colour = MarkedColour::Normal;
    int x = 0;
    int y = 0;
    bool operator==(const MarkedRun&) const = default;
};

// Width of a text in one of the fonts.
using MarkedWidth = std::function<int(const QString& text, MarkedFont font)>;

// Lays out a page text of the information panel. "<h>" gives heading font and colour, "<b>" the
// bold font in the normal colour, "<g>" the grey colour in the font at hand, and any "</...>" goes
// back to the normal style (styles do not nest); other tags are skipped. A newline starts a line
// `lineHeight` further down. A run is written only when a newline or a tag follows it, so text
// after the last newline is left out; a tag cut off by the end of the text ends the layout.
std::vector<MarkedRun> layoutMarkedText(const QString& text, int lineHeight, const MarkedWidth& width);

} // namespace orvan::ui
