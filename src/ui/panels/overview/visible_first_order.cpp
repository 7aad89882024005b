/*
 * Hands out each index once, under one mutex shared by the decoding threads and the window thread.
 * claim searches forward from the current top, wraps to the start when nothing is free from there,
 * and moves the top to what it took.
 */
#include "ui/panels/overview/visible_first_order.h"

namespace orvan::ui {

VisibleFirstOrder::VisibleFirstOrder(std::size_t count)
    : claimed_(count, false)
    , left_(count)
{
}

void VisibleFirstOrder::setTop(std::size_t index)
{
    const std::scoped_lock lock(mutex_);
    if (index < claimed_.size())
        top_ = index;
}

std::optional<std::size_t> VisibleFirstOrder::claim()
{
    const std::scoped_lock lock(mutex_);
    if (left_ == 0)
        return std::nullopt;
    // With 10 items, top 7 and rows 7 to 9 taken, the search from 7 finds nothing and restarts at
    // 0.
    std::optional<std::size_t> next = firstFree(top_);
    if (!next)
        next = firstFree(0);
    // left_ above zero means a free index exists, so the second search always finds one.
    claimed_[*next] = true;
    --left_;
    // Everything above the claimed one from the top is taken: the next search starts there.
    top_ = *next;
    return next;
}

std::optional<std::size_t> VisibleFirstOrder::firstFree(std::size_t from) const
{
    for (std::size_t i = from; i < claimed_.size(); ++i) {
        if (!claimed_[i])
            return i;
    }
    return std::nullopt;
}

} // namespace orvan::ui
