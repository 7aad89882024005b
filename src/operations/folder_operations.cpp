/*
 * Creates and removes single folders through QDir, refusing empty paths, names that are not plain,
 * and anything that is not a real directory.
 */
#include "operations/folder_operations.h"

#include "operations/plain_name.h"

#include <QDir>
#include <QFileInfo>

namespace orvan::operations {

std::optional<QString> FolderOperations::create(const QString& parent, const QString& name)
{
    if (parent.isEmpty() || !isPlainName(name))
        return std::nullopt;
    QDir dir(parent);
    if (!dir.mkdir(name))
        return std::nullopt;
    return dir.filePath(name);
}

bool FolderOperations::removeEmpty(const QString& folder)
{
    const QFileInfo info(folder);
    // A link to a folder also reports isDir(), so isSymLink() keeps links from being removed.
    if (folder.isEmpty() || !info.isDir() || info.isSymLink())
        return false;
    // rmdir() refuses a folder that still holds anything, hidden files included.
    return QDir().rmdir(folder);
}

} // namespace orvan::operations
