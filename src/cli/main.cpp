#include "cli/cli_commands.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

struct Command {
    std::string_view name;
    int (*run)(const orvan::cli::Arguments&);
    std::string_view usage;
};

constexpr Command kCommands[] = {
    {"exif", orvan::cli::runExif, "exif report FILE [--raw] [--lang de|en] | exif summary FILE... | exif thumbnail FILE OUT | exif texts FILE"},
    {"decode", orvan::cli::runDecode, "decode FILE OUT.ppm [--target WxH] [--smooth] [--gamma G]"},
    {"rotate", orvan::cli::runRotate, "rotate FILE DEGREES"},
    {"upload", orvan::cli::runUpload, "upload [--passive] --user U --password P FILE..."},
};

int printUsage()
{
    std::fputs("usage: orvan-cli COMMAND ...\n", stderr);
    for (const Command& command : kCommands)
        std::fprintf(stderr, "  orvan-cli %.*s\n", static_cast<int>(command.usage.size()), command.usage.data());
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        return printUsage();
    const std::string_view name = argv[1];
    for (const Command& command : kCommands) {
        if (command.name == name)
            return command.run(orvan::cli::Arguments(argv + 2, argv + argc));
    }
    return printUsage();
}
