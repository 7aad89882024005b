#include "app/frame_worker_events.h"

#include "ui/common/picture_pane.h"
#include "ui/view_factory.h"
#include "upload/worker_event.h"

namespace orvan::app {

namespace {

using upload::WorkerMessage;

constexpr int kFirstType = QEvent::User + static_cast<int>(WorkerMessage::ShowProgressDialog);
constexpr int kLastType = QEvent::User + static_cast<int>(WorkerMessage::TransferPanelPage);

} // namespace

FrameWorkerEvents::FrameWorkerEvents(QWidget& window, const ui::FrameViews& views)
    : window_(window)
    , views_(views)
{
}

bool FrameWorkerEvents::handle(QEvent* event)
{
    const int type = event->type();
    if (type < kFirstType || type > kLastType)
        return false;
    const auto* worker = dynamic_cast<const upload::WorkerEvent*>(event);
    if (!worker)
        return true;
    switch (worker->message()) {
    case WorkerMessage::ShowProgressDialog:
        progress_ = std::make_unique<QMessageBox>(
            QMessageBox::NoIcon, window_.windowTitle(), worker->text(), QMessageBox::Ok, &window_);
        progress_->setModal(false);
        progress_->show();
        break;
    case WorkerMessage::CloseProgressDialog:
        progress_.reset();
        views_.pictureWidget->update();
        break;
    case WorkerMessage::TransferPanelText:
    case WorkerMessage::TransferPanelPage:
    case WorkerMessage::CurrentPicture:
        views_.picture->transferPanelMessage(
            static_cast<int>(worker->message()), worker->text(), worker->number());
        break;
    }
    return true;
}

} // namespace orvan::app
