/*
 * Starts one upload session on a WorkerThread and keeps its outcome in a mutex-guarded Result that
 * the running thread co-owns, so outcome() can be read from the window thread while or after the
 * session runs, and the result is stored before the sink hears ended().
 */
#include "upload/upload_thread.h"

#include "upload/service_connection.h"
#include "upload/upload_event_sink.h"
#include "upload/upload_worker.h"

namespace orvan::upload {

UploadThread::UploadThread()
    : result_(std::make_shared<Result>())
{
}

bool UploadThread::Start(
    UploadJob job, ConnectionFactory makeConnection, std::shared_ptr<UploadEventSink> sink)
{
    if (thread_.running())
        return false;
    // A fresh Result for each start means an earlier thread, detached after a timed-out stop,
    // writes only into its own Result and never into this session's.
    result_ = std::make_shared<Result>();
    return thread_.Start([job = std::move(job), makeConnection = std::move(makeConnection),
                             sink = std::move(sink), result = result_](const std::atomic<bool>& stop) {
        // When the factory yields no connection, the outcome keeps the job's whole pending list
        // and folder as unsent.
        TransferOutcome outcome;
        outcome.unsent = job.pending;
        outcome.albumFolder = job.albumFolder;
        if (std::unique_ptr<ServiceConnection> connection = makeConnection(stop))
            outcome = UploadWorker(job, *connection, *sink, stop).Run();
        {
            const std::lock_guard lock(result->mutex);
            result->outcome = outcome;
        }
        sink->ended(outcome);
    });
}

std::optional<TransferOutcome> UploadThread::outcome() const
{
    const std::lock_guard lock(result_->mutex);
    return result_->outcome;
}

} // namespace orvan::upload
