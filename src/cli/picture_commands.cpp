#include "cli/cli_commands.h"

#include <cstdio>

namespace orvan::cli {

int runDecode(const Arguments&)
{
    std::fputs("not available yet\n", stderr);
    return 2;
}

int runRotate(const Arguments&)
{
    std::fputs("not available yet\n", stderr);
    return 2;
}

} // namespace orvan::cli
