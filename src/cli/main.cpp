#include "cli/command_table.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

// The front of orvan-cli. It runs the EXIF commands itself and hands every other command to
// orvan-cli-tools beside it: that one links Qt, libjpeg and libcurl, whose loading alone costs
// more than reading the EXIF summaries of a whole folder.

namespace {

constexpr orvan::cli::Command kCommands[] = {
    { "exif", orvan::cli::runExif,
        "exif report FILE [--raw] [--lang de|en] | exif summary FILE... | exif thumbnail FILE OUT | exif "
        "texts FILE" },
};

constexpr std::string_view kToolUsages[] = {
    "decode FILE OUT.ppm [--upright] [--target WxH] [--smooth] [--gamma G]",
    "rotate FILE DEGREES",
    "redeye FILE --rect LEFT,TOP,RIGHT,BOTTOM [--intensity 1..50]",
    "index FOLDER [--out DIR]",
    "upload [--passive] --user U --password P FILE...",
};

int printUsage()
{
    std::fputs("usage: orvan-cli COMMAND ...\n", stderr);
    for (const orvan::cli::Command& command : kCommands)
        std::fprintf(
            stderr, "  orvan-cli %.*s\n", static_cast<int>(command.usage.size()), command.usage.data());
    for (std::string_view usage : kToolUsages)
        std::fprintf(stderr, "  orvan-cli %.*s\n", static_cast<int>(usage.size()), usage.data());
    return 2;
}

std::string toolsPath()
{
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return "orvan-cli-tools";
    std::string path(self, static_cast<size_t>(length));
    return path.substr(0, path.rfind('/') + 1) + "orvan-cli-tools";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        return printUsage();
    const int result = orvan::cli::runNamedCommand(kCommands, argc, argv);
    if (result >= 0)
        return result;
    for (std::string_view usage : kToolUsages) {
        if (usage.substr(0, usage.find(' ')) == argv[1]) {
            const std::string tools = toolsPath();
            execv(tools.c_str(), argv);
            std::fprintf(stderr, "orvan-cli: %s: %s\n", tools.c_str(), std::strerror(errno));
            return 2;
        }
    }
    return printUsage();
}
