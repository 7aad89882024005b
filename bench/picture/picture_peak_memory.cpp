// Peak memory of showing one 6000 × 4000 picture fitted to a full-HD screen: the growth of the
// process's high-water mark, next to the size of one full-size RGB copy.

#include "bench_pictures.h"
#include "picture/picture.h"

#include <QImage>
#include <QPainter>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

long highWaterKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    const bool smooth = argc > 1 && std::string(argv[1]) == "--smooth";
    const bool generated = !std::filesystem::exists(orvan::bench::largePhotoPath());
    const std::string path = orvan::bench::largePhoto();
    // Making the picture raised the high-water mark; measure in a fresh process.
    if (generated)
        return execv("/proc/self/exe", argv) == 0 ? 0 : 1;
    QImage screen(1920, 1080, QImage::Format_RGB32);
    screen.fill(0);
    QPainter painter(&screen);
    orvan::picture::Picture picture;
    picture.setScreenSize(1920, 1080);
    picture.setReductionTarget(1920, 1080);
    picture.setReduceWhenDecoding(true);
    picture.setSmoothing(smooth, smooth);
    picture.setTarget(&painter);
    picture.setRectangle(0, 0, 1920, 1080);

    const long before = highWaterKiB();
    picture.show(path);
    const long after = highWaterKiB();
    if (!picture.loaded())
        return 1;
    std::printf("showing 6000x4000%s: peak grew by %.1f MB (one full-size RGB copy: %.1f MB)\n",
        smooth ? " smoothed" : "", (after - before) / 1024.0, 6000.0 * 4000 * 3 / 1048576.0);
    return 0;
}
