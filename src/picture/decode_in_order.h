#pragma once

#include "picture/jpeg_decoder.h"

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace orvan::picture {

// Decodes a list of files on helper threads, one per core, while the owner takes the results one
// by one in list order. The helpers stay at most `ahead` files in front of the owner, so a long
// list never holds more than that many results at once. Made and used on one thread.
class DecodeInOrder {
public:
    using Decode = std::function<std::optional<DecodedPicture>(const std::string& path)>;

    // `decode` runs on the helpers, several calls at once: it must touch no shared state.
    DecodeInOrder(std::vector<std::string> paths, Decode decode, std::size_t ahead);
    // Lets no further decode start and waits for those in progress.
    ~DecodeInOrder();
    DecodeInOrder(const DecodeInOrder&) = delete;
    DecodeInOrder& operator=(const DecodeInOrder&) = delete;

    // True while results are left to take.
    bool hasNext() const { return taken_ < paths_.size(); }
    // The result for the next file of the list, waiting for it; empty when the file failed or
    // when nothing is left.
    std::optional<DecodedPicture> next();

private:
    void work();

    const std::vector<std::string> paths_;
    const Decode decode_;
    const std::size_t ahead_;
    std::vector<std::optional<DecodedPicture>> results_;
    std::vector<bool> finished_;
    std::size_t started_ = 0;
    std::size_t taken_ = 0;
    bool stopping_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::jthread> helpers_;
};

} // namespace orvan::picture
