#pragma once

#include <QString>
#include <Qt>

namespace orvan::ui {

// What the main frame asks of the picture view (lower right): it forwards each call to the panel
// of the current view mode.
class PicturePane {
public:
    virtual ~PicturePane() = default;

    virtual void deactivatePanel() = 0;
    // Makes the panel of `mode` current and activates it.
    virtual void activatePanel(int mode) = 0;
    // Shows `path` (empty: nothing); `forward` tells a transition which way the show moves.
    virtual void showPicture(const QString& path, bool forward) = 0;
    // The current panel's own key handling; true when it took the key.
    virtual bool panelKeyDown(int key, Qt::KeyboardModifiers modifiers) = 0;
    virtual void rotateRight() = 0;
    virtual void rotateLeft() = 0;
    // The panel takes over the values of its controls (settings panels closed with OK).
    virtual void applyPanel() = 0;
    // A frame command that the picture view carries out (delete, index prints, magnifier, ...);
    // true when it was handled.
    virtual bool handleCommand(int command) = 0;
    // Hides the popup of the overview list, if there is one (the window moves, is resized, or the
    // tree comes or goes).
    virtual void hidePopups() { }
    // A picture file was replaced or written anew: no cache of the view or the strip may show
    // its old pixels.
    virtual void forgetPicture(const QString& path) = 0;
    // An upload worker's message for the transfer panel (message number, text, item number).
    virtual void transferPanelMessage(int message, const QString& text, int number) = 0;
};

} // namespace orvan::ui
