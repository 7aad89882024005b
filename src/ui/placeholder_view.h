#pragma once

#include "ui/picture_pane.h"
#include "ui/strip_pane.h"
#include "ui/tree_pane.h"

#include <QWidget>

namespace orvan::ui {

class FrameServices;

// Stand-in for the folder tree, heading strip and picture view until their own classes exist:
// a plain area that names its place and what it would show, and moves the frame's current index
// the way the heading strip does. Created only by createFrameViews(), owned by its splitter; the
// frame destroys its views while it is still whole.
class PlaceholderView : public QWidget, public TreePane, public StripPane, public PicturePane {
    Q_OBJECT
public:
    enum class Place { Tree, Strip, Picture };

    PlaceholderView(FrameServices& frame, Place place, QWidget* parent);
    // The tree's place remembers its folder as the last used one, as the folder tree will.
    ~PlaceholderView() override;

    // TreePane
    QString selectedFolder() const override;
    void rebuildAndSelect(const QString& folder) override;
    void selectFolder(const QString& folder) override { rebuildAndSelect(folder); }
    // StripPane
    void leavePage() override { }
    void setMode(int mode) override;
    void selectNext() override;
    void selectPrevious() override;
    void selectFirst() override;
    void pageForward() override { selectNext(); }
    void pageBack() override { selectPrevious(); }
    void refreshCurrentThumbnail() override { update(); }
    // PicturePane
    void deactivatePanel() override { }
    void activatePanel(int mode) override;
    void showPicture(const QString& path, bool forward) override;
    bool panelKeyDown(int, Qt::KeyboardModifiers) override { return false; }
    void rotateRight() override { }
    void rotateLeft() override { }
    void applyPanel() override { }
    bool handleCommand(int) override { return false; }
    void transferPanelMessage(int, const QString&, int) override { }
    void hidePopups() override { }
    // TreePane and StripPane
    void takeFocus() override { setFocus(); }

    // What the area currently shows (for tests and the screenshot).
    QString caption() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void step(int delta);

    FrameServices& frame_;
    Place place_;
    QString selectedFolder_;
    QString shownPath_;
    int mode_ = 0;
};

} // namespace orvan::ui
