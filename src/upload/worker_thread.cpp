#include "upload/worker_thread.h"

namespace orvan::upload {

WorkerThread::~WorkerThread()
{
    if (shared_)
        shared_->stop = true;
    release();
}

bool WorkerThread::Start(Work work)
{
    if (running())
        return false;
    release();
    shared_ = std::make_shared<Shared>();
    shared_->work = std::move(work);
    thread_ = std::thread(&WorkerThread::ThreadMain, shared_);
    return true;
}

void WorkerThread::ThreadMain(const std::shared_ptr<Shared>& shared)
{
    if (!shared->stop) {
        try {
            shared->work(shared->stop);
        } catch (...) {
            // A failing job must still signal its end; what it reports it has reported itself.
        }
    }
    // Whatever the work holds is given up here, on its own thread, before the end is signalled.
    shared->work = nullptr;
    const std::lock_guard lock(shared->mutex);
    shared->done = true;
    shared->signalled.notify_all();
}

void WorkerThread::RequestStop()
{
    if (shared_)
        shared_->stop = true;
}

bool WorkerThread::Stop(std::chrono::milliseconds limit)
{
    RequestStop();
    return Wait(limit);
}

bool WorkerThread::Wait(std::chrono::milliseconds limit) const
{
    if (!shared_)
        return true;
    std::unique_lock lock(shared_->mutex);
    return shared_->signalled.wait_for(lock, limit, [this] { return shared_->done; });
}

bool WorkerThread::running() const
{
    return !Wait(std::chrono::milliseconds(0));
}

// Joins a finished thread; one that is still busy is left to end by itself.
void WorkerThread::release()
{
    if (!thread_.joinable())
        return;
    if (Wait(std::chrono::milliseconds(0)))
        thread_.join();
    else
        thread_.detach();
}

} // namespace orvan::upload
