// The operator mask "Maske - Details" on a 24-megapixel picture at its
// operator defaults (details 0.50, smoothing 0.10 = 5 pixels, no luminance
// add, no inversion, no display), as the processing run calls it: the
// luminance plane, the detail map, two stretches and the blur of the new
// mask, the minimum with the operator mask and the final stretch. Eight
// engine threads. Reports time per run and the peak resident memory of the
// process.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/framework/mask_kernels.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP

void BM_MaskDetails_Default(benchmark::State& state) {
  BenchSupport::EnsureEngine(false);
  MP_UI_Exit();
  MP_UI_Init("", 8, 1920, 1080);
  MP_UI_SetLogOutput(0);
  std::vector<uint16_t> img = BenchSupport::NoisyRamp(kW, kH, 20000, 4, 2047);
  MP_UI_AllocBuffers(kW, kH, 1);
  for (auto _ : state) {
    MP_Params rec{};
    rec.lumr = 0.299f;
    rec.lumg = 0.587f;
    rec.lumb = 0.114f;
    rec.previewscalingfactor = 1.0f;
    rec.p[0][0] = 0.5f;
    rec.p[1][0] = 0.1f;
    rec.p[2][0] = 0.5f;
    benchmark::DoNotOptimize(MP_calcPixelMaskDetail(kW, kH, img.data(), img.data(), 6, 6, &rec));
  }
  MP_ReleaseBuffers(1);
  state.counters["threads"] = MP_UI_GetThreadCount();
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_MaskDetails_Default)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
