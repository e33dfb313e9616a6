// The live preview of the RAW module window: one development of the
// selected image with a typical setting into the preview's result buffer,
// as the calculation thread runs it, followed by the display conversion the
// GUI thread makes of the result. BM_PreviewDevelopment develops a picture
// as it is: about 2 MP and 24 MP. BM_PreviewUpdate is what a slider change
// costs in the window: the 24 MP picture (preview mode off) or its 2 MP
// preview image reduced to the size the view shows, developed and converted.
// Wall time and peak resident memory.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/run_lock.h"
#include "engine/display/display_conversion.h"
#include "engine/engine.h"
#include "model/exposure_series.h"
#include "model/raw_development.h"

namespace {

using V = SRawModuleData;

// White balance, +0.2 EV, more clarity and some noise reduction.
SRawModuleData typicalSetting() {
  SRawModuleData values = SRawModuleData::Neutral();
  values.SetValue(V::eWHITEBALANCE_TEMPERATURE, SRawModuleData::StoredFromPosition(6500, 1000, 14500));
  values.SetValue(V::eEXPOSE_EV_FINE, SRawModuleData::StoredFromPosition(20, -100, 100));
  values.SetValue(V::eDETAIL_CLARITY, SRawModuleData::StoredFromPosition(40, -100, 300));
  values.SetValue(V::eDENOISE_NOISE, SRawModuleData::StoredFromPosition(150, 0, 1000));
  values.SetValue(V::eDENOISE_COLOR, SRawModuleData::StoredFromPosition(20, 0, 100));
  return values;
}

// The series the benchmarks develop for: 6000 x 4000 with a preview image
// of w x h.
void setUpSeries(CExposureSeries *series, int w, int h) {
  series->Width = 6000;
  series->Height = 4000;
  series->WidthPrev = w;
  series->HeightPrev = h;
}

// Times `develop` (under the engine run lock) and the display conversion of
// the developed w x h result on every iteration and reports both.
template <typename Develop>
void timePreview(benchmark::State &state, int w, int h, const std::vector<uint16_t> &result, Develop develop) {
  std::vector<uint32_t> display(static_cast<size_t>(w) * h);
  double developMs = 0.0, displayMs = 0.0;
  for (auto _ : state) {
    const double start = MP_GetTimeStamp();
    {
      MP_EngineRunLock engine;
      develop();
    }
    developMs += MP_GetElapsedMs(start);
    const double converting = MP_GetTimeStamp();
    MP_UI_ConvertRGB48ToARGB(w, h, result.data(), display.data());
    displayMs += MP_GetElapsedMs(converting);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["develop_ms"] = developMs / n;
  state.counters["display_ms"] = displayMs / n;
  state.counters["MPixel"] = w * static_cast<double>(h) / 1.0e6;
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

// range(0) x range(1): the developed image; the series is 6000 x 4000.
void BM_PreviewDevelopment(benchmark::State &state) {
  const int w = static_cast<int>(state.range(0));
  const int h = static_cast<int>(state.range(1));
  CExposureSeries series(CExposureSeries::eBATCH_SERIES);
  setUpSeries(&series, w, h);
  std::vector<uint16_t> source = BenchSupport::NoisyRamp(w, h, 8000, 7, 1023);
  std::vector<uint16_t> result(source.size());
  const SRawModuleData values = typicalSetting();
  const SLuminanceOptions luminance;
  timePreview(state, w, h, result, [&] {
    series.CalcRAWAdjustOnBuffer(values, w, h, source.data(), result.data(), -1, 0.0f, 1.0f, &luminance);
  });
}
BENCHMARK(BM_PreviewDevelopment)
    ->Args({1732, 1155})
    ->Args({6000, 4000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// range(0) x range(1): the picture; range(2) x range(3): the view.
void BM_PreviewUpdate(benchmark::State &state) {
  const int w = static_cast<int>(state.range(0));
  const int h = static_cast<int>(state.range(1));
  CExposureSeries series(CExposureSeries::eBATCH_SERIES);
  setUpSeries(&series, w, h);
  int dw = 0, dh = 0;
  RawPreviewDevelopmentSize(w, h, static_cast<int>(state.range(2)), static_cast<int>(state.range(3)), &dw, &dh);
  const std::vector<uint16_t> picture = BenchSupport::NoisyRamp(w, h, 8000, 7, 1023);
  std::vector<uint16_t> reduced(static_cast<size_t>(dw) * dh * 3);
  std::vector<uint16_t> result(reduced.size());
  const SRawModuleData values = typicalSetting();
  const SLuminanceOptions luminance;
  timePreview(state, dw, dh, result, [&] {
    RawPreviewReduce(picture.data(), w, h, reduced.data(), dw, dh);
    series.CalcRAWAdjustOnBuffer(values, dw, dh, reduced.data(), result.data(), -1, 0.0f, 1.0f, &luminance);
  });
}
BENCHMARK(BM_PreviewUpdate)
    ->Args({6000, 4000, 1600, 1067})
    ->Args({1732, 1155, 1600, 1067})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace

int main(int argc, char **argv) {
  BenchSupport::EnsureEngine(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  MP_UI_Exit();
  return 0;
}
