/*
 * A tool button on the picture view that takes its name, description and tooltip from its
 * command's tip and offers the navigation keys to the panel host before acting on them itself.
 */
#include "ui/view/overlay_tool_button.h"

#include "ui/common/panel_control_host.h"
#include "ui/common/ui_text.h"

#include <QKeyEvent>

namespace orvan::ui {

OverlayToolButton::OverlayToolButton(PanelControlHost& host, int command, QWidget* parent)
    : QToolButton(parent)
    , host_(host)
    , command_(command)
{
    const QString tip = commandTip(command);
    setToolTip(tip);
    setAccessibleName(tip);
    setAccessibleDescription(tip);
    setAutoRaise(true);
    // Tab focus only, so a mouse click does not move the keyboard focus onto the button.
    setFocusPolicy(Qt::TabFocus);
}

bool OverlayToolButton::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            // Keys the host declines fall through to the usual button handling; for example, Tab
            // then moves the focus as Qt would.
            if (host_.offerPanelKey(key->key(), key->modifiers())) {
                event->accept();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QToolButton::event(event);
}

} // namespace orvan::ui
