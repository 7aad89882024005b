#pragma once

#include <QString>

#include <optional>

namespace orvan::operations {

// Creating and removing folders from the folder tree's context menu.
class FolderOperations {
public:
    // Creates `name` in `parent`; gives the new folder's path, or nothing when the name is not a
    // plain name (see isPlainName), the folder exists already or the file system refused.
    static std::optional<QString> create(const QString& parent, const QString& name);
    // Removes `folder` only when it is empty.
    static bool removeEmpty(const QString& folder);
};

} // namespace orvan::operations
