#include "ui/locale_date.h"

#include <QDate>
#include <QLocale>


namespace orvan::ui {

exif::DateFormatter localeLongDate()
{
    return [locale = QLocale()](const exif::DateTime& dateTime) {
        const QDate date(dateTime.year, dateTime.month, dateTime.day);
        if (!date.isValid())
            return exif::NumericDate(dateTime); // a camera may state the 31st of February
        const QLocale own = locale; // a copy of its own for each thread
        return own.toString(date, QLocale::LongFormat).toStdString();
    };
}

} // namespace orvan::ui
