#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvan::upload {

// Fills the "%s" and "%d" places of a numbered text with the arguments in order ("%%" is a
// percent sign). Missing arguments leave the place empty; extra ones are ignored. The texts are
// the program's own, but a stray "%" must never reach printf.
std::string formatText(std::string_view pattern, const std::vector<std::string>& arguments);

} // namespace orvan::upload
