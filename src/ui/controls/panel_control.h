#pragma once

#include "ui/common/panel_control_host.h"
#include "ui/common/ui_text.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>

#include <type_traits>

namespace orvan::ui {

// The keys that move between or leave a panel's controls: Tab, Shift+Tab, Enter and Esc.
inline bool isPanelKey(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Enter
        || key == Qt::Key_Escape;
}

// What every control of a panel shares, over the Qt widget it is: the current panel sees the panel
// keys before the control does (and the control leaves alone the keys the panel took); a click
// makes the control the panel's focused one; a button's click runs its command through the picture
// view. The control carries a German accessible name and the tip of its command number, which is
// also its accessible description.
template <class Widget> class PanelControl : public Widget {
public:
    PanelControl(PanelControlHost& host, int command, const QString& name, QWidget* parent)
        : Widget(parent)
        , host_(host)
        , command_(command)
    {
        this->setAccessibleName(name);
        const QString tip = commandTip(command);
        this->setToolTip(tip);
        this->setAccessibleDescription(tip);
        this->setFocusPolicy(Qt::StrongFocus);
        if constexpr (std::is_base_of_v<QAbstractButton, Widget>)
            QObject::connect(
                this, &QAbstractButton::clicked, this, [this] { host_.controlCommand(command_); });
    }

    int command() const { return command_; }

protected:
    // Which keys the panel gets first.
    virtual bool offersToPanel(int key) const { return isPanelKey(key); }

    // Tab never reaches keyPressEvent (Qt moves the focus before), so the keys are caught here.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (offersToPanel(key->key()) && host_.offerPanelKey(key->key(), key->modifiers())) {
                event->accept();
                return true;
            }
        }
        return Widget::event(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            host_.controlClicked(this);
        Widget::mouseReleaseEvent(event);
    }

    PanelControlHost& host_;

private:
    int command_;
};

} // namespace orvan::ui
