#pragma once

#include "upload/transfer_outcome.h"
#include "upload/upload_job.h"
#include "upload/worker_thread.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace orvan::upload {

class ServiceConnection;
class UploadEventSink;

// Runs one UploadWorker on a WorkerThread for the transfer panel or the command line. The worker
// gets its own copy of the job and co-owns its connection and sink; its outcome is kept here for
// whoever settles the transfer list after stopping or waiting, and is handed to the sink's ended().
class UploadThread {
public:
    // Makes the connection on the worker thread; it may watch the stop flag to cut a transfer short.
    using ConnectionFactory
        = std::function<std::unique_ptr<ServiceConnection>(const std::atomic<bool>& stop)>;

    UploadThread();
    bool Start(UploadJob job, ConnectionFactory makeConnection, std::shared_ptr<UploadEventSink> sink);
    void RequestStop() { thread_.RequestStop(); }
    bool Stop(std::chrono::milliseconds limit = WorkerThread::kStopWait) { return thread_.Stop(limit); }
    bool Wait(std::chrono::milliseconds limit) const { return thread_.Wait(limit); }
    // Present once the session has returned.
    std::optional<TransferOutcome> outcome() const;

private:
    struct Result {
        mutable std::mutex mutex;
        std::optional<TransferOutcome> outcome;
    };
    std::shared_ptr<Result> result_;
    WorkerThread thread_;
};

} // namespace orvan::upload
