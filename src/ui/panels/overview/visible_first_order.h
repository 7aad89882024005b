#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <vector>

namespace orvan::ui {

// The order in which the overview's thumbnails are decoded: from the item at the top of the
// visible part of the list to the end, then the ones before it; when the list is scrolled, the
// pictures from the new top on come next. Shared by the decoding threads (which claim pictures)
// and the window thread (which reports the top).
class VisibleFirstOrder {
public:
    explicit VisibleFirstOrder(std::size_t count);

    // The item now at the top of the visible area; ignored outside the list.
    void setTop(std::size_t index);
    // The next picture nobody has claimed yet, now marked as claimed; empty when none is left.
    std::optional<std::size_t> claim();

private:
    std::optional<std::size_t> firstFree(std::size_t from) const;

    mutable std::mutex mutex_;
    std::vector<bool> claimed_;
    std::size_t top_ = 0;
    std::size_t left_;
};

} // namespace orvan::ui
