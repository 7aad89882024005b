/*
 * Spreads independent decodes over threads that each pull the next index from a shared atomic
 * counter.
 */
#include "picture/decode_side_by_side.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

namespace orvan::picture {

void onAllCores(const std::function<void()>& work, std::size_t most)
{
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // The calling thread counts as one core: 8 cores with most 3 give 2 helpers, and most 0 gives
    // none.
    const std::size_t helpers = std::min(cores, most) - (most == 0 ? 0 : 1);
    std::vector<std::jthread> threads; // joined before this returns
    threads.reserve(helpers);
    try {
        for (std::size_t i = 0; i < helpers; ++i)
            threads.emplace_back(work);
    } catch (const std::system_error&) {
        // No thread to be had: the calling thread does the rest alone.
    }
    work();
}

std::vector<std::optional<DecodedForDisplay>> decodeSideBySide(
    const std::vector<std::string>& paths, const SeparateDecode& decode)
{
    std::vector<std::optional<DecodedForDisplay>> results(paths.size());
    std::atomic<std::size_t> next { 0 };
    onAllCores(
        [&] {
            // Each index is handed out once, and each call writes only its own slot of results, so
            // no lock is needed.
            for (std::size_t i = next++; i < paths.size(); i = next++)
                results[i] = decode(paths[i]);
        },
        paths.size());
    return results;
}

} // namespace orvan::picture
