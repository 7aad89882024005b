// Puts the benchmark's 12-megapixel pictures into a folder of their own (hard links, no extra
// disk space) for the whole-program timing scripts.
#include "bench_pictures.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: write_twelve_megapixel_set FOLDER COUNT\n", stderr);
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path folder = argv[1];
    fs::create_directories(folder);
    for (const std::string& source : orvan::bench::twelveMegapixelSet(std::atoi(argv[2]))) {
        const fs::path link = folder / fs::path(source).filename();
        if (!fs::exists(link))
            fs::create_hard_link(source, link);
    }
    return 0;
}
