#pragma once

#include <QString>

namespace orvan::operations {

// How a copy or move of a picture onto a folder ended.
enum class TransferResult {
    Done,
    // The picture already lies in that folder: nothing was done.
    SameFile,
    Failed,
};

// Copying and moving one picture into another folder (the drop of a dragged picture on a folder
// of the tree). The picture keeps its file name exactly. Neither operation can lose the picture:
// a move never replaces a file of the same name and removes the source only after a complete
// copy; a copy writes a temporary file first and replaces the old file only when it is complete.
class PictureTransfer {
public:
    // The path the picture gets in `folder`.
    static QString targetPath(const QString& picture, const QString& folder);
    // True when both paths name the same existing file (compared by their canonical paths).
    static bool isSameFile(const QString& a, const QString& b);

    static TransferResult move(const QString& picture, const QString& folder);
    // Overwrites a file of the same name in `folder`.
    static TransferResult copy(const QString& picture, const QString& folder);

private:
    static bool moveAcrossFileSystems(const QString& picture, const QString& folder, const QString& target);
};

} // namespace orvan::operations
