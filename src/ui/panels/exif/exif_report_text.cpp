#include "ui/panels/exif/exif_report_text.h"

#include "exif/exif_reader.h"
#include "ui/common/locale_date.h"
#include "ui/common/ui_text.h"

#include <QFileInfo>

namespace orvan::ui {

namespace {
constexpr int kNoExifText = 32806;
}

QString exifReportText(const QString& path, bool rawMode)
{
    exif::ExifReader reader(path.toStdString(), localeLongDate());
    // A block whose walk fails has no report to show either: it gets the same notice.
    QString text = reader.BuildReport(rawMode) ? QString::fromStdString(reader.GetReport())
                                               : uiText(kNoExifText, { QFileInfo(path).fileName() });
    // The report ends its lines in CR LF; the text control wants bare line feeds.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

} // namespace orvan::ui
