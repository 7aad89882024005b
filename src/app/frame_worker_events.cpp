/*
 * Turns the upload worker's posted events into frame actions. handle accepts only event types in
 * the user range from ShowProgressDialog to TransferPanelPage. The page messages open or close the
 * one HtmlDialog kept here. The transfer-panel messages go on to the picture view with their text
 * and number.
 */
#include "app/frame_worker_events.h"

#include "ui/common/frame_state.h"
#include "ui/common/picture_pane.h"
#include "ui/html/html_dialog.h"
#include "ui/view_factory.h"
#include "upload/worker_event.h"

namespace orvan::app {

namespace {

using upload::WorkerMessage;

constexpr int kFirstType = QEvent::User + static_cast<int>(WorkerMessage::ShowProgressDialog);
constexpr int kLastType = QEvent::User + static_cast<int>(WorkerMessage::TransferPanelPage);

} // namespace

FrameWorkerEvents::FrameWorkerEvents(QWidget& window, const ui::FrameState& state, const ui::FrameViews& views)
    : window_(window)
    , state_(state)
    , views_(views)
{
}

FrameWorkerEvents::~FrameWorkerEvents() = default;

bool FrameWorkerEvents::handle(QEvent* event)
{
    const int type = event->type();
    if (type < kFirstType || type > kLastType)
        return false;
    // An event in the range that is not a WorkerEvent is still taken as handled.
    const auto* worker = dynamic_cast<const upload::WorkerEvent*>(event);
    if (!worker)
        return true;
    switch (worker->message()) {
    case WorkerMessage::ShowProgressDialog:
        // The old page window goes before the new one is made, so at most one exists.
        page_.reset();
        page_ = std::make_unique<ui::HtmlDialog>(state_.settings.htmlDialogW, state_.settings.htmlDialogH, &window_);
        page_->setModal(false);
        page_->navigate(worker->text());
        page_->show();
        break;
    case WorkerMessage::CloseProgressDialog:
        page_.reset();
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
