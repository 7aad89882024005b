#pragma once

#include <string_view>

namespace orvan::resources {

// The program's numbered German text (UTF-8); empty when the number is unknown.
std::string_view text(int id);

} // namespace orvan::resources
