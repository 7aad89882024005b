#pragma once

#include "picture/percent_picture.h"

#include <QBasicTimer>
#include <QEvent>
#include <QImage>
#include <QWidget>

namespace orvan::ui {

// The larger picture of an overview icon the pointer rests on: after 400 ms the picture is
// decoded at up to 300 × 300 with the monitor gamma, then the borderless window grows from the
// icon's size to the picture's, centred on the icon but kept inside the list's area; it stops
// growing where the next size would not fit. A click on it goes through to the icon under it.
// One per overview list, a window of its own owned by the list.
class HoverPreview : public QWidget {
public:
    // `list` is the list's viewport: it receives the clicks and gives the area.
    explicit HoverPreview(QWidget& list);

    // Waits on `path` anew; `anchor` is the icon's centre in the list's co-ordinates.
    void begin(const QString& path, QPoint anchor, int gamma);
    // Hides the preview and forgets the picture.
    void end();
    // One timer tick (20 ms); public so the steps can be followed one by one.
    void tick();

    const QString& path() const { return path_; }
    // The long side now drawn (0 before the first growth step).
    int side() const { return size_; }
    bool waiting() const { return timer_.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool load();
    void grow(int tick);
    void passToList(QEvent::Type type, Qt::MouseButton button, QPointF at);

    QWidget& list_;
    picture::PercentPicture picture_;
    QImage loaded_;
    QString path_;
    QPoint anchor_;
    QSize area_;
    int gamma_ = 100;
    QBasicTimer timer_;
    int tick_ = 0;
    int size_ = 0;
    int target_ = 0;
    QSize shown_;
};

} // namespace orvan::ui
