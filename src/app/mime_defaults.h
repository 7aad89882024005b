#pragma once

#include <QString>

namespace orvan::app {

// The user's choice of default programs per file type (the "mimeapps.list" of the user's config
// folder).
class MimeDefaults {
public:
    static QString listPath();
    // Makes `desktopFile` the default for `mimeType` in the [Default Applications] group; every
    // other line of the file is kept as it was.
    static bool setDefault(const QString& listPath, const QString& mimeType, const QString& desktopFile);
    // The default named for `mimeType`; empty when none.
    static QString defaultFor(const QString& listPath, const QString& mimeType);
};

} // namespace orvan::app
