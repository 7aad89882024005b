/*
 * Checks that layoutMarkedText turns tagged text into positioned runs, given a fixed line step and
 * a width function passed in by the caller. Each run keeps its text, font, colour and x,y. Within
 * a line, x advances by the widths of the runs before it, and y advances by the line step per
 * newline. Only text ended by a newline produces runs.
 */
#include "ui/panels/info/marked_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace orvan::ui {

// Lets gtest print a run readably when the expected and produced run lists differ.
void PrintTo(const MarkedRun& run, std::ostream* out)
{
    *out << '{' << '"' << run.text.toStdString() << "\" font " << static_cast<int>(run.font) << " colour "
         << static_cast<int>(run.colour) << " at " << run.x << ',' << run.y << '}';
}

namespace {

// The line step handed to the layout; the empty-line case expects its second written line at twice
// this.
constexpr int kLine = 20;

// Each font its own width per character, so a wrong font shows in the positions.
int fakeWidth(const QString& text, MarkedFont font)
{
    // Ten, twelve and fourteen pixels per character for text, bold and heading, so in
    // "<h>A<b>B</b>C</h>" the heading A puts B at 14 and the bold B puts C at 14 + 12 = 26.
    const int perCharacter = font == MarkedFont::Text ? 10 : font == MarkedFont::Bold ? 12 : 14;
    return static_cast<int>(text.size()) * perCharacter;
}

struct Case {
    const char* name;
    const char* text;
    // The expected runs in order; an empty list where nothing may be written.
    std::vector<MarkedRun> runs;
};

using F = MarkedFont;
using C = MarkedColour;

TEST(MarkedText, RunsStylesAndPositions)
{
    const Case cases[] = {
        { "bold key, blanks in the text font, grey description", "<b>Strg+A</b>    <g>Text</g>\n",
            { { "Strg+A", F::Bold, C::Normal, 0, 0 }, { "    ", F::Text, C::Normal, 72, 0 },
                { "Text", F::Text, C::Grey, 112, 0 } } },
        { "text without a newline is not written", "abc", {} },
        { "a newline writes it", "abc\n", { { "abc", F::Text, C::Normal, 0, 0 } } },
        { "an unknown tag is skipped", "<x>abc\n", { { "abc", F::Text, C::Normal, 0, 0 } } },
        { "styles do not nest", "<h>A<b>B</b>C</h>\n",
            { { "A", F::Heading, C::Heading, 0, 0 }, { "B", F::Bold, C::Normal, 14, 0 },
                { "C", F::Text, C::Normal, 26, 0 } } },
        { "grey keeps the font", "<b>x<g>y</g>\n",
            { { "x", F::Bold, C::Normal, 0, 0 }, { "y", F::Bold, C::Grey, 12, 0 } } },
        { "lines go down, empty ones too", "a\n\nb\n",
            { { "a", F::Text, C::Normal, 0, 0 }, { "b", F::Text, C::Normal, 0, 2 * kLine } } },
        { "a newline starts again at the left", "ab<b>c\nd\n",
            { { "ab", F::Text, C::Normal, 0, 0 }, { "c", F::Bold, C::Normal, 20, 0 },
                { "d", F::Bold, C::Normal, 0, kLine } } },
        { "the text after the last newline is left out", "a\nbc", { { "a", F::Text, C::Normal, 0, 0 } } },
        { "a cut-off tag ends the text", "a\nb<h\nc\n",
            { { "a", F::Text, C::Normal, 0, 0 }, { "b", F::Text, C::Normal, 0, kLine } } },
        { "a lone < at the end", "a\nb<",
            { { "a", F::Text, C::Normal, 0, 0 }, { "b", F::Text, C::Normal, 0, kLine } } },
        { "umlauts are text", "<h>Bildübertragung:</h>\n",
            { { "Bildübertragung:", F::Heading, C::Heading, 0, 0 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layoutMarkedText(QString::fromUtf8(c.text), kLine, fakeWidth), c.runs);
    }
}

} // namespace
} // namespace orvan::ui
