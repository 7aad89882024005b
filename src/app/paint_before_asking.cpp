/*
 * Runs the event loop in short slices until the window is exposed or two seconds pass. It then
 * flushes pending events and repaints synchronously.
 */
#include "app/paint_before_asking.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace orvan::app {

namespace {

constexpr int kLongestWaitMs = 2000;

} // namespace

void paintBeforeAsking(QWidget& window)
{
    const QDeadlineTimer deadline(kLongestWaitMs);
    // A window with no native handle yet skips the wait entirely.
    while (window.windowHandle() && !window.windowHandle()->isExposed() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    QCoreApplication::processEvents();
    window.repaint();
}

} // namespace orvan::app
