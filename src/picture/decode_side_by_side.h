#pragma once

#include "picture/decoded_for_display.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvan::picture {

// Runs `work` on up to `most` cores at once, the calling thread being one of them, and returns when
// every call has returned. The calls share their job among themselves (each takes the next piece
// until none is left).
void onAllCores(const std::function<void()>& work, std::size_t most);

using SeparateDecode = std::function<std::optional<DecodedForDisplay>(const std::string& path)>;

// Runs `decode` for every path with all cores at once (the calling thread is one of them) and
// gives the results in the order of `paths`, an empty one where a file failed. Returns when all
// are done. `decode` must touch no state that another call touches.
std::vector<std::optional<DecodedForDisplay>> decodeSideBySide(
    const std::vector<std::string>& paths, const SeparateDecode& decode);

} // namespace orvan::picture
