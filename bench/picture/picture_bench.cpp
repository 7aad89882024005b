// Showing a large picture and making thumbnails, each timed next to the tool that does the same
// work with the same libraries in the same run: the ratios are what matter, not the absolute times.

#include "bench_pictures.h"
#include "picture/area_scaler.h"
#include "picture/decode_side_by_side.h"
#include "picture/picture.h"
#include "picture/pixel_transform.h"
#include "picture/thumbnail_picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>

namespace {

using namespace orvan::picture;

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kThumbnailCount = 200;

double childCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the tool once per iteration; its processor time is reported as "tool CPU ms" because the
// benchmark's own CPU column only counts this process.
void runTool(benchmark::State& state, const std::string& command)
{
    const double before = childCpuSeconds();
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError(("failed: " + command).c_str());
            return;
        }
    }
    state.counters["tool CPU ms"] = (childCpuSeconds() - before) * 1000 / double(state.iterations());
}

// Load, scaled decode, display conversion and drawing into a full-HD target.
void BM_ShowFitted(benchmark::State& state)
{
    const std::string path = orvan::bench::largePhoto();
    const bool smooth = state.range(0) != 0;
    QImage screen(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    QPainter painter(&screen);
    Picture picture;
    picture.setCacheCapacity(0);
    picture.setScreenSize(kScreenWidth, kScreenHeight);
    picture.setReductionTarget(kScreenWidth, kScreenHeight);
    picture.setReduceWhenDecoding(true);
    picture.setSmoothing(smooth, smooth);
    picture.setTarget(&painter);
    picture.setRectangle(0, 0, kScreenWidth, kScreenHeight);
    for (auto _ : state) {
        picture.show(path);
        if (!picture.loaded()) {
            state.SkipWithError("show failed");
            return;
        }
    }
}
BENCHMARK(BM_ShowFitted)->ArgName("smooth")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The display decode (load, reduced decode, reduction to the screen and the turn the EXIF
// orientation asks for) of the same 6000 × 4000 scan stored with orientation 1, 3 (half a turn)
// or 6 (a quarter, shown 4000 × 6000). On a 1920 × 1080 screen the portrait is shown smaller; on a
// square one both are decoded at half size and shown 1920 × 1280 or 1280 × 1920, so only the turn
// itself differs.
void BM_DisplayDecodeOriented(benchmark::State& state)
{
    const std::string path = orvan::bench::largePhotoWithOrientation(static_cast<int>(state.range(0)));
    const int screenHeight = static_cast<int>(state.range(1));
    Picture picture;
    picture.setCacheCapacity(0);
    picture.setScreenSize(kScreenWidth, screenHeight);
    picture.setReductionTarget(kScreenWidth, static_cast<unsigned>(screenHeight));
    picture.setReduceWhenDecoding(true);
    for (auto _ : state) {
        if (!picture.prepare(path)) {
            state.SkipWithError("decode failed");
            return;
        }
    }
    state.counters["shown width"] = picture.width();
    state.counters["shown height"] = picture.height();
}
BENCHMARK(BM_DisplayDecodeOriented)
    ->ArgNames({ "orientation", "screenHeight" })
    ->ArgsProduct({ { 1, 3, 6 }, { kScreenHeight, kScreenWidth } })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The turn alone, on a display DIB of the size a full-HD screen shows.
void BM_TransformPixels(benchmark::State& state)
{
    const auto transform = static_cast<OrientationTransform>(state.range(0));
    const unsigned width = 1620;
    const unsigned height = kScreenHeight;
    SharedPixels dib = PixelBuffer::allocate(*dibBytes(width, height));
    for (std::size_t i = 0; i < dib->size(); ++i)
        dib->data()[i] = static_cast<std::uint8_t>(i * 31 >> 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(transformPixels(*dib, width, height, Layout::Dib, transform));
    state.counters["MP/s"]
        = benchmark::Counter(double(width) * height / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TransformPixels)->ArgName("transform")->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void BM_DjpegHalf(benchmark::State& state)
{
    runTool(state, "djpeg -scale 1/2 -outfile /dev/null '" + orvan::bench::largePhoto() + "'");
}
BENCHMARK(BM_DjpegHalf)->Unit(benchmark::kMillisecond)->UseRealTime();

// Area averaging of a half-decoded 6000 × 4000 picture down to screen height.
void BM_AreaScaler(benchmark::State& state)
{
    const unsigned sourceWidth = 3000;
    const unsigned sourceHeight = 2000;
    SharedPixels source = PixelBuffer::allocate(std::size_t { sourceWidth } * sourceHeight * 3);
    for (std::size_t i = 0; i < source->size(); ++i)
        source->data()[i] = static_cast<std::uint8_t>(i * 31 >> 3);
    for (auto _ : state) {
        unsigned width = sourceWidth;
        unsigned height = sourceHeight;
        benchmark::DoNotOptimize(AreaScaler::scale(
            AreaScaler::Variant::PackedToDib, source, width, height, { kScreenHeight, sourceHeight }));
    }
    state.counters["source MP/s"] = benchmark::Counter(
        double(sourceWidth) * sourceHeight / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_AreaScaler)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Thumbnails(benchmark::State& state)
{
    const std::vector<std::string> files = orvan::bench::twelveMegapixelSet(kThumbnailCount);
    ThumbnailPicture thumbnail;
    thumbnail.setCacheCapacity(0);
    thumbnail.setReductionTarget(160, 120);
    thumbnail.setReduceWhenDecoding(true);
    for (auto _ : state) {
        for (const std::string& file : files) {
            if (!thumbnail.prepare(file)) {
                state.SkipWithError("thumbnail failed");
                return;
            }
        }
    }
    state.counters["files"] = double(files.size());
}
BENCHMARK(BM_Thumbnails)->Unit(benchmark::kMillisecond)->UseRealTime();

// The film strip's way: the thumbnails it needs decoded with all cores at once.
void BM_ThumbnailsSideBySide(benchmark::State& state)
{
    const std::vector<std::string> files = orvan::bench::twelveMegapixelSet(kThumbnailCount);
    ThumbnailPicture thumbnail;
    thumbnail.setReductionTarget(160, 120);
    thumbnail.setReduceWhenDecoding(true);
    for (auto _ : state) {
        const auto decoded = orvan::picture::decodeSideBySide(
            files, [&](const std::string& file) { return thumbnail.decodeSeparately(file); });
        for (const auto& one : decoded) {
            if (!one) {
                state.SkipWithError("thumbnail failed");
                return;
            }
        }
    }
    state.counters["files"] = double(files.size());
}
BENCHMARK(BM_ThumbnailsSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VipsThumbnail(benchmark::State& state)
{
    const std::vector<std::string> files = orvan::bench::twelveMegapixelSet(kThumbnailCount);
    const auto output = std::filesystem::temp_directory_path() / "orvan-picture-bench" / "vips";
    std::filesystem::create_directories(output);
    std::string command = "vipsthumbnail -s 160x120 -o '" + output.string() + "/%s.jpg'";
    for (const std::string& file : files)
        command += " '" + file + "'";
    runTool(state, command);
    state.counters["files"] = double(files.size());
}
BENCHMARK(BM_VipsThumbnail)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
