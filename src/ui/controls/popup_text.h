#pragma once

#include <QTimer>
#include <QWidget>

namespace orvan::ui {

// A small tooltip-like window that shows one line of text after a delay, without taking the
// focus or showing in the task bar. Setting its text sizes it to the text (keeping its right edge
// when right-aligned, else its left edge); showAfter() is the owner's way to show it later.
class CPopupText : public QWidget {
public:
    static constexpr int kMarginX = 4;
    static constexpr int kMarginY = 4;

    explicit CPopupText(QWidget* owner);

    void setText(const QString& text);
    QString text() const { return text_; }
    void setRightAligned(bool right) { rightAligned_ = right; }
    // Shows the window once `milliseconds` have passed; a new call starts the wait again.
    void showAfter(int milliseconds);
    // Stops a pending show and hides the window.
    void cancel();
    bool pending() const { return timer_.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    bool rightAligned_ = false;
    QTimer timer_;
};

} // namespace orvan::ui
