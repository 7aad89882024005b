/*
 * Maps TIFF and EXIF tag numbers to the German and English labels of the report, by a linear scan
 * over one fixed table. No tag number appears twice in the table, but some label texts do:
 * "Meßmethode" stands for 37383, 37399 and 41495, and "Bildbreite" for both 256 and 40962. So a
 * label alone does not tell which tag produced a line.
 */
#include "exif/exif_tag_labels.h"

namespace orvan::exif {

namespace {

// Searched in this order; the first row with the tag wins.
constexpr ExifTagLabel kExifTagLabels[] = {
    { 256, "Bildbreite", "Imagewidth" },
    { 257, "Bildhöhe", "Imagelength" },
    { 269, "Dokumentname", "Documentname" },
    { 270, "Bildbeschreibung", "Imagedescription" },
    { 271, "Hersteller", "Make" },
    { 272, "Modell", "Model" },
    { 274, "Ausrichtung", "Orientation" },
    { 282, "X-Auflösung", "X-Resolution" },
    { 283, "Y-Auflösung", "Y-Resolution" },
    { 296, "Einheit Auflösung", "Resolution unit" },
    { 305, "Software", "Software" },
    { 306, "Tag und Uhrzeit", "DateTime" },
    { 20481, "Einheit X-Auflösung", "Resolution X unit" },
    { 20482, "Einheit Y-Auflösung", "Resolution Y unit" },
    { 33432, "Copyright", "Copyright" },
    { 33434, "Belichtungszeit", "Exposure time" },
    { 33437, "F-Nummer der Linse", "F-Number of lens" },
    { 34850, "Aufnahme-Programm", "Exposure program" },
    { 34855, "ISO-Wert", "ISO speed ratings" },
    { 36864, "Exif-Version", "Exif version" },
    { 36867, "Datum des Originals", "Date/Time original" },
    { 36868, "Datum der Digitalisierung", "Date/Time digitized" },
    { 37122, "Kompression Bits/Pixel", "Compressed bits per pixel" },
    { 37377, "Verschlusszeit", "Shutterspeed" },
    { 37378, "Blende", "Aperture" },
    { 37379, "Helligkeit", "Brightness" },
    { 37380, "Aufnahme-Bias", "Exposure bias" },
    { 37381, "Max. Blendenöffnung", "Max Aperture" },
    { 37382, "Entfernung", "Subject distance" },
    { 37383, "Meßmethode", "Metering mode" },
    { 37384, "Lichtquelle", "Light source" },
    { 37385, "Blitz verwendet:", "Flash" },
    { 37386, "Fokus-Länge", "Focal length" },
    { 37387, "Blitzenergie", "Flash energy" },
    { 37389, "Rauschen", "Noise" },
    { 37390, "Aufnahmesensor X-Auflösung", "Focalplane X resolution" },
    { 37391, "Aufnahmesensor Y-Auflösung", "Focalplane Y resolution" },
    { 37392, "Punkte per cm", "Focalplane resolution unit" },
    { 37393, "Bildnummer", "Image number" },
    { 37394, "Sicherheitsklassifizierung", "Security classification" },
    { 37399, "Meßmethode", "Sensing method" },
    { 37500, "Hersteller-Anmerkung", "Maker note" },
    { 37510, "Benutzer-Anmerkung", "User comment" },
    { 40960, "FlashPix-Version", "FlashPix-Version" },
    { 40961, "Farbraum", "Colorspace" },
    { 40962, "Bildbreite", "Image width" },
    { 40963, "Bildhöhe", "Image length" },
    { 41486, "Aufnahmesensor X-Auflösung", "Focalplane X-Resolution" },
    { 41487, "Aufnahmesensor Y-Auflösung", "Focalplane Y-Resolution" },
    { 41488, "Punkte per cm", "Focalplane resolution unit" },
    { 41495, "Meßmethode", "Sensing method" },
};

} // namespace

// The language code is compared exactly, so "DE", "de-AT" or an empty code all get the English
// column. Example: tag 274 gives "Ausrichtung" for "de" and "Orientation" for "en". Tag 258 has no
// row and gives no value. The returned view points into the static table, so it stays valid for
// the whole program.
std::optional<std::string_view> FindTagLabel(std::uint16_t tag, std::string_view language)
{
    // A plain scan in table order; the table is short, and each lookup costs one pass at most.
    for (const ExifTagLabel& row : kExifTagLabels) {
        if (row.tag == tag)
            return language == "de" ? row.german : row.english;
    }
    return std::nullopt;
}

} // namespace orvan::exif
