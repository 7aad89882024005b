#pragma once

#include "upload/transfer_outcome.h"
#include "upload/upload_job.h"

#include <atomic>
#include <string>
#include <vector>

namespace orvan::upload {

class ServiceConnection;
class UploadEventSink;

// One upload session, run on the worker thread: signs in over HTTP (unless an album is being
// resumed), changes into the album folder over FTP, puts and confirms each picture under a
// numbered name (a resumed album goes on after the numbers already there), closes the album and
// reports every step to the sink. It works on its own copy of the job and returns what
// is left; the window takes that over on its own thread.
class UploadWorker {
public:
    static constexpr const char* kUserAgent = "Orvan/1.1 client";

    UploadWorker(
        UploadJob job, ServiceConnection& connection, UploadEventSink& sink, const std::atomic<bool>& stop);

    TransferOutcome Run();

    // An album folder is used in FTP commands and addresses; one that could leave the album or
    // carry further commands is refused.
    static bool isSafeAlbumFolder(const std::string& folder);

private:
    enum class Step { Go, Cleanup, Abandon };

    bool stopped() const { return stop_.load(); }
    // Posts "finished" when a stop was asked for; the session then ends where it is.
    bool endsForStop();
    void log(int textId, const std::vector<std::string>& arguments = {});
    Step signIn();
    Step enterAlbum();
    Step sendPictures();
    Step closeAlbum();
    void sendOne(size_t& index, int attempt, int total);
    TransferOutcome abandon();
    TransferOutcome cleanup();
    std::string confirmationAddress() const;
    // The first free number of a resumed album: one past the highest "NNNN_" prefix of the
    // pictures already in its folder on the server, so none of them is overwritten.
    int nextFreeNumber();

    UploadJob job_;
    ServiceConnection& connection_;
    UploadEventSink& sink_;
    const std::atomic<bool>& stop_;
    TransferOutcome outcome_;
    bool resumed_ = false;
    int firstNumber_ = 0;
};

} // namespace orvan::upload
