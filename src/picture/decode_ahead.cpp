/*
 * Runs one background thread that decodes requests for display; the owner's calls and that thread
 * share pending_, working_, done_ and dropWorking_ under mutex_, and every change is signalled
 * through changed_. A request waits in pending_ and moves to working_ when the thread picks it up.
 * It is decoded with the lock released and lands in done_ unless forget or forgetAll set
 * dropWorking_ in the meantime, and take hands out done_ once.
 */
#include "picture/decode_ahead.h"

namespace orvan::picture {

// thread_ is the last member declared, so every other member is initialised before run starts.
DecodeAhead::DecodeAhead()
    : thread_([this] { run(); })
{
}

DecodeAhead::~DecodeAhead()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // With pending_ dropped, the thread finds stopping_ once its current decode ends and
        // returns instead of starting another.
        pending_.reset();
    }
    changed_.notify_all();
    thread_.join();
}

void DecodeAhead::request(
    const std::string& path, const DisplayDecodeSettings& settings, LongDateFormatter formatter)
{
    {
        std::lock_guard lock(mutex_);
        const bool inWork = working_ && !dropWorking_ && working_->matches(path, settings);
        if (inWork || (done_ && done_->request.matches(path, settings)))
            return;
        pending_ = Request { path, settings, std::move(formatter) };
    }
    changed_.notify_all();
}

std::optional<DecodedForDisplay> DecodeAhead::take(
    const std::string& path, const DisplayDecodeSettings& settings)
{
    std::unique_lock lock(mutex_);
    // When the matching request is still queued but nothing is working, the thread is about to
    // take it, so the code below waits instead.
    if (pending_ && pending_->matches(path, settings) && working_) {
        // Queued behind another file: the caller decodes it sooner than the worker would.
        pending_.reset();
        return std::nullopt;
    }
    const auto inProgress = [&] {
        const bool queued = pending_ && pending_->matches(path, settings);
        return queued || (working_ && !dropWorking_ && working_->matches(path, settings));
    };
    changed_.wait(lock, [&] { return !inProgress(); });
    if (!done_ || !done_->request.matches(path, settings))
        return std::nullopt;
    // done_ is cleared, so a second take of the same decode gives nothing; decoded itself is empty
    // when the file failed.
    std::optional<DecodedForDisplay> decoded = std::move(done_->decoded);
    done_.reset();
    return decoded;
}

bool DecodeAhead::isDecoded(const std::string& path) const
{
    std::lock_guard lock(mutex_);
    // Unlike take, this compares only the path and not the settings.
    return done_ && done_->request.path == path && done_->decoded;
}

bool DecodeAhead::isFinished(const std::string& path) const
{
    std::lock_guard lock(mutex_);
    return done_ && done_->request.path == path;
}

void DecodeAhead::setFinishedHandler(std::function<void()> handler)
{
    std::lock_guard lock(mutex_);
    finished_ = std::move(handler);
}

void DecodeAhead::forget(const std::string& path)
{
    std::lock_guard lock(mutex_);
    if (pending_ && pending_->path == path)
        pending_.reset();
    if (working_ && working_->path == path)
        dropWorking_ = true;
    if (done_ && done_->request.path == path)
        done_.reset();
}

void DecodeAhead::forgetAll()
{
    std::lock_guard lock(mutex_);
    pending_.reset();
    done_.reset();
    if (working_)
        dropWorking_ = true;
}

void DecodeAhead::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || pending_; });
        if (stopping_)
            return;
        working_ = std::move(pending_);
        // The moved-from optional still holds a value, so it is reset explicitly.
        pending_.reset();
        dropWorking_ = false;
        // The decode runs unlocked so that request, take and forget do not block behind it.
        lock.unlock();
        std::optional<DecodedForDisplay> decoded
            = Picture::decodeForDisplay(working_->path, working_->settings, working_->formatter);
        lock.lock();
        const bool kept = !dropWorking_;
        if (kept)
            done_ = Result { std::move(*working_), std::move(decoded) };
        working_.reset();
        dropWorking_ = false;
        changed_.notify_all();
        if (kept && finished_) {
            // The handler is copied and called unlocked, so it can call back into this object, and
            // setFinishedHandler cannot change it during the call.
            const std::function<void()> finished = finished_;
            lock.unlock();
            finished();
            lock.lock();
        }
    }
}

} // namespace orvan::picture
