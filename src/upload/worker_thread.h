#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace orvan::upload {

// A background job with a stop flag and a completion event, shared by the upload and the overview
// loader. Stop() sets the flag and waits a bounded time. The flag, the event and the work itself
// live in state that the running thread co-owns, so a thread that outlives a timed-out Stop (or
// this object) never touches freed memory; such a thread is detached and ends on its own.
class WorkerThread {
public:
    using Work = std::function<void(const std::atomic<bool>& stop)>;
    static constexpr std::chrono::milliseconds kStopWait { 1000 };

    WorkerThread() = default;
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Runs `work` on a new thread unless one is still running. Exceptions from the work are
    // caught and dropped; the completion event is signalled either way.
    bool Start(Work work);
    void RequestStop();
    // Sets the stop flag and waits at most `limit` for the work to end; true when it has ended.
    bool Stop(std::chrono::milliseconds limit = kStopWait);
    // True once the work has ended (at once when nothing was started).
    bool Wait(std::chrono::milliseconds limit) const;
    bool running() const;

private:
    struct Shared {
        std::atomic<bool> stop { false };
        std::mutex mutex;
        std::condition_variable signalled;
        bool done = false;
        Work work;
    };
    static void ThreadMain(const std::shared_ptr<Shared>& shared);
    void release();

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

} // namespace orvan::upload
