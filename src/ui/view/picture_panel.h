#pragma once

#include "ui/common/drawn_item_accessible.h"

#include <QString>
#include <Qt>

#include <vector>

class QPainter;
class QRect;
class QWidget;

namespace orvan::ui {

class CPhotoView;
class FrameServices;

// Base of the panels that the picture view hosts, one per view mode. The operations keep the
// panel interface's slot order; the base does nothing and reports every message as not handled.
// Panels draw into the view's surface (CPhotoView::surface()) and may put child controls on the
// view. Owned by the CPhotoView.
class PicturePanel {
public:
    static constexpr int kMaxControls = 255;

    PicturePanel(CPhotoView& view, FrameServices& frame);
    virtual ~PicturePanel();
    PicturePanel(const PicturePanel&) = delete;
    PicturePanel& operator=(const PicturePanel&) = delete;

    virtual void showNext();
    virtual void showPrevious();
    virtual void show(const QString& path);
    virtual void activate();
    virtual void deactivate();
    virtual void focusNext(bool backwards);
    virtual void pressFocused();
    virtual void setFocused(QWidget* control);
    virtual void saveTransformed();
    virtual void rotateRight();
    virtual void rotateLeft();
    virtual bool setCursor(QWidget* under, int x, int y);
    virtual void leftButtonDown(QWidget* under, Qt::KeyboardModifiers modifiers, int x, int y);
    virtual bool keyDown(int key, Qt::KeyboardModifiers modifiers);
    virtual void reserved();
    virtual void mouseMove(QWidget* under, Qt::KeyboardModifiers modifiers, int x, int y);
    virtual void leftButtonUp(QWidget* under, Qt::KeyboardModifiers modifiers, int x, int y);
    virtual void leftDoubleClick(Qt::KeyboardModifiers modifiers, int x, int y);
    virtual void rightButtonDown(Qt::KeyboardModifiers modifiers, int x, int y);
    virtual bool eraseBackground(QPainter& painter, const QRect& rectangle);
    virtual void apply();

    // A command of one of the panel's own controls or buttons; true when handled.
    virtual bool command(int id);
    // Hides a popup the panel shows over its controls (the window moves or changes its size).
    virtual void hidePopups();
    // A message of the upload worker that the frame passes on (log line, current picture).
    virtual void workerMessage(int message, const QString& text, int number);
    // What the panel draws itself that a screen reader lists among the view's children (menu
    // items, for one); none by default.
    virtual std::vector<DrawnItem> drawnItems() const;

protected:
    // Enter presses the focused control, Tab and Shift+Tab go round the controls: the keys every
    // panel with controls answers alike. True when `key` was one of them.
    bool controlKey(int key, Qt::KeyboardModifiers modifiers);
    // Controls taking part in focusNext/pressFocused, in tab order.
    void addControl(QWidget* control);
    void clearControls();
    // Opens the folder again so that a file just written beside the picture is listed, and shows
    // `file` when it is.
    void openFolderShowing(const QString& file);

    CPhotoView& view_;
    FrameServices& frame_;
    std::vector<QWidget*> controls_;
    int focused_ = 0;
};

} // namespace orvan::ui
