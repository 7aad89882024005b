#pragma once

#include "picture/overview_picture.h"
#include "ui/controls/control_ptr.h"
#include "ui/view/picture_panel.h"

#include <QPoint>

#include <memory>

class QKeyEvent;
class QModelIndex;

namespace orvan::ui {

class HoverPreview;
class OverviewList;
class OverviewLoader;
class OverviewModel;

// The panel of view mode 10 (full-page mode): the folder's pictures as 80 × 80 icons with their
// file names over the whole drawing area, the current one made visible and selected. The loader
// fills the icons in the background, the visible ones first; the pointer resting on an icon shows
// the hover preview. A click makes a picture current, a double click shows it (or switches the
// whole screen on and off over empty space), the right button opens the transfer-list menu for
// the selected pictures, Esc leaves.
class OverviewPanel : public PicturePanel {
public:
    OverviewPanel(CPhotoView& view, FrameServices& frame);
    ~OverviewPanel() override;

    void activate() override;
    void deactivate() override;
    void show(const QString& path) override;
    bool keyDown(int key, Qt::KeyboardModifiers modifiers) override;
    bool eraseBackground(QPainter& painter, const QRect& rectangle) override;
    void hidePopups() override;

    // Null while the panel is not shown.
    OverviewList* list() const { return list_.get(); }
    OverviewModel* model() const { return model_; }
    OverviewLoader* loader() const { return loader_.get(); }
    HoverPreview* preview() const { return preview_; }

private:
    void createList();
    void layOut();
    void startLoader();
    void reportTop();
    void takeSelection();
    void pointerMoved(QPoint at);
    void followTree(int x);
    void rightButton(QPoint global);
    void doubleClicked(const QModelIndex& item);
    bool listKey(QKeyEvent* event);
    void leave();
    void fillBackground();

    picture::OverviewPicture thumbnails_;
    ControlPtr<OverviewList> list_;
    // Both belong to the list.
    OverviewModel* model_ = nullptr;
    HoverPreview* preview_ = nullptr;
    // Declared after the thumbnail picture it decodes with, so it stops before that goes.
    std::unique_ptr<OverviewLoader> loader_;
    QPoint lastPoint_ { -1, -1 };
    int hovered_ = -1;
};

} // namespace orvan::ui
