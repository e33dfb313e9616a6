// The grain and virtual-detail stages of the post-processing run on a
// 24-megapixel result, with the panel's answers as the grain engine and
// virtual detail areas give them: analog and fractal grain at the finest
// quality (three passes of each kind) in RGB, and all eight virtual-detail
// materials at once. Reports time per run, megapixels per second and the
// peak resident memory of the process.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/pipeline/finishing_panel.h"
#include "engine/pipeline/post_processing.h"
#include "tests/engine/filters/tone/grain_test_support.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP

// The panel as the areas answer with the settings of the run.
class BenchPanel : public IFinishingPanel {
 public:
  SGrainSettings grain;
  SVirtualDetailSettings detail;
  SFilmSettings filmSettings() const override { return {}; }
  bool filmTypeValues(int, SFilmTypeValues *) const override { return false; }
  SOptimizerSettings optimizerSettings() const override { return {}; }
  void reportOptimizerValue(EOptimizerStep, float) override {}
  SVirtualDetailSettings virtualDetailSettings() const override { return detail; }
  SGrainSettings grainSettings() const override { return grain; }
  bool focusPeakingOn() const override { return false; }
  float focusPeakingSensitivity() const override { return 0.25f; }
  void refreshFocusPeakingPreview() override {}
  bool scaViewOn() const override { return false; }
};

void report(benchmark::State& state) {
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

// Three passes (quality "fein") of analog and of fractal grain.
void BM_Grain_ThreePassesBothKinds(benchmark::State& state) {
  BenchSupport::EnsureEngine(false);
  // The grain shapes the program loads from its texture folder.
  graintest::FillGrainShapes();
  BenchPanel panel;
  panel.grain.qualityIndex = 2;
  panel.grain.spaceButtons[0] = true;
  panel.grain.analogOn = true;
  panel.grain.analogFormButtons[0] = true;
  panel.grain.analogSeed = 0.5f;
  panel.grain.analogStrength = 0.25f;
  panel.grain.analogSize = 0.1f;
  panel.grain.fractalOn = true;
  panel.grain.fractalSeed = 0.5f;
  panel.grain.fractalStrength = 0.25f;
  panel.grain.fractalQuality = 0.5f;
  IFinishingPanel* before = PP_SetFinishingPanel(&panel);
  std::vector<uint16_t> img = BenchSupport::NoisyRamp(kW, kH, 20000, 4, 2047);
  CPostProcessing run;
  for (auto _ : state) run.ProcessGrain(kW, kH, img.data(), kW, kH);
  PP_SetFinishingPanel(before);
  report(state);
}

// All eight materials, the sliders at their start values.
void BM_VirtualDetail_EightCategories(benchmark::State& state) {
  BenchSupport::EnsureEngine(false);
  BenchPanel panel;
  for (int i = 0; i < 8; ++i) {
    panel.detail.materials[i] = true;
    panel.detail.sliders[i] = 0.5f;
  }
  IFinishingPanel* before = PP_SetFinishingPanel(&panel);
  std::vector<uint16_t> img = BenchSupport::NoisyRamp(kW, kH, 20000, 4, 2047);
  CPostProcessing run;
  for (auto _ : state) run.VirtualDetail(kW, kH, false, img.data(), kW, kH);
  PP_SetFinishingPanel(before);
  report(state);
}

BENCHMARK(BM_Grain_ThreePassesBothKinds)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_VirtualDetail_EightCategories)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
