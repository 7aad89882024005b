#pragma once

#include <QString>

namespace orvan::ui {

// The EXIF report of the picture at `path` as the EXIF panel shows it: the report of the EXIF
// layer (with tag numbers and raw values when `rawMode`), or the notice that the picture has no
// EXIF block. Lines end in "\n".
QString exifReportText(const QString& path, bool rawMode);

} // namespace orvan::ui
