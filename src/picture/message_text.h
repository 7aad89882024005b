#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace orvan::picture {

// Fills the "%s" places of a numbered text in order; spare places stay empty.
std::string fillMessage(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace orvan::picture
