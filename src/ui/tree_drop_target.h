#pragma once

#include "ui/folder_drop_target.h"

namespace orvan::ui {

class CSelectionView;

// The folder tree as the place a picture dragged out of the picture view is dropped on: hovering
// selects and scrolls the tree, the drop copies or moves the picture through the tree's file
// commands. Owned by the CPhotoView; the tree outlives it (both belong to the main window).
class TreeDropTarget : public FolderDropTarget {
public:
    explicit TreeDropTarget(CSelectionView& tree);

    void beginHover() override;
    bool contains(const QPoint& globalPosition) const override;
    std::optional<QString> hoverFolderAt(const QPoint& globalPosition) override;
    void dropOnFolder(const QString& folder, bool copy) override;
    void endHover() override;

private:
    CSelectionView& tree_;
};

} // namespace orvan::ui
