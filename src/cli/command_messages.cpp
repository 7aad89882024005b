/*
 * Prints the numbered resource text, with its placeholders filled from the values, to standard
 * error. It always returns exit code 1, so callers can return its result directly.
 */
#include "cli/command_messages.h"

#include "exif/text_format.h"
#include "resources/strings.h"

#include <cstdio>

namespace orvan::cli {

int reportFailure(int textId, std::initializer_list<std::string_view> values)
{
    std::fprintf(stderr, "%s\n", exif::FillPattern(resources::text(textId), values).c_str());
    return 1;
}

} // namespace orvan::cli
