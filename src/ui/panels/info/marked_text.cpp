/*
 * Scans the text once from left to right, holding the current style and the pen position. Tags
 * change the style, and each piece of text between tags and newlines becomes a run; its width,
 * measured in the run's font, advances x.
 */
#include "ui/panels/info/marked_text.h"

namespace orvan::ui {

std::vector<MarkedRun> layoutMarkedText(const QString& text, int lineHeight, const MarkedWidth& width)
{
    std::vector<MarkedRun> runs;
    MarkedFont font = MarkedFont::Text;
    MarkedColour colour = MarkedColour::Normal;
    int x = 0;
    int y = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) == QLatin1Char('<')) {
            // An unclosed '<' stops the layout; the runs found before it are kept.
            const qsizetype end = text.indexOf(QLatin1Char('>'), i + 1);
            if (end < 0)
                break;
            // Only the letter after '<' counts, so "<hello>" acts as a heading tag; for "<>" the
            // letter is '>', so the tag is skipped.
            switch (text.at(i + 1).unicode()) {
            case 'h':
                font = MarkedFont::Heading;
                colour = MarkedColour::Heading;
                break;
            case 'b':
                font = MarkedFont::Bold;
                colour = MarkedColour::Normal;
                break;
            case 'g':
                colour = MarkedColour::Grey;
                break;
            case '/':
                font = MarkedFont::Text;
                colour = MarkedColour::Normal;
                break;
            default:
                break;
            }
            i = end + 1;
            continue;
        }
        qsizetype stop = i;
        while (stop < text.size() && text.at(stop) != QLatin1Char('\n') && text.at(stop) != QLatin1Char('<'))
            ++stop;
        // Text with no newline or tag after it is dropped; "a\nb" gives the single run "a" at y 0.
        if (stop == text.size())
            break;
        const QString piece = text.mid(i, stop - i);
        // Empty pieces, from two tags in a row or from a blank line, make no run, but a newline
        // still moves y down.
        if (!piece.isEmpty())
            runs.push_back({ piece, font, colour, x, y });
        if (text.at(stop) == QLatin1Char('\n')) {
            y += lineHeight;
            x = 0;
            i = stop + 1;
        } else {
            x += piece.isEmpty() ? 0 : width(piece, font);
            // Stops on the '<' so that the next pass reads the tag.
            i = stop;
        }
    }
    return runs;
}

} // namespace orvan::ui
