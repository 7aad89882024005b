#pragma once

#include <QWidget>

#include <memory>
#include <utility>

namespace orvan::ui {

// Lets a control go once the event it may be handling has returned: panels leave their mode, and
// so destroy their controls, from inside a control's own click or key. Hidden at once, so the
// panel is gone from the screen even before.
struct DeleteControlLater {
    void operator()(QWidget* control) const
    {
        control->hide();
        control->deleteLater();
    }
};

// A panel's own control; null while the panel is not drawn.
template <class Control> using ControlPtr = std::unique_ptr<Control, DeleteControlLater>;

template <class Control, class... Arguments> ControlPtr<Control> makeControl(Arguments&&... arguments)
{
    return ControlPtr<Control>(new Control(std::forward<Arguments>(arguments)...));
}

} // namespace orvan::ui
