// Cost of reading the exposure summary of a folder of camera pictures, as the heading strip does
// when a folder is opened.
#include "bench_pictures.h"

#include "exif/exif_reader.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kPictures = 200;

// Makes sure the 200 generated files exist, then lists every entry in the folder, including any
// other files there, in the order the directory iterator returns them.
std::vector<std::filesystem::path> Pictures()
{
    const std::filesystem::path folder = orvan::bench::BenchPictureFolder();
    orvan::bench::WriteBenchPictures(folder, kPictures);
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        paths.push_back(entry.path());
    return paths;
}

// The date formatter handed to ExifReader returns day.month; for example, day 5 and month 3 give
// "5.3".
std::string Date(const orvan::exif::DateTime& d)
{
    return std::to_string(d.day) + "." + std::to_string(d.month);
}

void ReadFolderSummary(benchmark::State& state)
{
    // Files are generated and listed before the timed loop, so set-up is not timed.
    const std::vector<std::filesystem::path> paths = Pictures();
    for (auto _ : state) {
        for (const std::filesystem::path& path : paths) {
            // A new reader is made for every file in every iteration, so each pass opens and
            // parses all the files again.
            orvan::exif::ExifReader reader(path, Date);
            benchmark::DoNotOptimize(reader.ReadSummary());
            benchmark::DoNotOptimize(reader.ShutterDenominator());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(paths.size()));
    // The counter is multiplied by the iterations and divided by the elapsed time, then inverted,
    // so per_file reports the seconds spent on each file.
    state.counters["per_file"] = benchmark::Counter(static_cast<double>(paths.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ReadFolderSummary)->Unit(benchmark::kMillisecond);

void ReadFolderSummaryAndThumbnail(benchmark::State& state)
{
    const std::vector<std::filesystem::path> paths = Pictures();
    std::vector<std::uint8_t> thumbnail;
    for (auto _ : state) {
        for (const std::filesystem::path& path : paths) {
            orvan::exif::ExifReader reader(path, Date);
            // The summary is read first, as the heading strip would do, before the thumbnail is
            // extracted.
            reader.ReadSummary();
            benchmark::DoNotOptimize(reader.ExtractThumbnail(thumbnail));
        }
    }
    state.counters["per_file"] = benchmark::Counter(static_cast<double>(paths.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(ReadFolderSummaryAndThumbnail)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
