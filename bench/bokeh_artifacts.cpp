// The costliest kernels of the enhancement family on a 24-megapixel picture:
// bokeh and light bokeh at their default settings with a 128-pixel disc as
// the aperture shape (light bokeh takes 28 bytes per working pixel from the
// scratch buffer), and artefact reduction, whose Floyd-Steinberg diffusion
// runs on one thread after the parallel multi-scale smoothing, without and
// with dither. Reports time per run and the peak resident memory of the
// process.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/params.h"
#include "engine/core/slots.h"
#include "engine/filters/smoothcontrast/bokeh.h"
#include "engine/filters/smoothcontrast/doppler.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP

std::vector<uint16_t> picture() { return BenchSupport::NoisyRamp(kW, kH, 8000, 8, 4095); }

// A white disc on black, side x side RGB48.
std::vector<uint16_t> disc(int side) {
  std::vector<uint16_t> pic(static_cast<size_t>(side) * side * 3, 0);
  const double c = (side - 1) / 2.0, r = side / 2.0 - 1.0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const double a = std::fmin(1.0, std::fmax(0.0, r + 0.5 - std::hypot(x - c, y - c)));
      for (int ch = 0; ch < 3; ++ch) pic[(static_cast<size_t>(y) * side + x) * 3 + ch] = static_cast<uint16_t>(a * 65535);
    }
  return pic;
}

MP_Params record() {
  MP_Params rec;
  std::memset(&rec, 0, sizeof rec);
  rec.lumr = 0.299f;
  rec.lumg = 0.587f;
  rec.lumb = 0.114f;
  rec.previewscalingfactor = 1.0f;
  rec.unit_kernel_multiplier = 1.0f;
  return rec;
}

void runBokeh(benchmark::State& state, bool light) {
  BenchSupport::EnsureEngine(false);
  // The shape slot takes a copy it owns, as the texture library fills it.
  const auto shape = disc(128);
  const int slot = light ? 660 : 68;
  void* copy = std::malloc(shape.size() * sizeof(uint16_t));
  std::memcpy(copy, shape.data(), shape.size() * sizeof(uint16_t));
  std::free(MP_UI_GetTextureData(slot));
  MP_UI_SetTexture(slot, 128, 128, copy, 6);
  const auto src = picture();
  std::vector<uint16_t> dst(src.size());
  for (auto _ : state) {
    MP_Params p = record();
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = light ? 0.625f : 0.25f;
    p.p[4][0] = 0.5f;
    p.p[5][0] = 0.5f;
    p.p[6][1] = 100.0f;
    auto kernel = light ? MP_calcPixelBokehLight : MP_calcPixelBokehBlur;
    benchmark::DoNotOptimize(kernel(kW, kH, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p));
  }
  state.counters["MPixel_per_s"] =
      benchmark::Counter(static_cast<double>(kW) * kH * state.iterations() / 1e6, benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void runArtifacts(benchmark::State& state, float dither) {
  BenchSupport::EnsureEngine(false);
  const auto src = picture();
  std::vector<uint16_t> image(src.size());
  for (auto _ : state) {
    state.PauseTiming();
    image = src;
    state.ResumeTiming();
    MP_Params p = record();
    p.p[0][0] = 0.3f;
    p.p[1][0] = 0.3f;
    p.p[2][0] = dither;
    p.p[3][1] = 100.0f;
    benchmark::DoNotOptimize(MP_calcPixelRemoveArtifacts(kW, kH, image.data(), image.data(), 6, 6, &p));
  }
  state.counters["MPixel_per_s"] =
      benchmark::Counter(static_cast<double>(kW) * kH * state.iterations() / 1e6, benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_Bokeh24MP(benchmark::State& s) { runBokeh(s, false); }
void BM_BokehLight24MP(benchmark::State& s) { runBokeh(s, true); }
void BM_RemoveArtifacts24MP(benchmark::State& s) { runArtifacts(s, 0.0f); }
void BM_RemoveArtifactsDither24MP(benchmark::State& s) { runArtifacts(s, 0.3f); }

}  // namespace

BENCHMARK(BM_Bokeh24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_BokehLight24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_RemoveArtifacts24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_RemoveArtifactsDither24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_MAIN();
