/*
 * Checks the two German display texts built from a PictureInfo: the overlay pair and the tooltip.
 * Each case starts from the same base picture, changes a few exposure or size fields, and compares
 * the whole text, so spacing, padding and line order are all part of what is tested.
 */
#include "exif/info_texts.h"

#include <gtest/gtest.h>

namespace orvan::exif {
namespace {

// Base picture with a date, 1600x1200 pixels and 524288 bytes. Only the file name part of the path
// appears in the texts.
PictureInfo Exposed()
{
    PictureInfo info;
    info.filePath = "/home/anna/Bilder/urlaub/dscn0042.jpg";
    info.dateText = "3. Februar 2001 um 04:05 Uhr";
    info.pixelWidth = 1600;
    info.pixelHeight = 1200;
    info.fileSize = 524288;
    return info;
}

TEST(OverlayText, FormsWithAndWithoutExposure)
{
    struct Case {
        const char* name;
        std::function<void(PictureInfo&)> change;
        std::string second;
    };
    // The labelled form the second text takes once any exposure value is set.
    const std::string date = "Erstellt am:      3. Februar 2001 um 04:05 Uhr\nBildname:         dscn0042.jpg";
    const std::vector<Case> cases = {
        { "no exposure", [](PictureInfo&) {}, "3. Februar 2001 um 04:05 Uhr\nBildname: dscn0042.jpg" },
        { "shutter, aperture, distance",
            [](PictureInfo& i) {
                // An aperture of 2.83 is expected as F2.8, and a distance of 1.5 as 1.50 m.
                i.shutterDenominator = 125;
                i.aperture = 2.83;
                i.subjectDistance = 1.5;
            },
            date + "\nVerschlußzeit:  1/125 s\nBlende:             F2.8\nEntfernung:      1.50 m" },
        { "exposure time and F-number stand in",
            [](PictureInfo& i) {
                // With no shutter denominator and no aperture set, 0.004 s is expected as 1/250 s,
                // and the F-number shows in place of the aperture.
                i.exposureTime = 0.004;
                i.fNumber = 5.6;
            },
            date + "\nVerschlußzeit:  1/250 s\nBlende:             F5.6" },
        { "negative distance is infinity", [](PictureInfo& i) { i.subjectDistance = -1; },
            date + "\nEntfernung:      unendlich" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureInfo info = Exposed();
        c.change(info);
        const OverlayTexts texts = BuildOverlayText(info);
        // In every case the first text is the date text, unchanged.
        EXPECT_EQ(texts.first, info.dateText);
        EXPECT_EQ(texts.second, c.second);
    }
}

TEST(TooltipText, NameSettingsAndSize)
{
    struct Case {
        const char* name;
        std::function<void(PictureInfo&)> change;
        std::string text;
    };
    // 524288 bytes are shown as 512 KB, which is 524288 / 1024.
    const std::string size = "Bildgröße:    1600x1200 Bildpunkte\nDateigröße: 512 KB (524288 Bytes)\n"
                             "Erstellt am:  3. Februar 2001 um 04:05 Uhr";
    const std::string name = "Bildname:     dscn0042.jpg\n\n";
    const std::vector<Case> cases = {
        { "no settings", [](PictureInfo&) {}, name + size },
        { "all settings",
            [](PictureInfo& i) {
                // fNumber 4 is expected as F4.0, and the three settings are joined by " , ".
                i.shutterDenominator = 60;
                i.fNumber = 4;
                i.subjectDistance = 2;
            },
            name + "Einstellung:  1/60 s , F4.0 , Entfernung: 2.00 m\n" + size },
        { "distance without aperture has no separator",
            [](PictureInfo& i) {
                // With no aperture between them, the shutter and distance parts run together with
                // no separator.
                i.shutterDenominator = 60;
                i.subjectDistance = -1;
            },
            name + "Einstellung:  1/60 sEntfernung: unendlich\n" + size },
        { "small file counts as 1 KB", [](PictureInfo& i) { i.fileSize = 500; },
            name
                + "Bildgröße:    1600x1200 Bildpunkte\nDateigröße: 1 KB (500 Bytes)\n"
                  "Erstellt am:  3. Februar 2001 um 04:05 Uhr" },
        { "unknown size shows the name alone", [](PictureInfo& i) { i.pixelHeight = 0; },
            "Bildname:     dscn0042.jpg" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureInfo info = Exposed();
        c.change(info);
        EXPECT_EQ(BuildTooltipText(info), c.text);
    }
}

} // namespace
} // namespace orvan::exif
