#pragma once

#include <QPoint>
#include <QString>

#include <optional>

namespace orvan::ui {

// What a picture dragged out of the picture view asks of the folder tree: the folder under the
// pointer (selecting it and starting the tree's hover scrolling) and the drop itself, which copies
// or moves the picture file into that folder. The folder tree implements it.
class FolderDropTarget {
public:
    virtual ~FolderDropTarget() = default;

    // A drag starts: the tree scrolls when the pointer nears its edges and ignores selections.
    virtual void beginHover() = 0;
    // Whether the global point lies over the tree at all.
    virtual bool contains(const QPoint& globalPosition) const = 0;
    // Highlights the item under the point; its folder path when it is a file-system folder.
    virtual std::optional<QString> hoverFolderAt(const QPoint& globalPosition) = 0;
    virtual void dropOnFolder(const QString& folder, bool copy) = 0;
    // The drag ended or left the tree: stop the hover scrolling.
    virtual void endHover() = 0;
};

} // namespace orvan::ui
