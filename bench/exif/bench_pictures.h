#pragma once

#include <filesystem>

namespace orvan::bench {

// Fills folder with count camera-sized JPEG files (several MB of scan data each) that carry a
// camera-like EXIF block with maker note and thumbnail; files already there are kept.
void WriteBenchPictures(const std::filesystem::path& folder, int count);

// The folder the benchmarks use: ORVAN_BENCH_DIR, else a folder in the temporary directory.
std::filesystem::path BenchPictureFolder();

} // namespace orvan::bench
