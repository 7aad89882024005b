/*
 * Tests the EXIF report page of the main window with JPEGs whose EXIF block is built in the test:
 * a TIFF structure holding Make, Model and a maker note IFD goes behind an "Exif\0\0" header into
 * an APP1 marker. The fixture writes such pictures into the folder before openFolder() reads it.
 * It finds the report as the visible text edit named "exifReport". The tests walk through F10,
 * Ctrl+F10, Space, Esc and the page layout, checking the view mode in the frame state and the
 * report's text.
 */
#include "exif/tiff_builder.h"
#include "picture/jpeg_fixture.h"
#include "ui/common/frame_state.h"
#include "ui/support/main_window_fixture.h"

#include <QPlainTextEdit>

#include <functional>

namespace {

using orvan::exif::test::TiffBuilder;
using orvan::ui::testing::MainWindowTest;

// A line of a maker note's decoded fields.
QString noteLine(const QString& label, const QString& value)
{
    // Two spaces of indent, then the label padded with spaces to 32 characters, then the value:
    // "Quality" becomes "  Quality" plus 23 spaces, then "FINE  \n". leftJustified does not cut
    // longer labels.
    return (QStringLiteral("  ") + label).leftJustified(32) + value + QLatin1Char('\n');
}

// Pictures whose EXIF block carries a camera's maker note, built byte by byte.
class ExifWindow : public MainWindowTest {
protected:
    // A picture of the folder with an EXIF block made of Make, Model and a maker note laid out as
    // an IFD that fill() writes.
    QString addCameraPicture(const QString& name, const std::string& make, const std::string& model,
        const std::function<void(TiffBuilder&, int)>& fill)
    {
        TiffBuilder tiff(true);
        // IFD 0 is the root; these two new IFDs take the next indices, which the pointer and
        // maker-note entries below refer to.
        const int exif = tiff.NewIfd();
        const int note = tiff.NewIfd();
        // Tag 34665 links the root to the EXIF IFD, and tag 37500 in that IFD holds the note IFD.
        tiff.Ascii(0, 271, make).Ascii(0, 272, model).Pointer(0, 34665, exif).MakerNote(exif, 37500, note);
        // fill() must run before Build(), because the block is serialised only there.
        fill(tiff, note);
        std::vector<std::uint8_t> payload { 'E', 'x', 'i', 'f', 0, 0 };
        const std::vector<std::uint8_t> block = tiff.Build();
        payload.insert(payload.end(), block.begin(), block.end());
        orvan::picture::test::FixtureShape shape;
        // 0xE1 is the JPEG APP1 marker, the segment where readers look for the "Exif" header.
        shape.markers.push_back({ 0xE1, payload });
        const QString path = folder.path() + QLatin1Char('/') + name;
        orvan::picture::test::writeBytes(path.toStdString(), orvan::picture::test::makeJpeg(shape));
        return path;
    }

