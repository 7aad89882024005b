#pragma once

#include <QSplashScreen>

namespace orvan::app {

// The picture shown while the program starts. It closes on the first key or mouse-button press,
// or when start-up has finished; owned by the application object.
class CSplashWnd : public QSplashScreen {
    Q_OBJECT
public:
    explicit CSplashWnd(const QPixmap& picture);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace orvan::app
