/*
 * Runs one upload session at a time on an UploadThread whose messages reach the frame through a
 * QtEventSink. A generation counter rises with each start and each release, so the wrapped ended
 * call of an older session returns without effect. release detaches the sink and hands the thread
 * over, and stop asks the released thread to end.
 */
#include "ui/panels/transfer/transfer_run.h"

#include "upload/curl_connection.h"
#include "upload/qt_event_sink.h"
#include "upload/upload_thread.h"
#include "upload/worker_event.h"

#include <QCoreApplication>

namespace orvan::ui {

using upload::WorkerMessage;

TransferRun::TransferRun() = default;

TransferRun::~TransferRun()
{
    stop();
}

void TransferRun::start(QObject* frame, upload::UploadJob job, const upload::ServiceHosts& hosts, Calls calls)
{
    stop();
    const int generation = ++generation_;
    // The session's end releases this run before calling the panel, so running() is already false
    // when sessionEnded settles the list.
    auto ended = [this, generation, take = std::move(calls.ended)](const upload::TransferOutcome& outcome) {
        if (generation != generation_)
            return;
        release();
        take(outcome);
    };
    sink_ = std::make_shared<upload::QtEventSink>(frame, std::move(calls.showResultPage), std::move(ended));
    sink_->setDialogSize(std::move(calls.dialogSize));
    thread_ = std::make_unique<upload::UploadThread>();
    thread_->Start(
        std::move(job),
        [hosts](const std::atomic<bool>& stop) { return std::make_unique<upload::CurlConnection>(hosts, stop); },
        sink_);
}

bool TransferRun::running() const
{
    // Waiting zero milliseconds only asks whether the thread has ended; a false answer means it is
    // still working.
    return thread_ && !thread_->Wait(std::chrono::milliseconds(0));
}

std::unique_ptr<upload::UploadThread> TransferRun::release()
{
    ++generation_;
    if (sink_)
        sink_->detach();
    sink_.reset();
    return std::move(thread_);
}

void TransferRun::stop()
{
    if (const std::unique_ptr<upload::UploadThread> thread = release())
        thread->Stop();
}

void TransferRun::discardQueuedMessages(QObject* frame)
{
    // Only text and picture-position events are removed; other events posted to the frame stay
    // queued.
    for (const WorkerMessage message : { WorkerMessage::TransferPanelText, WorkerMessage::CurrentPicture })
        QCoreApplication::removePostedEvents(frame, upload::WorkerEvent::typeOf(message));
}

void TransferRun::postFinished(QObject* frame)
{
    QCoreApplication::postEvent(frame, new upload::WorkerEvent(WorkerMessage::CloseProgressDialog, QString()));
}

} // namespace orvan::ui
