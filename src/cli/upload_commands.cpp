#include "cli/cli_commands.h"

#include <cstdio>

namespace orvan::cli {

int runUpload(const Arguments&)
{
    std::fputs("not available yet\n", stderr);
    return 2;
}

} // namespace orvan::cli
