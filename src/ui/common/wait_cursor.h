#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace orvan::ui {

// The wait cursor for as long as the object lives, so every way out of a long step restores the
// pointer.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace orvan::ui
