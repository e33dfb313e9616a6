// The selective painter's brush on a 24-megapixel picture at 8 threads: the
// footprint of the largest brush (radius 705) and of a brush of radius 40 by
// ray casting and by region growing with edge detection, each followed by
// one add dab into a mask, and
// one hover mask creation (luminance, replace) with its creation buffer
// cached and with it rebuilt. Painting is interactive: footprint plus dab
// should stay in the tens of milliseconds. Reports time per run and the peak
// resident memory of the process.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/state.h"
#include "engine/selectivepainter/brush_footprint.h"
#include "engine/selectivepainter/mask_fill.h"
#include "engine/selectivepainter/work_buffers.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP

void useEightThreads() {
  static bool done = false;
  if (done) return;
  BenchSupport::EnsureEngine(false);
  MP_UI_Exit();
  MP_UI_Init("", 8, 1920, 1080);
  done = true;
}

const std::vector<uint16_t> &picture() {
  static const std::vector<uint16_t> img = BenchSupport::NoisyRamp(kW, kH, 10000, 8, 4095);
  return img;
}

void runFootprintAndDab(benchmark::State &state, int type, float relativeSize) {
  useEightThreads();
  std::vector<uint16_t> mask(static_cast<size_t>(kW) * kH, 0);
  for (auto _ : state) {
    MP_UI_CalcBrushFootprint(type, kW / 2, kH / 2, kW, kH, picture().data(), relativeSize, 0.8f, 0.4f, 0.3f);
    MP_UI_PaintMaskAdd(kW / 2, kH / 2, kW, kH, mask.data());
    benchmark::DoNotOptimize(mask.data());
  }
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_FootprintRayCastAndDab_R705(benchmark::State &state) { runFootprintAndDab(state, 1, 1.0f); }
void BM_FootprintRegionGrowAndDab_R705(benchmark::State &state) { runFootprintAndDab(state, 2, 1.0f); }
// A brush of 80 pixels, as most strokes use.
void BM_FootprintRayCastAndDab_R40(benchmark::State &state) { runFootprintAndDab(state, 1, 40.0f / 705.0f); }
void BM_FootprintRegionGrowAndDab_R40(benchmark::State &state) { runFootprintAndDab(state, 2, 40.0f / 705.0f); }

void runHover(benchmark::State &state, bool rebuild) {
  useEightThreads();
  std::vector<uint16_t> mask(static_cast<size_t>(kW) * kH, 0);
  MP_UI_ReleaseCreateMaskBuffer();
  for (auto _ : state) {
    if (rebuild) MP_UI_ReleaseCreateMaskBuffer();
    benchmark::DoNotOptimize(
        MP_UI_CreateMaskAtPos(2, 0, kW / 3, kH / 3, kW, kH, mask.data(), picture().data(), 0.3f));
  }
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_HoverMaskLuminance_Cached(benchmark::State &state) { runHover(state, false); }
void BM_HoverMaskLuminance_Rebuilt(benchmark::State &state) { runHover(state, true); }

BENCHMARK(BM_FootprintRayCastAndDab_R705)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_FootprintRegionGrowAndDab_R705)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_FootprintRayCastAndDab_R40)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_FootprintRegionGrowAndDab_R40)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_HoverMaskLuminance_Cached)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_HoverMaskLuminance_Rebuilt)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
