/*
 * Cuts the path at the dot of its extension and appends the suffix.
 */
#include "picture/derived_name.h"

namespace orvan::picture {

std::string derivedName(std::string_view path, std::string_view suffix)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = path.rfind('.');
    // A dot before nameStart lies in a folder name: "/a.b/c" with "_x" gives "/a.b/c_x".
    const std::size_t stem = dot != std::string_view::npos && dot >= nameStart ? dot : path.size();
    std::string name(path.substr(0, stem));
    name += suffix;
    return name;
}

} // namespace orvan::picture
