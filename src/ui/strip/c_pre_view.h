#pragma once

#include "ui/common/strip_pane.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QMenu;
class QScrollBar;

namespace orvan::ui {

class FilmStripPage;
class FrameServices;
struct FrameState;
class StripPage;

// The heading strip at the top right: shows the page of the current view mode (the film strip of
// the folder's thumbnails, a panel's heading, the folder line or nothing) and moves the frame's
// current index. It keeps no picture list of its own. Pages draw into an off-screen surface that
// the widget shows, so a page can scroll or touch up single frames without redrawing the rest.
// Made by createFrameViews(); owned by the frame's splitter.
class CPreView : public QWidget, public StripPane {
    Q_OBJECT
public:
    static constexpr int kScrollBarHeight = 12;

    // The codes of the flat horizontal scroll bar.
    enum class Scroll { LineLeft, LineRight, PageLeft, PageRight, ThumbPosition, ThumbTrack, EndScroll };

    CPreView(FrameServices& frame, QWidget* parent);
    ~CPreView() override;

    // StripPane
    void leavePage() override;
    void setMode(int mode) override;
    void selectNext() override;
    void selectPrevious() override;
    void selectFirst() override;
    void pageForward() override;
    void pageBack() override;
    void refreshCurrentThumbnail() override;
    void takeFocus() override;
    void forgetThumbnail(const QString& path) override;
    void forgetAllThumbnails() override;
    void setThumbnailTips(bool on) override;

    void horizontalScroll(Scroll code, int position);
    void redraw() override;

    // --- For the pages.
    QImage& surface() { return surface_; }
    // The drawing area: the widget less the scroll bar while it is shown.
    QRect clientRect() const;
    std::uint32_t pictureBackground() const;
    void setScrollPosition(int position);
    int scrollMaximum() const;
    void setScrollBarShown(bool shown);
    void setTipText(const QString& text);
    void openTransferMenu(const QPoint& position);

    // The frame in `slot` holds the current picture: a screen reader learns it is selected (and,
    // with the focus on the strip, reads it) once per picture.
    void announceCurrentFrame(int slot);
    // The picture list and current index the frames show.
    const FrameState& frameState() const;
    QSize sizeHint() const override { return { 800, 106 }; }
    StripPage* currentPage() const { return current_; }
    FilmStripPage& filmStrip() const { return *film_; }
    QScrollBar* scrollBar() const { return scrollBar_; }
    QString tipText() const;
    bool tipShown() const;
    QMenu* transferMenu() const { return menu_.get(); }

signals:
    // The accessibility events of announceCurrentFrame were raised (they reach a bridge only where
    // the platform has one).
    void currentFrameAnnounced(int slot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QWidget* widgetUnder(const QPointF& globalPosition);
    void onScrollAction(int action);

    FrameServices& frame_;
    std::vector<std::unique_ptr<StripPage>> pages_;
    StripPage* blank_ = nullptr;
    FilmStripPage* film_ = nullptr;
    StripPage* current_ = nullptr;
    QImage surface_;
    QScrollBar* scrollBar_ = nullptr;
    std::unique_ptr<QLabel> tip_;
    QTimer tipTimer_;
    std::unique_ptr<QMenu> menu_;
    int rememberedHeight_ = 0;
    int rememberedMode_ = 0;
    int announcedIndex_ = -1;
};

} // namespace orvan::ui
