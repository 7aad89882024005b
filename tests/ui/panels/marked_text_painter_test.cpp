/*
 * Checks how the marked text painter spaces and colours its lines on real Qt fonts. The line
 * height comes from the view font's measured sample text but is raised to fit each of the
 * painter's own fonts. Drawing into a white image then shows which colour lands in which line
 * band.
 */
#include "ui/panels/info/marked_text_painter.h"
#include "ui/support/widget_test.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace orvan::ui {
namespace {

using MarkedTextPainterTest = testing::WidgetTest;

QFont viewFont(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

TEST_F(MarkedTextPainterTest, LinesAreTheViewFontApartButNeverCloserThanAPageFont)
{
    // Each marked font's own height is a lower bound on the spacing, checked here at a six-pixel
    // view font.
    const MarkedTextPainter small(viewFont(6));
    for (const MarkedFont font : { MarkedFont::Text, MarkedFont::Bold, MarkedFont::Heading })
        EXPECT_GE(small.lineHeight(), QFontMetrics(small.font(font)).height()) << static_cast<int>(font);
    const QFont large = viewFont(40);
    EXPECT_EQ(MarkedTextPainter(large).lineHeight(),
        QFontMetrics(large).size(0, QStringLiteral("SQqGgYyPpJj")).height());
}

TEST_F(MarkedTextPainterTest, WritesEachLineInItsColourAndLeavesTheLastOut)
{
    const MarkedTextPainter marked(viewFont(6));
    const int line = marked.lineHeight();
    // Four bands of one line each; the third must stay blank because its text has no closing
    // newline.
    QImage image(200, 4 * line, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        marked.draw(painter, 0, 0, QStringLiteral("<h>Ägypten</h>\n<g>gegangen</g>\nverloren"));
    }
    const auto count = [&](int band, const QColor& colour) {
        int n = 0;
        for (int y = band * line; y < (band + 1) * line; ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    };
    EXPECT_GT(count(0, MarkedTextPainter::kHeadingColour), 10);
    EXPECT_GT(count(1, MarkedTextPainter::kGreyColour), 10);
    EXPECT_EQ(count(1, MarkedTextPainter::kHeadingColour), 0) << "the heading keeps to its line";
    EXPECT_EQ(count(2, Qt::white), image.width() * line) << "text after the last newline is not written";
}

} // namespace
} // namespace orvan::ui
