#pragma once

#include "cli/cli_commands.h"

#include <cstdio>
#include <span>
#include <string_view>

namespace orvan::cli {

struct Command {
    std::string_view name;
    int (*run)(const Arguments&);
    std::string_view usage;
};

// Runs the command named by argv[1] from `commands`; -1 when none of them has that name.
inline int runNamedCommand(std::span<const Command> commands, int argc, char* argv[])
{
    if (argc < 2)
        return -1;
    const std::string_view name = argv[1];
    for (const Command& command : commands) {
        if (command.name == name)
            return command.run(Arguments(argv + 2, argv + argc));
    }
    return -1;
}

} // namespace orvan::cli
