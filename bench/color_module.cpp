// The colour module on a 24-megapixel picture: ten active layers applied in
// place (ten RGB-table builds and ten table look-up passes), and one RGB-table
// build of its 2,097,152 cells alone. Reports time per run and the peak
// resident memory of the process (the engine tables are static; nothing is
// allocated per call).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/colormodule/color_module.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP

std::vector<uint16_t> picture() {
  std::vector<uint16_t> img(static_cast<size_t>(kW) * kH * 3);
  uint32_t s = 4711;
  for (size_t i = 0; i < img.size(); ++i) {
    s = s * 1664525u + 1013904223u;
    // Colourful noise over a ramp: every layer finds pixels of its hues.
    img[i] = static_cast<uint16_t>((i / 3 % kW) * 8 + (s >> 18));
  }
  return img;
}

void BM_TenLayersInPlace(benchmark::State& state) {
  BenchSupport::EnsureEngine(false);
  std::vector<uint16_t> img = picture();
  SColorModuleData data;
  data.width = kW;
  data.height = kH;
  data.source = img.data();
  data.destination = img.data();
  for (int i = 0; i < MP_CM_LAYERS; ++i) {
    data.active[i] = 1;
    data.srcHueMin[i] = i * 0.1f;
    data.srcHueMax[i] = i * 0.1f + 0.08f;
    data.srcSatMin[i] = 0.2f;
    data.srcSatMax[i] = 0.9f;
    data.srcVal[i] = 0.3f;
    data.softness[i] = 0.5f;
    data.dstHue[i] = i * 0.1f + 0.2f;
    data.dstSat[i] = 0.6f;
    data.dstVal[i] = 0.35f;
    data.dstSatContrast[i] = 0.6f;
    data.dstValContrast[i] = 0.4f;
  }
  for (auto _ : state) benchmark::DoNotOptimize(MP_UI_CalcCMEffects(&data));
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_RGBTableBuild(benchmark::State& state) {
  BenchSupport::EnsureEngine(false);
  MP_CM_CreateValueTable(0.3f);
  for (auto _ : state) MP_CM_CreateRGBTable(0.9f, 0.1f, 0.2f, 0.9f, 0.3f, 0.5f, 0);
  state.counters["cells_per_s"] =
      benchmark::Counter(2097152.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

BENCHMARK(BM_TenLayersInPlace)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_RGBTableBuild)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
