#pragma once

#include <string>

namespace orvan::upload {

struct TransferOutcome;

// Where an upload session reports to, from its worker thread. The window's implementation posts
// each call to the window thread; the command line prints the log.
class UploadEventSink {
public:
    virtual ~UploadEventSink() = default;
    virtual void logLine(const std::string& text) = 0;
    // The size of the page window that the sign-in answer asked for (0 where it gave none); comes
    // before the first page.
    virtual void dialogSize(int /*width*/, int /*height*/) { }
    virtual void showPage(const std::string& address) = 0;
    virtual void currentPicture(int index) = 0;
    virtual void finished() = 0;
    // The service's closing page; returns once the user has closed it.
    virtual void showResultPage(const std::string& address) = 0;
    // Called last, once the session has returned; the outcome is the worker's own copy.
    virtual void ended(const TransferOutcome& outcome) = 0;
};

} // namespace orvan::upload
