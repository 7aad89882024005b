#pragma once

#include "operations/red_eye_edit.h"
#include "ui/panels/redeye/selection_drag.h"

#include <QAbstractScrollArea>
#include <QTimer>

#include <functional>
#include <optional>

namespace orvan::ui {

// The red-eye panel's picture at full size in a scrolling area, with the rectangle that marks an
// eye: the working copy is drawn 1:1 from the scroll offset and the rectangle's frame and inscribed
// ellipse are laid over it by inverting the screen, never into the pixels. The mouse marks, moves
// and resizes the rectangle (SelectionDrag); near the border a drag scrolls by itself. Made and
// owned by the RedEyePanel.
class RedEyeCanvas : public QAbstractScrollArea {
public:
    static constexpr int kLine = 15;
    static constexpr int kAutoScrollMs = 100;

    explicit RedEyeCanvas(QWidget* parent);

    // Takes the edit of the loaded picture (its working copy starts as the unedited pixels);
    // nothing to work on when empty.
    void setEdit(std::optional<operations::RedEyeEdit> edit);
    const operations::RedEyeEdit* edit() const { return edit_ ? &*edit_ : nullptr; }
    const operations::RedEyeSelection& selection() const { return drag_.selection(); }
    bool marked() const { return operations::isMarked(selection()); }
    // Whether the working copy differs from the unedited pixels.
    bool differs() const { return edit_ && edit_->differs(); }

    // Copies the unedited pixels of the marked rectangle back (all of them when nothing is marked).
    void resetArea();
    void clearSelection();
    // Removes the red in the marked rectangle's ellipse, starting again from the unedited pixels.
    operations::RedEyeOutcome remove(int intensity);
    // Scrolls like the scroll bars do for the arrow, page, Home and End keys.
    void scrollByKey(int key);
    QPoint scrollOffset() const;

    // Told when a press starts a new rectangle and when a drag ends (whether the rectangle is
    // marked then).
    std::function<void()> onNewRectangle;
    std::function<void(bool marked)> onDragEnded;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint picturePoint(QPoint canvasPoint) const;
    void updateScrollBars();
    void dragTo(QPoint canvasPoint);
    void autoScroll();

    std::optional<operations::RedEyeEdit> edit_;
    SelectionDrag drag_;
    QTimer autoScrollTimer_;
    QPoint pointer_;
};

} // namespace orvan::ui
