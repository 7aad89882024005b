#pragma once

#include <QString>

namespace orvan::operations {

// A name the user typed for a picture or a folder is taken only when it names an entry of the
// folder itself: a "/" or the names "." and ".." would move the picture somewhere else or name
// the folder itself.
bool isPlainName(const QString& name);

} // namespace orvan::operations
