// The AI filters on a 24-megapixel picture with eight engine threads: a
// network of a 4 x 4 RGB neighbourhood (48 inputs), three hidden layers of 16
// and an RGB output (1,379 weights and biases: one evaluation pass) in
// the slot of "AI Denoise", run by the filter kernel in place with the
// operator's defaults, plain and with the feature planes of the edge
// enhancer, the HD sharpening and the HD denoise (bits 4, 6 and 7, nine more
// inputs); the AI landscape look "Sunset" with its three colour steps; and
// the AI tone-mapping step. Reports time per run, pixels per second and the
// peak resident memory of the process (the network image, and with bits 4,
// 6 and 7 the feature planes, are the kernel's own).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/curve_rows.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/filters/neural/ai_filters.h"
#include "engine/filters/neural/ai_landscape.h"
#include "engine/filters/neural/ai_tm_step.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP
constexpr int kThreads = 8;

std::vector<uint16_t> picture() { return BenchSupport::NoisyRamp(kW, kH, 20000, 4, 2047); }

// The engine with eight threads, and the 4 x 4 x 3 -> 16/16/16 -> 3 network
// in `slot` with small pseudo-random weights.
void prepare(int slot, int planes) {
  static bool started = false;
  if (!started) {
    BenchSupport::EnsureEngine(false);
    MP_UI_Exit();
    MP_UI_Init("", kThreads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    started = true;
  }
  const int inputs = 48 + 3 * __builtin_popcount(static_cast<unsigned>(planes));
  MP_UI_SetAIBuffer(slot, 4, 4, 3, 1, 1, 3, inputs, 16, 16, 16, 3, 0, 0, 0, 0, planes, 3);
  float* w[4] = {MP_UI_GetAIBufferWeights1(slot), MP_UI_GetAIBufferWeights2(slot), MP_UI_GetAIBufferWeights3(slot),
                 MP_UI_GetAIBufferWeights4(slot)};
  for (int l = 0; l < 4; ++l) {
    const int64_t n = MP_UI_GetAIBufferWeightCount(slot, l + 1);
    for (int64_t i = 0; i < n; ++i) w[l][i] = 0.3f * std::sin(static_cast<float>(i) * 0.77f + static_cast<float>(l));
  }
}

template <typename Fill>
void run(benchmark::State& state, int slot, int planes,
         int (*kernel)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*), Fill fill) {
  prepare(slot, planes);
  std::vector<uint16_t> img = picture();
  for (auto _ : state) {
    MP_Params p{};
    p.lumr = 0.2125f;
    p.lumg = 0.7154f;
    p.lumb = 0.0721f;
    p.previewscalingfactor = 1.0f;
    p.loopstep = 1;
    p.kernel_exponent = 4.0f;
    fill(p);
    benchmark::DoNotOptimize(kernel(kW, kH, img.data(), img.data(), 6, 6, &p));
  }
  MP_UI_ReleaseAIBuffer(slot);
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void filterRows(MP_Params& p) {
  p.p[0][0] = 0.25f;
  MP_SetFlatCurveRow(p, 1, 1.0f);
  p.p[2][1] = 100.0f;
}

void BM_AIDenoise24MP(benchmark::State& state) { run(state, 37, 0, MP_calcPixelAIDenoise, filterRows); }
BENCHMARK(BM_AIDenoise24MP)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_AIDenoiseWithDetailPlanes24MP(benchmark::State& state) {
  run(state, 37, (1 << 4) | (1 << 6) | (1 << 7), MP_calcPixelAIDenoise, filterRows);
}
BENCHMARK(BM_AIDenoiseWithDetailPlanes24MP)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_AILandscapeSunset24MP(benchmark::State& state) {
  run(state, 93, 0, MP_calcPixelAILandscapeSunset, [](MP_Params& p) {
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.5f;
    MP_SetFlatCurveRow(p, 4, 1.0f);
    p.p[5][1] = 100.0f;
  });
}
BENCHMARK(BM_AILandscapeSunset24MP)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_AITonemappingStep24MP(benchmark::State& state) {
  run(state, 60, 0, MP_calcTMiterAI01Step, [](MP_Params& p) {
    p.p[1][0] = 0.251f;
    p.p[2][0] = 0.25f;
    MP_SetFlatCurveRow(p, 5, 0.25f);
    p.p[6][1] = 100.0f;
  });
}
BENCHMARK(BM_AITonemappingStep24MP)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
