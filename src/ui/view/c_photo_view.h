#pragma once

#include "ui/common/panel_control_host.h"
#include "ui/common/picture_pane.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

namespace orvan::ui {

class FolderDropTarget;
class FrameServices;
class PictureDisplayPanel;
class PictureFileCommands;
class PicturePanel;
class StripPane;

// The large view at the lower right: hosts one panel per view mode and hands mouse, keys,
// commands and dropped files to the panel of the current mode. It draws nothing itself; panels
// draw into its surface, which the widget shows; their controls stand on it and reach the current
// panel through it (PanelControlHost). Made by createFrameViews(); owned by the frame's splitter.
class CPhotoView : public QWidget, public PicturePane, public PanelControlHost {
    Q_OBJECT
public:
    static constexpr int kPanelCount = 11;

    CPhotoView(FrameServices& frame, QWidget* parent);
    ~CPhotoView() override;

    // PicturePane
    void deactivatePanel() override;
    void activatePanel(int mode) override;
    void showPicture(const QString& path, bool forward) override;
    bool panelKeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    void rotateRight() override;
    void rotateLeft() override;
    void applyPanel() override;
    bool handleCommand(int command) override;
    void hidePopups() override;
    void transferPanelMessage(int message, const QString& text, int number) override;

    // PanelControlHost
    bool offerPanelKey(int key, Qt::KeyboardModifiers modifiers) override;
    void controlClicked(QWidget* control) override;
    void editFocused(QWidget* edit) override;
    void controlCommand(int command) override;

    // The heading strip (thumbnail cache, wheel selection) and the folder tree (drops).
    void setStrip(StripPane* strip) { strip_ = strip; }
    StripPane* strip() const { return strip_; }
    // The folder tree a dragged picture can be dropped on (not owned; it outlives the view).
    void setFolderDropTarget(FolderDropTarget* target) { dropTarget_ = target; }
    // The file commands (delete to the trash) the toolbar reaches through this view; not owned.
    void setFileCommands(PictureFileCommands* commands) { fileCommands_ = commands; }
    FolderDropTarget* folderDropTarget() const { return dropTarget_; }
    // A picture file was deleted, moved or renamed: no cache may show it again.
    void forgetPicture(const QString& path) override;
    // The monitor gamma changed: every cached picture and thumbnail is decoded again.
    void forgetAllPictures();
    // A panel takes the place of the placeholder of its mode (every mode but the display).
    void replacePanel(int mode, std::unique_ptr<PicturePanel> panel);

    // The display panel shows another picture: a screen reader reads the view's new name (and, when
    // the view has the focus, the view again).
    void announceShownPicture();
    // The current panel selected its drawn item `index` (a menu item): a screen reader learns it.
    void announceDrawnItem(int index);

    // Files and folders dropped on the view become the picture list.
    void dropPaths(const QStringList& paths);

    QImage& surface() { return surface_; }
    // Room for a picture at a useful size when the window has no stored placement.
    QSize sizeHint() const override { return { 960, 640 }; }
    PicturePanel* currentPanel() const { return current_; }
    PictureDisplayPanel& displayPanel() const { return *display_; }

signals:
    // The accessibility events of announceShownPicture were raised (they reach a bridge only where
    // the platform has one).
    void shownPictureAnnounced(bool withFocus);
    void drawnItemAnnounced(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* widgetUnder(const QPointF& globalPosition);

    FrameServices& frame_;
    std::vector<std::unique_ptr<PicturePanel>> panels_;
    PictureDisplayPanel* display_ = nullptr;
    PicturePanel* current_ = nullptr;
    // Between deactivatePanel and activatePanel the current panel is asleep: a resize in between
    // (the heading strip changing its height) must not make it draw or create its controls.
    bool currentActive_ = false;
    StripPane* strip_ = nullptr;
    FolderDropTarget* dropTarget_ = nullptr;
    PictureFileCommands* fileCommands_ = nullptr;
    QImage surface_;
};

} // namespace orvan::ui
