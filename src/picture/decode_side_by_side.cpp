#include "picture/decode_side_by_side.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

namespace orvan::picture {

std::vector<std::optional<DecodedForDisplay>> decodeSideBySide(
    const std::vector<std::string>& paths, const SeparateDecode& decode)
{
    std::vector<std::optional<DecodedForDisplay>> results(paths.size());
    std::atomic<std::size_t> next { 0 };
    const auto work = [&] {
        for (std::size_t i = next++; i < paths.size(); i = next++)
            results[i] = decode(paths[i]);
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t helpers = std::min(cores, paths.size()) - (paths.empty() ? 0 : 1);
    {
        std::vector<std::jthread> threads; // joined at the end of this block, before results go
        threads.reserve(helpers);
        try {
            for (std::size_t i = 0; i < helpers; ++i)
                threads.emplace_back(work);
        } catch (const std::system_error&) {
            // No thread to be had: the calling thread does the rest alone.
        }
        work();
    }
    return results;
}

} // namespace orvan::picture
