/*
 * Paints the view white. When the frame's start-notice flag is on, it also writes the no-pictures
 * text at (10, 10) in the face font, 12 px on a screen under 600 px high and 16 px otherwise.
 */
#include "ui/panels/start/start_panel.h"

#include "ui/common/frame_services.h"
#include "ui/common/ui_text.h"
#include "ui/view/c_photo_view.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace orvan::ui {

namespace {
constexpr int kNoPicturesText = 33006;
constexpr int kSmallScreenHeight = 600;
} // namespace

void StartPanel::show(const QString&)
{
    QPainter painter(&view_.surface());
    painter.fillRect(view_.surface().rect(), Qt::white);
    if (frame_.state().startNoticeOn) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Without a primary screen the small-screen test fails and the 16 px font is used.
        const bool small = screen && screen->size().height() < kSmallScreenHeight;
        const QFont font = faceFont(small ? 12 : 16);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(10, 10 + QFontMetrics(font).ascent()), textOf(kNoPicturesText));
    }
    view_.update();
}

} // namespace orvan::ui
