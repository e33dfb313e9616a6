// Clone-stencil retouching on a 12-megapixel picture (4000 x 3000): one
// best-match search at the painter's default quality ("good", level 1) for a
// stencil of radius 0.025 (75 px) with the engine's thread count (8 on the
// reference machine), with two other stencils in the list; then the
// variation view the painter shows for dust, and the copy of a full list of
// 500 stencils in place, as the processing run applies them. Reports the
// time per run, the thread count and the peak resident memory.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/state.h"
#include "engine/stencil/stencil_copy.h"
#include "engine/stencil/stencil_match.h"
#include "engine/stencil/stencil_variation.h"

namespace {

constexpr int kW = 4000, kH = 3000;  // 12 MP

std::vector<uint16_t> picture() {
  std::vector<uint16_t> img = BenchSupport::NoisyRamp(kW, kH, 12000, 6, 1023);
  // A dark dust spot where the stencil sits.
  for (int y = 1480; y < 1520; ++y)
    for (int x = 2980; x < 3020; ++x)
      for (int c = 0; c < 3; ++c) img[(static_cast<size_t>(y) * kW + x) * 3 + c] /= 2;
  return img;
}

void counters(benchmark::State &state) {
  state.counters["threads"] = MP_UI_GetThreadCount();
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_StencilSearch_Good_R025(benchmark::State &state) {
  BenchSupport::EnsureEngine(false);
  const std::vector<uint16_t> img = picture();
  const float dx[] = {0.75f, 0.2f, 0.4f}, dy[] = {0.5f, 0.3f, 0.8f}, r[] = {0.025f, 0.03f, 0.02f};
  for (auto _ : state) {
    MP_StencilSetQuality(1);
    float x = -1.0f, y = -1.0f;
    benchmark::DoNotOptimize(MP_StencilFindBestMatch(1.0f, 3, 0, dx, dy, r, kW, kH, img.data(), &x, &y));
  }
  counters(state);
}
BENCHMARK(BM_StencilSearch_Good_R025)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_StencilVariation(benchmark::State &state) {
  BenchSupport::EnsureEngine(false);
  const std::vector<uint16_t> img = picture();
  std::vector<uint16_t> out(img.size());
  for (auto _ : state) MP_StencilCalcVariation(0.5f, kW, kH, img.data(), out.data());
  counters(state);
}
BENCHMARK(BM_StencilVariation)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_StencilApply500(benchmark::State &state) {
  BenchSupport::EnsureEngine(false);
  std::vector<uint16_t> img = picture();
  std::vector<float> dx(500), dy(500), sx(500), sy(500), r(500, 0.05f);
  for (int i = 0; i < 500; ++i) {
    dx[i] = 0.05f + 0.9f * static_cast<float>(i % 25) / 25.0f;
    dy[i] = 0.05f + 0.9f * static_cast<float>(i / 25) / 20.0f;
    sx[i] = 1.0f - dx[i];
    sy[i] = 1.0f - dy[i];
  }
  for (auto _ : state)
    MP_StencilApplyCopies(500, dx.data(), dy.data(), r.data(), sx.data(), sy.data(), kW, kH, img.data(), img.data());
  counters(state);
}
BENCHMARK(BM_StencilApply500)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
