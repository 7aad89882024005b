#pragma once

#include "picture/picture.h"

#include <optional>
#include <string>

namespace orvan::picture {

// The first picture of a run, decoded on a thread of its own from the first lines of main while
// the window is being built; the picture display adopts it as it adopts a decode ahead. One per
// run: calls come from the window thread.
namespace startup_decode {

void start(const std::string& path, const DisplayDecodeSettings& settings, LongDateFormatter formatter);
// Whether a decode of `path` was started and not taken yet.
bool has(const std::string& path);
// The decode of `path` with `settings`, waiting for it if it still runs; empty for another file
// or other settings (then it is dropped), and once it was taken.
std::optional<DecodedForDisplay> take(const std::string& path, const DisplayDecodeSettings& settings);

} // namespace startup_decode

} // namespace orvan::picture
