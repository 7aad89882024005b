#pragma once

#include <QString>

namespace orvan::operations {

// A name the user typed for a picture or a folder is taken only when it names a visible entry of
// the folder itself: a "/" or the names "." and ".." would move the picture somewhere else or name
// the folder itself, and a leading "." would hide it (hidden entries are left out of the tree and
// the picture lists), so that the picture seemed lost.
bool isPlainName(const QString& name);

} // namespace orvan::operations
