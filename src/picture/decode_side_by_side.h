#pragma once

#include "picture/decoded_for_display.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvan::picture {

using SeparateDecode = std::function<std::optional<DecodedForDisplay>(const std::string& path)>;

// Runs `decode` for every path with all cores at once (the calling thread is one of them) and
// gives the results in the order of `paths`, an empty one where a file failed. Returns when all
// are done. `decode` must touch no state that another call touches.
std::vector<std::optional<DecodedForDisplay>> decodeSideBySide(
    const std::vector<std::string>& paths, const SeparateDecode& decode);

} // namespace orvan::picture
