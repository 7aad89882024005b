#pragma once

#include "upload/upload_event_sink.h"

#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace orvan::upload {

// The window's event sink: turns a session's reports into WorkerEvents posted to a receiver
// (log line 0x8006, show page 0x8004, current picture 0x800A, finished 0x8005), and runs the
// closing page and the outcome hand-over on the receiver's thread. Once the receiver is destroyed
// the sink drops whatever the worker still reports.
class QtEventSink : public UploadEventSink {
public:
    // Shows the closing page modally; the worker waits until it returns.
    using ResultPage = std::function<void(const QString& address)>;
    using Ended = std::function<void(const TransferOutcome& outcome)>;
    using DialogSize = std::function<void(int width, int height)>;

    QtEventSink(QObject* receiver, ResultPage showResultPage, Ended ended);

    // Runs on the receiver's thread before the page that follows the sign-in is shown.
    void setDialogSize(DialogSize take) { dialogSize_ = std::move(take); }

    void logLine(const std::string& text) override;
    void dialogSize(int width, int height) override;
    void showPage(const std::string& address) override;
    void currentPicture(int index) override;
    void finished() override;
    void showResultPage(const std::string& address) override;
    void ended(const TransferOutcome& outcome) override;

    // Stops all further posting; called by the receiver's destruction too.
    void detach();

private:
    void post(int message, const QString& text, int number);
    bool invoke(std::function<void()> call);

    // Shared with the receiver's destroyed() handler, which may run after this sink is gone.
    struct Target {
        std::mutex mutex;
        std::condition_variable changed; // a closing page was closed, or the receiver went away
        QObject* receiver;
    };
    std::shared_ptr<Target> target_;
    ResultPage showResultPage_;
    Ended ended_;
    DialogSize dialogSize_;
};

} // namespace orvan::upload
