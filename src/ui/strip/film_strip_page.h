#pragma once

#include "picture/film_strip_picture.h"
#include "ui/strip/strip_page.h"

#include <QImage>

namespace orvan::ui {

// The heading strip's film: the thumbnails of the folder in frames between two perforated bands,
// the current picture marked red, the counter in the lower band. Thumbnails are decoded when a
// frame is drawn and kept in the renderer's cache of 25, so moving the mark or scrolling by one
// frame decodes at most the one newly exposed picture. Owned by the CPreView.
class FilmStripPage : public StripPage {
public:
    static constexpr int kThumbnailCache = 25;
    static constexpr int kTipLength = 1023;

    FilmStripPage(CPreView& owner, FrameServices& frame);

    void draw() override;
    void drawFrame() override;
    void leave() override;
    void enter() override;
    void previous() override;
    void next() override;
    void first() override;
    void pageBack() override;
    void pageForward() override;
    void leftButtonDown(QWidget* under, Qt::KeyboardModifiers modifiers, int x, int y) override;
    void rightButtonDown(QWidget* under, Qt::KeyboardModifiers modifiers, int x, int y) override;
    void middleButtonDown(QWidget* under, Qt::KeyboardModifiers modifiers, int x, int y) override;
    void updateTip(int x, int y) override;
    // Marks the current frame and tells a screen reader when it holds another picture.
    void markFrame(int frame) override;
    void setCacheSize(int size) override;
    bool eraseBackground(QPainter& painter, const QRect& rectangle) override;

    // The frame's picture file changed: draw the thumbnail of `path` again where it is shown.
    void refreshThumbnail(const QString& path);
    void drawCounter();
    // "position/count" as the counter shows it.
    QString counterText() const;

    // The frames that show a picture now (none while the strip is folded away), the picture in
    // frame `slot` (counted from the left) and where that frame stands in the strip.
    int shownFrames() const;
    int pictureInFrame(int slot) const;
    QRect frameRect(int slot) const;

    void setTipEnabled(bool enabled) { tipEnabled_ = enabled; }
    bool tipEnabled() const { return tipEnabled_; }
    picture::FilmStripPicture& renderer() { return renderer_; }
    // How many thumbnails were decoded (not taken from the cache) since the page was made.
    int decodeCount() const { return decodeCount_; }

private:
    void drawThumbnail(QPainter& painter, int slot, int index);
    bool foldedAway() const;
    // Decodes the visible thumbnails that are not cached yet with all cores at once, before the
    // frames are drawn one by one from the cache.
    void decodeVisibleSideBySide(int current);
    void fillFrameWhite(QPainter& painter, int slot);
    void moveMark(int from, int to);
    // Moves the film by one frame (-1: pictures move left) and draws the frame that comes in.
    void scrollByOneFrame(int direction);
    // The move of first, page back and page forward to `index`, laid out around the current slot.
    void jumpTo(int index);
    int count() const;
    void setPosition(int index);

    picture::FilmStripPicture renderer_;
    bool tipEnabled_ = true;
    int framePositions_ = 0;
    int decodeCount_ = 0;
    QImage badge_;
};

} // namespace orvan::ui
