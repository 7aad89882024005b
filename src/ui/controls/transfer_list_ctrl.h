#pragma once

#include "picture/thumbnail_picture.h"
#include "ui/controls/panel_control.h"
#include "ui/controls/popup_text.h"

#include <QImage>
#include <QTreeWidget>

#include <functional>

namespace orvan::ui {

// The transfer panel's list of pictures: one line per path under a single column whose heading
// says how many there are. A path wider than the list is shown whole in a CPopupText after the
// pointer has rested on it for a second; the selected picture's preview goes to onPreview, a click
// on the heading to onColumnClick. Tab and Esc go to the panel first.
class TransferListCtrl : public PanelControl<QTreeWidget> {
public:
    static constexpr int kPopupDelay = 1000;
    static constexpr int kPreviewWidth = 100;
    static constexpr int kPreviewHeight = 150;
    static constexpr std::uint32_t kPreviewBackground = 0xFFE6E6;

    TransferListCtrl(PanelControlHost& host, int command, const QString& name, QWidget* parent);

    // Fills the list with `paths` in their order under `heading`; the column spans the screen when
    // the list is empty, else it fits the longest path.
    void fill(const QStringList& paths, const QString& heading);
    QStringList selectedPaths() const;
    // Selects only the entry at `row`, shows and focuses it.
    void selectOnly(int row);
    // The path at `row` (empty outside the list).
    QString pathAt(int row) const;

    // The picture file at `path` reduced into 100 × 150 pixels on the light preview background.
    QImage previewOf(const QString& path);

    CPopupText& popup() { return popup_; }

    std::function<void(const QImage&)> onPreview;
    std::function<void()> onColumnClick;

protected:
    bool offersToPanel(int key) const override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void hoverOver(int row);
    void selectionChanged();

    CPopupText popup_;
    int hovered_ = -1;
    picture::ThumbnailPicture preview_;
};

} // namespace orvan::ui
