// The live preview of the RAW module window: one development of the
// selected image with a typical setting into the preview's result buffer,
// as the calculation thread runs it, followed by the display conversion the
// GUI thread makes of the result. At preview size (about 2 MP, the figure to
// watch: every preview locks the application while it runs) and at 24 MP
// (preview mode off); wall time and peak resident memory.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/run_lock.h"
#include "engine/display/display_conversion.h"
#include "engine/engine.h"
#include "model/exposure_series.h"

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

// range(0) x range(1): the developed image; the series is 6000 x 4000.
void BM_PreviewDevelopment(benchmark::State &state) {
  const int w = static_cast<int>(state.range(0));
  const int h = static_cast<int>(state.range(1));
  CExposureSeries series(CExposureSeries::eBATCH_SERIES);
  series.Width = 6000;
  series.Height = 4000;
  series.WidthPrev = w;
  series.HeightPrev = h;
  const std::vector<uint16_t> source = BenchSupport::NoisyRamp(w, h, 8000, 7, 1023);
  std::vector<uint16_t> result(source.size());
  std::vector<uint32_t> display(static_cast<size_t>(w) * h);
  const SRawModuleData values = typicalSetting();
  const SLuminanceOptions luminance;
  double developMs = 0.0, displayMs = 0.0;
  for (auto _ : state) {
    const double start = MP_GetTimeStamp();
    {
      MP_EngineRunLock engine;
      series.CalcRAWAdjustOnBuffer(values, w, h, const_cast<uint16_t *>(source.data()), result.data(), -1, 0.0f,
                                   1.0f, &luminance);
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
BENCHMARK(BM_PreviewDevelopment)
    ->Args({1732, 1155})
    ->Args({6000, 4000})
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
