/*
 * A frameless, always-on-top tool splash screen; any key or mouse press is accepted and closes it
 * at once.
 */
#include "app/splash_window.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace orvan::app {

CSplashWnd::CSplashWnd(const QPixmap& picture)
    : QSplashScreen(picture, Qt::WindowStaysOnTopHint | Qt::Tool | Qt::FramelessWindowHint)
{
}

void CSplashWnd::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    close();
}

void CSplashWnd::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    close();
}

} // namespace orvan::app