    QPlainTextEdit* report()
    {
        const auto found = view().findChildren<QPlainTextEdit*>(QStringLiteral("exifReport"));
        for (QPlainTextEdit* edit : found) {
            // Only a visible edit counts, so a report left hidden after leaving the page yields
            // nullptr.
            if (edit->isVisible())
                return edit;
        }
        return nullptr;
    }
    // The placeholder keeps assertion messages printable when no report is visible.
    QString reportText() { return report() ? report()->toPlainText() : QStringLiteral("<no report>"); }
};

TEST_F(ExifWindow, F10ShowsTheMakerNoteAndSpaceStepsToTheNextReport)
{
    // The names start with a_, b_ and c_; the test expects the pictures at indices 0, 1 and 2 in
    // that order.
    addCameraPicture(QStringLiteral("a_e990.jpg"), "NIKON", "E990",
        [](TiffBuilder& tiff, int note) { tiff.Ascii(note, 4, "FINE ").Shorts(note, 2, { 7 }); });
    addCameraPicture(QStringLiteral("b_e950.jpg"), "NIKON", "E950", [](TiffBuilder& tiff, int note) {
        tiff.Prefix(note, { 'N', 'i', 'k', 'o', 'n', 0, 1, 0 });
        tiff.Shorts(note, 4, { 2 });
    });
    // Added without an EXIF block, so its report shows the notice instead of fields.
    folder.add(QStringLiteral("c_plain.jpg"), 120, 80, Qt::yellow);
    openFolder();

    key(view(), Qt::Key_F10);
    ASSERT_EQ(frame.state().viewMode, orvan::ui::kModeExif);
    ASSERT_NE(report(), nullptr);
    EXPECT_TRUE(report()->isReadOnly());
    EXPECT_FALSE(report()->accessibleName().isEmpty());
    EXPECT_TRUE(reportText().startsWith(QStringLiteral("Diese Informationen speicherte Ihre Kamera\n")))
        << reportText().toStdString();
    EXPECT_TRUE(reportText().contains(QStringLiteral("Hersteller-Anmerkung       : NIKON E990\n")));
    EXPECT_TRUE(reportText().contains(noteLine(QStringLiteral("Quality"), QStringLiteral("FINE  "))));
    EXPECT_TRUE(reportText().contains(noteLine(QStringLiteral("ISO Setting"), QStringLiteral("ISO 7"))));
    EXPECT_FALSE(reportText().contains(QLatin1Char('\r')));

    key(view(), Qt::Key_Space);
    EXPECT_EQ(index(), 1);
    EXPECT_TRUE(reportText().contains(noteLine(QStringLiteral("Color Mode"), QStringLiteral("Monochrome"))))
        << reportText().toStdString();
    // The report is rebuilt for the new picture rather than appended to.
    EXPECT_FALSE(reportText().contains(QStringLiteral("E990")));

    // Space in the focused report steps too, instead of scrolling it.
    report()->setFocus();
    // Sent to the report widget itself, so the step cannot come from the view's own key handling.
    key(*report(), Qt::Key_Space);
    EXPECT_EQ(index(), 2);
    EXPECT_EQ(
        reportText(), QStringLiteral("Das Bild \"c_plain.jpg\"\nhat keinen Exif-Informationsabschnitt."));

    key(*report(), Qt::Key_Escape);
    EXPECT_EQ(frame.state().viewMode, orvan::ui::kModeDisplay);
    EXPECT_FALSE(frame.state().exifShown);
    EXPECT_EQ(report(), nullptr);
    // Leaving keeps the picture reached inside the report as the shown one.
    EXPECT_TRUE(shown().endsWith(QStringLiteral("/c_plain.jpg")));
}

TEST_F(ExifWindow, CtrlWhileOpeningShowsTagNumbersAndRawValues)
{
    addCameraPicture(QStringLiteral("a_e990.jpg"), "NIKON", "E990",
        [](TiffBuilder& tiff, int note) { tiff.Shorts(note, 2, { 7 }); });
    openFolder();

    key(view(), Qt::Key_F10, Qt::ControlModifier);
    ASSERT_EQ(frame.state().viewMode, orvan::ui::kModeExif);
    // 0x010f is 271, the Make tag written by addCameraPicture; in this raw form the maker note
    // shows its length instead of decoded fields.
    EXPECT_TRUE(reportText().contains(QStringLiteral("[0x010f]   Hersteller"))) << reportText().toStdString();
    EXPECT_TRUE(reportText().contains(QStringLiteral("[0x927c]   Hersteller-Anmerkung       : [len=")));

    key(view(), Qt::Key_Escape);
    key(view(), Qt::Key_F10);
    // The raw form applies only to an opening made with Ctrl held.
    EXPECT_FALSE(reportText().contains(QStringLiteral("[0x010f]")));
    EXPECT_TRUE(reportText().contains(noteLine(QStringLiteral("ISO Setting"), QStringLiteral("ISO 7"))));
}

TEST_F(ExifWindow, TitleAndFolderLineStandAboveTheReport)
{
    folder.add(QStringLiteral("ohne.jpg"), 120, 80, Qt::yellow);
    openFolder();
    key(view(), Qt::Key_F10);
    ASSERT_NE(report(), nullptr);
    const QImage shot = view().grab().toImage();
    int inked = 0;
    // Counts non-white pixels in the band from y 10 down to the report's top, between x 10 and
    // 299.
    for (int y = 10; y < report()->y(); ++y) {
        for (int x = 10; x < 300; ++x)
            inked += shot.pixel(x, y) != qRgb(255, 255, 255);
    }
    EXPECT_GT(inked, 100) << "name and folder are written above the report";
    EXPECT_EQ(report()->x(), 10);
    // The report ends 11 pixels inside the right inset and 1 pixel inside the bottom inset.
    EXPECT_EQ(report()->geometry().right() + 1, view().width() - frame.state().insets.right - 11);
    EXPECT_EQ(report()->geometry().bottom() + 1, view().height() - frame.state().insets.bottom - 1);
}

} // namespace
