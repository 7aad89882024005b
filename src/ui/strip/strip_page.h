#pragma once

#include "ui/strip/strip_layout.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <Qt>

class QPainter;
class QWidget;

namespace orvan::ui {

class CPreView;
class FrameServices;

// One page of the heading strip: what the strip shows for a view mode. The base shows a title on
// the preview background and does nothing else; the film strip and the heading pages override
// the steps they need. The operations keep the page interface's slot order. Pages draw into the
// strip's surface (CPreView::surface()) and are owned by the CPreView.
class StripPage {
public:
    static constexpr int kNoTip = 0xFFFF;
    static constexpr int kEmptyTip = 0xFFFE;

    StripPage(CPreView& owner, FrameServices& frame, QString title = {});
    virtual ~StripPage();
    StripPage(const StripPage&) = delete;
    StripPage& operator=(const StripPage&) = delete;

    virtual void draw();
    virtual void drawFrame();
    virtual void leave();
    virtual void enter();
    virtual void drawCorners(QPainter& painter, int frame);
    virtual void unmarkFrame(int frame);
    virtual void markFrame(int frame);
    virtual void previous();
    virtual void next();
    virtual void first();
    virtual void pageBack();
    virtual void pageForward();
    virtual void leftButtonDown(QWidget* under, Qt::KeyboardModifiers modifiers, int x, int y);
    virtual void keyDown(int key, Qt::KeyboardModifiers modifiers);
    virtual void mouseMove(QWidget* under, Qt::KeyboardModifiers modifiers, int x, int y);
    virtual void leftButtonUp(QWidget* under, Qt::KeyboardModifiers modifiers, int x, int y);
    virtual void rightButtonDown(QWidget* under, Qt::KeyboardModifiers modifiers, int x, int y);
    virtual void middleButtonDown(QWidget* under, Qt::KeyboardModifiers modifiers, int x, int y);
    virtual void updateTip(int x, int y);
    virtual void setCacheSize(int size);
    // Paints what lies under the page before it draws; true when the page took care of it.
    virtual bool eraseBackground(QPainter& painter, const QRect& rectangle);

    const QString& title() const { return title_; }
    int currentSlot() const { return currentSlot_; }
    int visibleCount() const { return visibleCount_; }
    int centreSlot() const { return centreSlot_; }
    int lastTipIndex() const { return lastTipIndex_; }
    void setLastTipIndex(int index) { lastTipIndex_ = index; }

protected:
    // The geometry of the strip as it is now (client size and cells).
    StripLayout layout() const;
    // Writes `text` with its top-left corner at (x, y).
    static void writeText(
        QPainter& painter, const QFont& font, QColor ink, int x, int y, const QString& text);
    void setTitle(QString title) { title_ = std::move(title); }
    void drawMarkRectangle(int frame, QColor colour);

    CPreView& owner_;
    FrameServices& frame_;
    QRect rectangle_;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    int visibleCount_ = 0;
    int currentSlot_ = 0;
    int centreSlot_ = 0;
    int lastTipIndex_ = kNoTip;
    QFont titleFont_;
    QFont secondFont_;
    QImage topBand_;
    QImage bottomBand_;

private:
    QString title_;
};

} // namespace orvan::ui
