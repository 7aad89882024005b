#pragma once

#include <map>
#include <string>

namespace orvan::picture {

// A small cache keyed by file path that evicts the least recently used entry. Every store or hit
// gives the entry the next value of a use counter as its stamp; when the cache holds more
// entries than its capacity, the entry with the smallest stamp goes. Paths are compared exactly
// as given: the same file under a differently written path is a different entry.
template <typename Value> class StampCache {
public:
    // Stores (or replaces) the value of `path`; does nothing when the capacity is below 1.
    void store(const std::string& path, Value value, int capacity)
    {
        if (capacity < 1)
            return;
        Slot& slot = entries_[path];
        slot.value = std::move(value);
        slot.stamp = counter_++;
        while (entries_.size() > static_cast<std::size_t>(capacity))
            evictOldest();
    }

    // The value of `path` with a fresh stamp, or null.
    Value* find(const std::string& path)
    {
        const auto entry = entries_.find(path);
        if (entry == entries_.end())
            return nullptr;
        entry->second.stamp = counter_++;
        return &entry->second.value;
    }

    bool contains(const std::string& path) const { return entries_.count(path) != 0; }
    void remove(const std::string& path) { entries_.erase(path); }
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Slot {
        Value value {};
        int stamp = 0;
    };

    void evictOldest()
    {
        auto oldest = entries_.begin();
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if (entry->second.stamp < oldest->second.stamp)
                oldest = entry;
        }
        entries_.erase(oldest);
    }

    std::map<std::string, Slot> entries_;
    int counter_ = 0;
};

} // namespace orvan::picture
