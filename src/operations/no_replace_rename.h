#pragma once

#include <QString>

namespace orvan::operations {

// How a rename that must not replace an existing file ended.
enum class RenameOutcome {
    Done,
    // The target exists (or is the source itself).
    TargetExists,
    // Source and target lie on different file systems; only a copy can move the file.
    OtherFileSystem,
    Failed,
};

// Renames `from` to `to` only when `to` does not exist, in one step where the file system
// allows it. Plain rename() replaces an existing target silently, which would destroy a picture.
RenameOutcome renameWithoutReplacing(const QString& from, const QString& to);

} // namespace orvan::operations
