/*
 * Helpers claim list indices in order by incrementing started_, decode with the lock released, and
 * store the result in their own slot of results_ and finished_. next waits on finished_ at taken_,
 * moves the result out and advances taken_. This reopens the window started_ < taken_ + ahead_ for
 * helpers waiting on it.
 */
#include "picture/decode_in_order.h"

#include <algorithm>
#include <system_error>

namespace orvan::picture {

DecodeInOrder::DecodeInOrder(std::vector<std::string> paths, Decode decode, std::size_t ahead)
    : paths_(std::move(paths))
    , decode_(std::move(decode))
    , ahead_(std::max<std::size_t>(ahead, 1))
    , results_(paths_.size())
    , finished_(paths_.size(), false)
{
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // There is no helper when the list is empty, and ahead_ also bounds how many helpers are made.
    const std::size_t helpers = std::min({ cores, ahead_, paths_.size() });
    try {
        for (std::size_t i = 0; i < helpers; ++i)
            helpers_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
        // With fewer helpers, or none, next() decodes what nobody has started.
    }
}

DecodeInOrder::~DecodeInOrder()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    helpers_.clear(); // joins
}

void DecodeInOrder::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(
            lock, [this] { return stopping_ || started_ >= paths_.size() || started_ < taken_ + ahead_; });
        if (stopping_ || started_ >= paths_.size())
            return;
        const std::size_t index = started_++;
        lock.unlock();
        std::optional<DecodedPicture> result = decode_(paths_[index]);
        lock.lock();
        results_[index] = std::move(result);
        finished_[index] = true;
        changed_.notify_all();
    }
}

std::optional<DecodedPicture> DecodeInOrder::next()
{
    std::unique_lock lock(mutex_);
    if (taken_ >= paths_.size())
        return std::nullopt;
    const std::size_t index = taken_;
    // Without helpers the owner decodes the file itself; with helpers it only waits, even for a
    // file that has not started yet.
    if (index >= started_ && helpers_.empty()) {
        ++started_;
        lock.unlock();
        std::optional<DecodedPicture> result = decode_(paths_[index]);
        lock.lock();
        ++taken_;
        return result;
    }
    changed_.wait(lock, [&] { return finished_[index]; });
    std::optional<DecodedPicture> result = std::move(results_[index]);
    // The moved-from slot is reset so it releases its contents now rather than at destruction.
    results_[index].reset();
    ++taken_;
    lock.unlock();
    changed_.notify_all();
    return result;
}

} // namespace orvan::picture
