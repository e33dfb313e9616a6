// The geometry effects Rotate and Wave Distort on a 24-megapixel picture at
// all hardware threads, separate source and destination: Rotate turned and
// twisted (its sine table pre-pass, one atan2 and square root a pixel and
// the integer bilinear fetch), Wave Distort at its defaults with a moving
// animation counter (three tables, one float bilinear fetch a pixel). Each
// also with a blend method (the masked path). Reports time per run,
// megapixels per second and the peak resident memory of the process.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/curve_rows.h"
#include "engine/core/params.h"
#include "engine/filters/nature/rotation.h"
#include "engine/filters/nature/wave_distort.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP

using Kernel = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

void runKernel(benchmark::State& state, Kernel kernel, void (*fill)(MP_Params&), int comboRow, int method) {
  BenchSupport::EnsureEngine(false);
  std::vector<uint16_t> source = BenchSupport::NoisyRamp(kW, kH, 20000, 4, 2047);
  std::vector<uint16_t> destination(source.size());
  for (auto _ : state) {
    MP_Params rec{};
    rec.lumr = 0.299f;
    rec.lumg = 0.587f;
    rec.lumb = 0.114f;
    rec.previewscalingfactor = 1.0f;
    fill(rec);
    rec.p[comboRow][0] = static_cast<float>(method);
    rec.p[comboRow][1] = 100.0f;
    benchmark::DoNotOptimize(kernel(kW, kH, source.data(), destination.data(), 6, 6, &rec));
  }
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void RotateControls(MP_Params& p) {
  p.p[0][0] = 0.4f;   // "Winkel": 36 degrees
  p.p[1][0] = 0.45f;  // "Twist"
  p.p[2][0] = 0.1f;   // "Zoom"
  p.p[3][0] = 0.5f;
  p.p[3][1] = 0.5f;
}

void WaveControls(MP_Params& p) {
  for (int row = 0; row < 4; ++row) p.p[row][0] = 0.3f;
  p.p[4][0] = 0.0f;
  MP_SetFlatCurveRow(p, 5, 1.0f);
  p.anim_count = 12.0f;
}

void BM_Rotate24MP(benchmark::State& state) { runKernel(state, MP_calcPixelRotate, RotateControls, 4, 0); }
void BM_RotateMasked24MP(benchmark::State& state) { runKernel(state, MP_calcPixelRotate, RotateControls, 4, 1); }
void BM_WaveDistort24MP(benchmark::State& state) { runKernel(state, MP_calcPixelWaveDistort, WaveControls, 6, 0); }
void BM_WaveDistortMasked24MP(benchmark::State& state) {
  runKernel(state, MP_calcPixelWaveDistort, WaveControls, 6, 1);
}

BENCHMARK(BM_Rotate24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_RotateMasked24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_WaveDistort24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_WaveDistortMasked24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
