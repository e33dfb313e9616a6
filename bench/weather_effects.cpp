// Rain and snow at 24 MP, at their operator defaults, in place as the
// post-processing run calls them. Rain: (W + H) x 50 x 0.5 = 250,000 drops
// (four arrays of 1 MB), drawn in three phases of column strips. Snow: a
// 576 x 640 stand-in sprite sheet in slot 32 (soft round shapes and masks),
// 20,000 flakes in each of ten layers from the fixed 19.2 MB flake table,
// drawn by row bands that each walk every flake. Reports time per run,
// megapixels per second and the peak resident memory of the process.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/params.h"
#include "engine/core/slots.h"
#include "engine/filters/nature/weather.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP

MP_Params record() {
  MP_Params rec{};
  rec.lumr = 0.299f;
  rec.lumg = 0.587f;
  rec.lumb = 0.114f;
  rec.previewscalingfactor = 1.0f;
  return rec;
}

void report(benchmark::State& state) {
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_Rain_Defaults(benchmark::State& state) {
  BenchSupport::EnsureEngine(false);
  std::vector<uint16_t> img = BenchSupport::NoisyRamp(kW, kH, 20000, 4, 2047);
  for (auto _ : state) {
    MP_Params rec = record();
    rec.p[0][0] = 0.495f;
    rec.p[1][0] = 0.40f;
    rec.p[2][0] = 0.39f;
    rec.p[3][0] = 0.50f;
    rec.p[4][1] = 100.0f;
    benchmark::DoNotOptimize(MP_calcPixelRain(kW, kH, img.data(), img.data(), 6, 6, &rec));
  }
  report(state);
}
BENCHMARK(BM_Rain_Defaults)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Round shapes and masks, bright in each 64 x 64 sprite's middle.
void loadSnowSheet() {
  const int w = 576, h = 640;
  MP_UI_AllocTexture(MP_SNOW_SLOT, w, h, 6, 1);
  auto* t = static_cast<uint16_t*>(MP_UI_GetTextureData(MP_SNOW_SLOT));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int dx = x % 64 - 32, dy = y % 64 - 32;
      const int d2 = dx * dx + dy * dy;
      const uint16_t v = static_cast<uint16_t>(d2 >= 1024 ? 0 : 65535 - d2 * 64);
      for (int c = 0; c < 3; ++c) t[(static_cast<size_t>(y) * w + x) * 3 + c] = v;
    }
}

void BM_Snow_Defaults(benchmark::State& state) {
  BenchSupport::EnsureEngine(false);
  loadSnowSheet();
  std::vector<uint16_t> img = BenchSupport::NoisyRamp(kW, kH, 20000, 4, 2047);
  for (auto _ : state) {
    MP_Params rec = record();
    rec.p[0][0] = 0.495f;
    rec.p[1][0] = 0.495f;
    rec.p[2][0] = 0.75f;
    rec.p[3][1] = 100.0f;
    benchmark::DoNotOptimize(MP_calcPixelSnow(kW, kH, img.data(), img.data(), 6, 6, &rec));
  }
  report(state);
  MP_UI_ReleaseTexture(MP_SNOW_SLOT);
}
BENCHMARK(BM_Snow_Defaults)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
