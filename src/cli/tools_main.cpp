#include "cli/command_table.h"

// The commands of orvan-cli that need the picture pipeline or the upload: started by orvan-cli
// with the same arguments.

namespace {

constexpr orvan::cli::Command kCommands[] = {
    { "decode", orvan::cli::runDecode,
        "decode FILE OUT.ppm [--upright] [--target WxH] [--smooth] [--gamma G]" },
    { "rotate", orvan::cli::runRotate, "rotate FILE DEGREES" },
    { "redeye", orvan::cli::runRedEye, "redeye FILE --rect LEFT,TOP,RIGHT,BOTTOM [--intensity 1..50]" },
    { "index", orvan::cli::runIndex, "index FOLDER [--out DIR]" },
    { "upload", orvan::cli::runUpload, "upload [--passive] --user U --password P FILE..." },
};

} // namespace

int main(int argc, char* argv[])
{
    const int result = orvan::cli::runNamedCommand(kCommands, argc, argv);
    if (result >= 0)
        return result;
    std::fputs("usage: orvan-cli decode|rotate|redeye|index|upload ...\n", stderr);
    return 2;
}
