#pragma once

#include "upload/service_hosts.h"
#include "upload/transfer_outcome.h"
#include "upload/upload_job.h"

#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace orvan::upload {
class QtEventSink;
class UploadThread;
} // namespace orvan::upload

namespace orvan::ui {

// The upload thread of the transfer panel and the sink that posts its session's messages to the
// main frame. Sessions are counted, so the end of one that was taken away (stopped, or left with
// the panel) is never taken for a later one's.
class TransferRun {
public:
    struct Calls {
        std::function<void(const QString& address)> showResultPage;
        std::function<void(int width, int height)> dialogSize;
        std::function<void(const upload::TransferOutcome& outcome)> ended;
    };

    TransferRun();
    ~TransferRun();
    TransferRun(const TransferRun&) = delete;
    TransferRun& operator=(const TransferRun&) = delete;

    // Starts a session over the service's connection; its messages go to `frame`.
    void start(QObject* frame, upload::UploadJob job, const upload::ServiceHosts& hosts, Calls calls);
    bool running() const;
    // Takes the thread away: nothing of its session reaches the panel any more. Null when there
    // is none.
    std::unique_ptr<upload::UploadThread> release();
    // Releases the thread and stops it (waiting a second at most).
    void stop();

    // Drops the log lines and list positions still queued for the frame.
    static void discardQueuedMessages(QObject* frame);
    // Closes the frame's page window and lets it repaint the picture view.
    static void postFinished(QObject* frame);

private:
    std::unique_ptr<upload::UploadThread> thread_;
    std::shared_ptr<upload::QtEventSink> sink_;
    int generation_ = 0;
};

} // namespace orvan::ui
