#pragma once

#include <Qt>

class QWidget;

namespace orvan::ui {

// What a panel's own control asks of the picture view it stands on. The current panel sees the
// keys that move between or leave the controls before the control does, learns which control was
// clicked last, and carries out the control's command. Implemented by the CPhotoView.
class PanelControlHost {
public:
    virtual ~PanelControlHost() = default;

    // The current panel's key handling; true when the panel took the key.
    virtual bool offerPanelKey(int key, Qt::KeyboardModifiers modifiers) = 0;
    // A clicked control becomes the current panel's focused control.
    virtual void controlClicked(QWidget* control) = 0;
    // An edit got the keyboard focus: the frame remembers it.
    virtual void editFocused(QWidget* edit) = 0;
    // The command of a control (its number) for the current panel.
    virtual void controlCommand(int command) = 0;
};

} // namespace orvan::ui
