/*
 * Turns single EXIF component numbers into report text. The two public formatters dispatch on the
 * tag: integers go through IntegerText, which looks values up in the NumberedText tables of
 * resource texts or adds a unit, and rationals go through RationalText, which prints the quotient
 * in the form its tag needs. Raw mode puts the stored numbers in front of that text.
 */
#include "exif/value_format.h"

#include "exif/text_format.h"
#include "resources/strings.h"

#include <cmath>
#include <span>

namespace orvan::exif {

namespace {

// One value of a numbered setting and the resource text shown for it.
struct NumberedText {
    std::int32_t value;
    int textId;
};

constexpr NumberedText kOrientation[] = {
    { 1, 33039 },
    { 2, 33040 },
    { 3, 33041 },
    { 4, 33042 },
    { 5, 33043 },
    { 6, 33044 },
    { 7, 33045 },
    { 8, 33046 },
};
constexpr NumberedText kExposureProgram[] = {
    { 1, 33049 },
    { 2, 33050 },
    { 3, 33051 },
    { 4, 33052 },
    { 5, 33053 },
    { 6, 33054 },
    { 7, 33055 },
    { 8, 33056 },
};
constexpr NumberedText kMeteringMode[] = {
    { 1, 33057 },
    { 2, 33058 },
    { 3, 33059 },
    { 4, 33060 },
    { 5, 33061 },
    { 6, 33062 },
};
constexpr NumberedText kLightSource[] = {
    { 0, 33063 },
    { 1, 33064 },
    { 2, 33065 },
    { 3, 33066 },
    { 17, 33067 },
    { 18, 33068 },
    { 19, 33069 },
    { 20, 33070 },
    { 21, 33071 },
    { 22, 33072 },
    { 255, 33073 },
};
constexpr NumberedText kSensingMethod[] = {
    { 2, 33078 },
    { 3, 33079 },
    { 4, 33080 },
    { 5, 33081 },
    { 7, 33083 },
    { 8, 33084 },
};

// A linear search through the table. A value missing from it, such as 9 in kOrientation, is
// printed as its number.
std::string Lookup(std::span<const NumberedText> table, std::int32_t value)
{
    for (const NumberedText& row : table) {
        if (row.value == value)
            return std::string(resources::text(row.textId));
    }
    return Format("%d", value);
}

std::string FlashText(std::int32_t value)
{
    // Bit 0 picks one of two base texts. Bits 1 and 2 equal to 4 or 6 each add one more text;
    // other values of those bits add nothing.
    std::string text(resources::text((value & 1) != 0 ? 33075 : 33074));
    if ((value & 6) == 4)
        text += resources::text(33076);
    else if ((value & 6) == 6)
        text += resources::text(33077);
    return text;
}

std::string IntegerText(std::uint16_t tag, std::int32_t value)
{
    switch (tag) {
    case 274:
        return Lookup(kOrientation, value);
    case 296:
    case 41488:
        // These tags share one mapping: 2 gives "DPI", 3 a resource text, anything else the bare
        // number.
        if (value == 2)
            return "DPI";
        return value == 3 ? std::string(resources::text(33047)) : Format("%d", value);
    case 34850:
        return Lookup(kExposureProgram, value);
    case 37383:
        return Lookup(kMeteringMode, value);
    case 37384:
        return Lookup(kLightSource, value);
    case 37385:
        return FlashText(value);
    case 40961:
        if (value == 1)
            return "sRGB";
        return value == 65535 ? std::string(resources::text(33085)) : Format("%d", value);
    case 40962:
    case 40963:
        return Format("%d px", value);
    case 41495:
        return Lookup(kSensingMethod, value);
    default:
        return Format("%d", value);
    }
}

// Called with a denominator that is not 0. The numbers are wide so that no quotient overflows.
std::string RationalText(std::uint16_t tag, std::int64_t n, std::int64_t d)
{
    const double quotient = static_cast<double>(n) / static_cast<double>(d);
    switch (tag) {
    case 282:
    case 283:
    case 37390:
    case 37391:
    case 41486:
    case 41487:
        // Integer division, truncated toward zero: 72/1 gives "72" and 300/7 gives "42".
        return Format("%lld", static_cast<long long>(n / d));
    case 33434:
        // Multiplied before dividing, so 1/250 gives "4.0 ms".
        return Format("%.1f ms", static_cast<double>(n) * 1000.0 / static_cast<double>(d));
    case 33437:
        // The range test uses the truncated quotient, so 28/10 passes and prints "F2.8". Negative
        // or large values get a resource text instead.
        if (n / d >= 0 && n / d <= 50)
            return Format("F%.1f", quotient);
        return std::string(resources::text(33086));
    case 37377:
        // The quotient is the power of two: 7/1 gives "1/128 s". Results outside the 32-bit range
        // print as 1/0 s through WholePart.
        return Format("1/%d s", WholePart(std::pow(2.0, quotient)));
    case 37378:
    case 37381:
        // Example: 4/1 gives sqrt(2) to the 4th, about 4.0, shown as "F4.0".
        return Format("F%.1f", ApexAperture(quotient));
    case 37379:
    case 37380:
        return Format("%.1f EV", quotient);
    case 37382:
        // Zero and negative distances get a resource text in place of metres.
        return quotient > 0 ? Format("%.2f m", quotient) : std::string(resources::text(32939));
    case 37386:
        return Format("%.1f mm", quotient);
    default:
        return Format("%lld/%lld", static_cast<long long>(n), static_cast<long long>(d));
    }
}

} // namespace

std::string FormatIntegerValue(std::uint16_t tag, std::int32_t value, bool rawMode)
{
    const std::string text = IntegerText(tag, value);
    return rawMode ? Format("[%d] ", value) + text : text;
}

std::string FormatRationalValue(
    std::uint16_t tag, std::int32_t numerator, std::int32_t denominator, bool rawMode)
{
    // A zero denominator prints as "n/0", without the raw prefix and without reaching
    // RationalText.
    if (denominator == 0)
        return Format("%d/0", numerator);
    const std::string text = RationalText(tag, numerator, denominator);
    return rawMode ? Format("[%d %d] ", numerator, denominator) + text : text;
}

double ApexAperture(double apex)
{
    return std::pow(1.41421353816986083984375, apex);
}

} // namespace orvan::exif
