#pragma once

#include "exif/date_formatter.h"

namespace orvan::ui {

// The user's long date for the texts of the pictures ("Samstag, 12. Dezember 2026" in a German
// locale), from the locale in effect when it is made; German where no language is configured.
// Safe to call from the threads that decode pictures ahead.
exif::DateFormatter localeLongDate();

} // namespace orvan::ui
