#pragma once

#include <QString>

#include <optional>

namespace orvan::operations {

// Renaming one picture inside its folder (the rename panel). A new name never replaces another
// file and never moves the picture into another folder.
class PictureRename {
public:
    // The file name a typed name stands for: empty means the current name; a name that ends
    // neither in ".jpg" nor in ".jpeg" (in any case) gets ".jpg" appended.
    static QString fileNameFor(const QString& typed, const QString& currentName);

    // Renames `picture` to the name `typed` stands for. Gives the picture's new path (its old one
    // when nothing had to change), or nothing when the rename failed: the name holds a "/" or is
    // "." or "..", a file of that name exists, or the file system refused.
    static std::optional<QString> rename(const QString& picture, const QString& typed);
};

} // namespace orvan::operations
