/*
 * Builds display text for dates: the date part comes from the caller's formatter, or from the
 * numeric dd.mm.yyyy form when none is given, and the time is hh:mm; both fill resource pattern
 * 32921.
 */
#include "exif/date_formatter.h"

#include "exif/text_format.h"
#include "resources/strings.h"

namespace orvan::exif {

std::string NumericDate(const DateTime& dateTime)
{
    return Format("%02d.%02d.%04d", dateTime.day, dateTime.month, dateTime.year);
}

std::string FormatDisplayDate(const DateTime& dateTime, const DateFormatter& formatter)
{
    // An empty std::function tests false, so no formatter falls back to the numeric date.
    const std::string date = formatter ? formatter(dateTime) : NumericDate(dateTime);
    const std::string time = Format("%02d:%02d", dateTime.hour, dateTime.minute);
    return FillPattern(resources::text(32921), { date, time });
}

} // namespace orvan::exif
