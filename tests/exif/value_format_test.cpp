/*
 * Checks by table that the Exif value formatters turn integer and rational tag values into German
 * display text. Each case gives a tag, the number or fraction, whether the raw form is wanted and
 * the exact expected string. The raw form puts the source numbers in brackets in front of the
 * usual text.
 */
#include "exif/value_format.h"

#include <gtest/gtest.h>

#include <string>

namespace orvan::exif {
namespace {

// Values without a name fall back to their decimal form, both for known tags (274 with 9, 37384
// with 4) and for the unknown tag 999, where -5 keeps its sign.
TEST(FormatIntegerValue, NamedValuesAndFallbacks)
{
    struct Case {
        std::uint16_t tag;
        std::int32_t value;
        bool raw;
        std::string text;
    };
    const Case cases[] = {
        { 274, 6, false, "1. Zeile ist auf der rechten Seite, 1. Spalte ist oben" },
        { 274, 9, false, "9" },
        { 296, 2, false, "DPI" },
        { 41488, 3, false, "Punkte per cm" },
        { 296, 1, false, "1" },
        { 34850, 2, false, "Normales Programm" },
        { 37383, 5, false, "Muster" },
        { 37384, 0, false, "Automatisch" },
        { 37384, 255, false, "Andere" },
        { 37384, 4, false, "4" },
        { 37385, 0x19, false, "Ja" },
        { 37385, 0x0F, false, "Ja (Meßlichtstrahl empfangen)" },
        { 37385, 0x05, false, "Ja (Meßlichtstrahl nicht empfangen)" },
        { 37385, 0x10, false, "Nein" },
        { 37385, 0x06, false, "Nein (Meßlichtstrahl empfangen)" },
        { 40961, 1, false, "sRGB" },
        { 40961, 65535, false, "Unkalibriert" },
        { 40962, 1600, false, "1600 px" },
        { 41495, 2, false, "Ein-Chip-Farbsensor" },
        { 41495, 6, false, "6" },
        { 999, -5, false, "-5" },
        { 37385, 1, true, "[1] Ja" },
        { 999, 7, true, "[7] 7" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " " << c.value << (c.raw ? " raw" : ""));
        EXPECT_EQ(FormatIntegerValue(c.tag, c.value, c.raw), c.text);
    }
}

// Worked cases: 1/125 gives 8.0 ms and 10/4 gives 2500.0 ms. For 37377, 7/1 gives 1/128 s, but
// 6965784/1000000 expects 1/124 s even though 2 to that power is just below 125, so the result is
// cut, not rounded. 7/2 for 41486 shows as 3.
TEST(FormatRationalValue, UnitsLimitsAndRawForm)
{
    struct Case {
        std::uint16_t tag;
        std::int32_t n;
        std::int32_t d;
        bool raw;
        std::string text;
    };
    const Case cases[] = {
        { 282, 300, 1, false, "300" },
        { 41486, 7, 2, false, "3" },
        { 33434, 1, 125, false, "8.0 ms" },
        { 33434, 10, 4, false, "2500.0 ms" },
        { 33437, 28, 10, false, "F2.8" },
        { 33437, 560, 10, false, "-Ungültiger Wert-" },
        { 33437, 509, 10, false, "F50.9" },
        { 33437, -28, 10, false, "-Ungültiger Wert-" },
        { 37377, 6965784, 1000000, false, "1/124 s" },
        { 37377, 7, 1, false, "1/128 s" },
        { 37378, 30, 10, false, "F2.8" },
        { 37381, 0, 1, false, "F1.0" },
        { 37379, -15, 10, false, "-1.5 EV" },
        { 37380, 0, 3, false, "0.0 EV" },
        { 37382, 150, 100, false, "1.50 m" },
        { 37382, -1, 1, false, "unendlich" },
        { 37382, 0, 1, false, "unendlich" },
        { 37386, 71, 10, false, "7.1 mm" },
        { 999, 3, 7, false, "3/7" },
        { 37382, 5, 0, false, "5/0" },
        { 37382, 5, 0, true, "5/0" },
        { 33434, 1, 125, true, "[1 125] 8.0 ms" },
        // The most negative numerator divided by -1 must not overflow.
        { 282, -2147483647 - 1, -1, false, "2147483648" },
    };
    // For 33437, 50.9 still prints while 56.0 and any negative value give the invalid-value text.
    // A zero denominator prints the bare fraction even in raw form, and 37382 with 0 or -1 reads
    // as infinite.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " " << c.n << "/" << c.d << (c.raw ? " raw" : ""));
        EXPECT_EQ(FormatRationalValue(c.tag, c.n, c.d, c.raw), c.text);
    }
}

} // namespace
} // namespace orvan::exif
