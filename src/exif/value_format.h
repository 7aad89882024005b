#pragma once

#include <cstdint>
#include <string>

namespace orvan::exif {

// The report text of one integer component of a tag (orientation, flash, metering mode, ...).
// rawMode puts the number itself in front.
std::string FormatIntegerValue(std::uint16_t tag, std::int32_t value, bool rawMode);

// The report text of one rational component of a tag (exposure time, F-number, distance, ...).
// rawMode puts numerator and denominator in front.
std::string FormatRationalValue(
    std::uint16_t tag, std::int32_t numerator, std::int32_t denominator, bool rawMode);

// F-number of an APEX aperture value: sqrt(2) (as a single-precision number) raised to apex.
double ApexAperture(double apex);

} // namespace orvan::exif
