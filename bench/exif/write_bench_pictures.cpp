// Writes the benchmark's folder of camera-sized pictures for the whole-program timing script.
#include "bench_pictures.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: write_bench_pictures FOLDER COUNT\n", stderr);
        return 2;
    }
    orvan::bench::WriteBenchPictures(argv[1], std::atoi(argv[2]));
    return 0;
}
