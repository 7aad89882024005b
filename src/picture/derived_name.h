#pragma once

#include <string>
#include <string_view>

namespace orvan::picture {

// The name of a file written beside a picture: the picture's path with the extension of its file
// name replaced by `suffix` ("/fotos/IMG_1.JPG" with "_rotate.jpg" gives
// "/fotos/IMG_1_rotate.jpg"). Only a dot in the file name counts, never one in a folder name;
// a file name without a dot gets the suffix appended.
std::string derivedName(std::string_view path, std::string_view suffix);

} // namespace orvan::picture
