#pragma once

#include "picture/picture.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace orvan::picture {

// Decodes the picture the user will most likely want next on a thread of its own, while the
// current one is on screen, so that stepping on shows it at once. It holds one request at a time:
// a newer request replaces one that has not started, and a finished decode waits to be taken
// until the next one finishes. Owned by the view that shows pictures; all calls come from its
// thread.
class DecodeAhead {
public:
    DecodeAhead();
    // Waits for a decode in progress (a fraction of a second at most).
    ~DecodeAhead();
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;

    // Asks for `path` to be decoded with `settings`; nothing happens when exactly that is already
    // being decoded or waiting to be taken.
    void request(const std::string& path, const DisplayDecodeSettings& settings, LongDateFormatter formatter);
    // The decode of `path` with `settings`, waiting for it when it is in progress or about to
    // start; empty when there is none (never asked for, queued behind another file, other
    // settings, or the file failed).
    std::optional<DecodedForDisplay> take(const std::string& path, const DisplayDecodeSettings& settings);
    // True when a finished decode of `path` waits to be taken.
    bool isDecoded(const std::string& path) const;
    // True when the decode of `path` has ended, well or not: take gives its result at once.
    bool isFinished(const std::string& path) const;
    // Called on the decoding thread after each decode that is kept (nothing locked then), so the
    // owner can come back for it on its own thread. Set before the first request.
    void setFinishedHandler(std::function<void()> handler);
    // Drops every request and result for `path`, also one still in progress (its file changed).
    void forget(const std::string& path);
    void forgetAll();

private:
    struct Request {
        std::string path;
        DisplayDecodeSettings settings;
        LongDateFormatter formatter;

        bool matches(const std::string& otherPath, const DisplayDecodeSettings& otherSettings) const
        {
            return path == otherPath && settings == otherSettings;
        }
    };
    struct Result {
        Request request;
        std::optional<DecodedForDisplay> decoded;
    };

    void run();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Request> pending_;
    std::optional<Request> working_;
    std::optional<Result> done_;
    // Set when the decode in progress was forgotten: its result is dropped when it comes.
    bool dropWorking_ = false;
    bool stopping_ = false;
    std::function<void()> finished_;
    std::thread thread_;
};

} // namespace orvan::picture
