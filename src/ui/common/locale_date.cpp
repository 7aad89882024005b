#include "ui/common/locale_date.h"

#include <QDate>
#include <QLocale>

namespace orvan::ui {

namespace {

// A machine without a configured language (the "C" locale) gets the program's own, German: its
// texts around the date ("… um 17:05 Uhr") are German too.
QLocale userLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::German, QLocale::Germany) : locale;
}

} // namespace

exif::DateFormatter localeLongDate()
{
    return [locale = userLocale()](const exif::DateTime& dateTime) {
        const QDate date(dateTime.year, dateTime.month, dateTime.day);
        if (!date.isValid())
            return exif::NumericDate(dateTime); // a camera may state the 31st of February
        const QLocale own = locale; // a copy of its own for each thread
        return own.toString(date, QLocale::LongFormat).toStdString();
    };
}

} // namespace orvan::ui
