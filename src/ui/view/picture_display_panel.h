#pragma once

#include "picture/decode_ahead.h"
#include "picture/picture.h"
#include "ui/view/magnifier.h"
#include "ui/view/overlay_row.h"
#include "ui/view/panorama_scroll.h"
#include "ui/view/picture_panel.h"
#include "ui/view/slide_transition.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <memory>
#include <vector>

class QMenu;
class QToolButton;

namespace orvan::ui {

class OverlayToolButton;

// The panel of view mode 1: shows the current picture fitted into the view (in the window or on
// the whole screen) with its information text, the "n/m : path" line and the row of overlay
// buttons; plays the slide show's transitions; runs the magnifier with its navigator, the
// panorama scrolling, Alt+click to the external editor, the drag of the picture onto a folder and
// the lossless save of a turned picture. Owned by the CPhotoView.
class PictureDisplayPanel : public PicturePanel {
public:
    PictureDisplayPanel(CPhotoView& view, FrameServices& frame);
    ~PictureDisplayPanel() override;

    void showNext() override;
    void showPrevious() override;
    void show(const QString& path) override;
    void deactivate() override;
    void saveTransformed() override;
    void rotateRight() override;
    void rotateLeft() override;
    bool setCursor(QWidget* under, int x, int y) override;
    void leftButtonDown(QWidget* under, Qt::KeyboardModifiers modifiers, int x, int y) override;
    bool keyDown(int key, Qt::KeyboardModifiers modifiers) override;
    void reserved() override;
    void mouseMove(QWidget* under, Qt::KeyboardModifiers modifiers, int x, int y) override;
    void leftButtonUp(QWidget* under, Qt::KeyboardModifiers modifiers, int x, int y) override;
    void leftDoubleClick(Qt::KeyboardModifiers modifiers, int x, int y) override;
    void rightButtonDown(Qt::KeyboardModifiers modifiers, int x, int y) override;
    bool eraseBackground(QPainter& painter, const QRect& rectangle) override;

    // Drops `path` from the caches (its file was deleted, moved, renamed or rewritten).
    void forgetPicture(const QString& path);
    // The magnifier commands (on/off, zoom, move); false for any other command.
    bool magnifierCommand(int command);

    const QString& path() const { return path_; }
    // The "n/m : path" line of the shown picture (kept on the whole screen, where it is not
    // drawn); empty while no picture is shown.
    const QString& positionText() const { return positionText_; }
    // The information text of the shown picture: date, file name and exposure.
    QString informationText() const;
    // True while a picture jumped to decodes on the decode-ahead thread; the view keeps showing
    // what it showed.
    bool decoding() const { return !waitingFor_.isEmpty(); }
    bool drawn() const { return drawn_; }
    QRect drawingRect() const { return drawing_; }
    const picture::Picture& picture() const { return picture_; }
    const picture::DecodeAhead& decodeAhead() const { return ahead_; }
    const Magnifier& magnifier() const { return magnifier_; }
    const PanoramaScroll& panorama() const { return panorama_; }
    QSize informationBlock() const { return informationBlock_; }
    std::vector<int> overlayCommands() const;
    QToolButton* overlayButton(int command) const;
    bool transitionRunning() const { return transition_.running(); }
    bool dragging() const { return dragging_; }
    QMenu* transferMenu() const { return menu_.get(); }

private:
    QRect computeDrawingRect() const;
    std::uint32_t background() const;
    // Gives the picture the settings its next decode is made with.
    void configureDecode();
    bool decodeInBackground(const QString& path);
    void decodeArrived();
    void composePicture(QPainter& painter, const QString& path);
    void measureInformationBlock();
    // Starts decoding the picture after the current one, in the direction the user steps.
    void decodeNeighbourAhead();
    void placeOverlay(QPainter& painter, const std::vector<OverlayButton>& row);
    void removeOverlay();
    // The overlay button with the keyboard focus (its place in the row), -1 for none.
    int focusedOverlayButton() const;
    // Tab and Shift+Tab through the overlay buttons, Enter presses the focused one, Esc gives the
    // focus back to the view; false for other keys or when there is nothing to do.
    bool overlayKey(int key, Qt::KeyboardModifiers modifiers);
    void present(QImage composed, bool withTransition);
    void drawMagnified();
    bool prepareFullSize();
    void drawPanoramaPart();
    void startDrag(Qt::KeyboardModifiers modifiers, int x, int y);
    void endDrag();
    void dragOver(QWidget* under, const QPoint& at);
    void autoShowTree(int x);

    picture::Picture picture_;
    picture::DecodeAhead ahead_;
    int lastIndex_ = -1;
    bool backwards_ = false;
    // The full-resolution picture the magnifier enlarges.
    picture::Picture fullSize_;
    QString path_;
    QString positionText_;
    // The picture to show once the decode-ahead thread has it; empty when none is awaited.
    QString waitingFor_;
    QRect drawing_;
    bool drawn_ = false;
    QSize informationBlock_;
    Magnifier magnifier_;
    PanoramaScroll panorama_;
    SlideTransition transition_;
    QFont largeFont_;
    QFont lineFont_;
    std::vector<std::unique_ptr<OverlayToolButton>> buttons_;
    std::vector<OverlayButton> row_;
    std::unique_ptr<QMenu> menu_;

    bool dragging_ = false;
    bool dragCopies_ = false;
    bool dragInNavigator_ = false;
    QPoint dragStart_;
    QPoint dragStartOffset_;
    QPoint lastMouse_ { -1, -1 };
};

} // namespace orvan::ui
