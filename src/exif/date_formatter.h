#pragma once

#include <compare>
#include <functional>
#include <string>

namespace orvan::exif {

// A local calendar time as the camera or the file system states it; no time zone attached.
struct DateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const DateTime&) const = default;
};

// Turns a date into the user's long date text ("Samstag, 12. Dezember 2026"). The application
// supplies one that follows the system locale; tests and the command line use a fixed one. The
// time of day is added by the EXIF code itself as hh:mm.
using DateFormatter = std::function<std::string(const DateTime&)>;

// The date as "dd.mm.yyyy": where no formatter is given, and for dates the calendar has no long
// form for (a 31st of February).
std::string NumericDate(const DateTime& dateTime);

// The display text of a date and time: the formatter's date and hh:mm, as in
// "12. Dezember 2026 um 17:05 Uhr". Shared by the date taken and the file date.
std::string FormatDisplayDate(const DateTime& dateTime, const DateFormatter& formatter);

} // namespace orvan::exif
