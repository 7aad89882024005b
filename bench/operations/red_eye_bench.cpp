// The work behind one click of "remove" on a 1000 × 1000 selection: the area reset from the
// unedited pixels plus the correction, and the correction on its own.

#include "operations/red_eye_edit.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

using namespace orvan;

// The buffer is larger than the selection on every side, so the correction works inside a bigger
// picture.
constexpr unsigned kWidth = 1600;
constexpr unsigned kHeight = 1200;
// The selection spans 300 to 1300 by 100 to 1100, which is exactly 1000 × 1000 pixels; this is the
// item count reported below.
constexpr operations::RedEyeSelection kSelection { 300, 100, 1300, 1100 };

// A skin-coloured display DIB with a red disc filling half the selection's ellipse.
picture::SharedPixels faceWithRedEye()
{
    auto dib = picture::PixelBuffer::allocate(*picture::dibBytes(kWidth, kHeight));
    const picture::PixelRows<std::uint8_t> rows { dib->data(), kWidth, kHeight, picture::Layout::Dib };
    // The centre of the selection is (800, 600).
    const long cx = (kSelection.left + kSelection.right) / 2;
    const long cy = (kSelection.top + kSelection.bottom) / 2;
    for (unsigned y = 0; y < kHeight; ++y) {
        std::uint8_t* p = rows.row(y);
        // Clears the whole stride, so any row padding beyond the 3 × width pixel bytes is zero.
        std::memset(p, 0, rows.stride());
        for (unsigned x = 0; x < kWidth; ++x, p += 3) {
            // The disc has radius 350, an area of about 385000 pixels, against about 785000 for
            // the ellipse of radius 500 inscribed in the selection, which is roughly half.
            const bool eye = (x - cx) * (x - cx) + (y - cy) * (y - cy) <= 350L * 350L;
            p[0] = eye ? 40 : 140; // blue
            p[1] = eye ? 30 : 165; // green
            p[2] = eye ? 210 : 205; // red
        }
    }
    return dib;
}

void BM_RemoveRedEye1000x1000(benchmark::State& state)
{
    // The edit is made once. Each remove call resets the area from the unedited pixels before
    // correcting it, so every iteration starts again from the red disc.
    auto edit = operations::RedEyeEdit::of(faceWithRedEye(), kWidth, kHeight);
    for (auto _ : state) {
        // Any result other than Changed means the benchmark would be timing no work, so it stops
        // with an error.
        if (edit->remove(kSelection, 25) != operations::RedEyeOutcome::Changed) {
            state.SkipWithError("nothing corrected");
            return;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1000 * 1000);
}
BENCHMARK(BM_RemoveRedEye1000x1000)->Unit(benchmark::kMillisecond);

void BM_CorrectionOnly1000x1000(benchmark::State& state)
{
    const auto unedited = faceWithRedEye();
    auto working = picture::PixelBuffer::allocate(unedited->size());
    const picture::PixelRows<std::uint8_t> rows { working->data(), kWidth, kHeight, picture::Layout::Dib };
    for (auto _ : state) {
        // Restoring the red pixels is kept out of the timing, so only correctRedEye is measured on
        // the same input each time.
        state.PauseTiming();
        std::memcpy(working->data(), unedited->data(), unedited->size());
        state.ResumeTiming();
        benchmark::DoNotOptimize(operations::correctRedEye(rows, kSelection, 25));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1000 * 1000);
}
BENCHMARK(BM_CorrectionOnly1000x1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
