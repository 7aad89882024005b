/*
 * Adapts CSelectionView to FolderDropTarget by forwarding each call to the tree. Hover start,
 * movement and end go to its drag handlers, the folder under the point comes from folderAt(), and
 * the drop goes to its file commands.
 */
#include "ui/tree_drop_target.h"

#include "ui/picture_file_commands.h"
#include "ui/selection_view.h"

namespace orvan::ui {

TreeDropTarget::TreeDropTarget(CSelectionView& tree)
    : tree_(tree)
{
}

void TreeDropTarget::beginHover()
{
    tree_.startDrag();
}

bool TreeDropTarget::contains(const QPoint& globalPosition) const
{
    return tree_.isVisible() && tree_.rect().contains(tree_.mapFromGlobal(globalPosition));
}

std::optional<QString> TreeDropTarget::hoverFolderAt(const QPoint& globalPosition)
{
    tree_.dragOver(globalPosition);
    const QString folder = tree_.folderAt(globalPosition);
    // An empty folder text means no drop target, for example over blank space in the tree.
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

void TreeDropTarget::dropOnFolder(const QString& folder, bool copy)
{
    tree_.fileCommands().dropOnFolder(folder, copy);
}

void TreeDropTarget::endHover()
{
    tree_.endDrag();
}

} // namespace orvan::ui
