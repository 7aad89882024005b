#pragma once

#include <QString>

namespace orvan::operations {

// How moving a picture to the trash ended.
enum class TrashResult {
    Trashed,
    // The file is still there but no trash takes it (e.g. a file system without one); only a
    // permanent deletion, which the user must agree to, can remove it.
    Unavailable,
    // The file does not exist (any more).
    Missing,
};

// Deleting a picture: to the user's trash, or permanently when the user agreed to that.
class PictureTrash {
public:
    static TrashResult moveToTrash(const QString& picture);
    static bool deletePermanently(const QString& picture);
};

} // namespace orvan::operations
