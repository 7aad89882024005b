#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QProgressDialog;
class QThread;
class QWidget;

namespace orvan::operations {
struct IndexProgress;
struct IndexRunResult;
struct IndexRunStop;
} // namespace orvan::operations

namespace orvan::ui {
class FrameServices;
struct FrameViews;
} // namespace orvan::ui

namespace orvan::app {

// The index-print command in the window: the folder's pictures go onto contact sheets on a thread
// of their own while a modeless progress dialog ("Indexerstellung") tells how far it is and can
// cancel; the frame's commands are disabled and the tree is busy meanwhile. Afterwards the folder
// is opened again with the first sheet current and shown. Owned by the frame; going away ends a
// running run at once, without writing further sheets.
class FrameIndexPrints : public QObject {
public:
    FrameIndexPrints(QWidget& window, ui::FrameServices& frame, const ui::FrameViews& views);
    ~FrameIndexPrints() override;

    // Starts a run over the current picture list; nothing happens without pictures or while a
    // run is going on.
    void start();
    bool running() const { return thread_ != nullptr; }
    // The progress dialog while a run is going on (for tests).
    QProgressDialog* progressDialog() const { return dialog_.get(); }

private:
    void showProgress(const operations::IndexProgress& progress);
    void sheetWritten(const QString& path);
    void finish(const operations::IndexRunResult& result, const QString& outputFolder);
    void showFirstSheet(const QString& outputFolder);

    QWidget& window_;
    ui::FrameServices& frame_;
    const ui::FrameViews& views_;
    std::unique_ptr<QProgressDialog> dialog_;
    std::shared_ptr<operations::IndexRunStop> stop_;
    std::unique_ptr<QThread> thread_;
};

} // namespace orvan::app
