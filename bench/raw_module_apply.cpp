// "Anwenden" of the RAW module window: the series develops every exposure
// with the window's value block. Seven exposures of 24 MP (6000 x 4000)
// with a typical setting (white balance, exposure, clarity, denoise) go
// through the series' RAW development as the main window's apply service
// runs it; wall time per exposure, the peak resident memory and a
// fingerprint of the developed pictures.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "bench/support/bench_support.h"
#include "engine/engine.h"
#include "model/exposure.h"
#include "model/exposure_series.h"

namespace {

const int kW = 6000;
const int kH = 4000;
const int kCount = 7;
using V = SRawModuleData;

// The block the window hands over for a typical development: a warmer
// white balance, +0.2 EV, more clarity and some noise reduction.
SRawModuleData typicalSetting() {
  SRawModuleData values = SRawModuleData::Neutral();
  values.SetValue(V::eWHITEBALANCE_TEMPERATURE, SRawModuleData::StoredFromPosition(6500, 1000, 14500));
  values.SetValue(V::eEXPOSE_EV_FINE, SRawModuleData::StoredFromPosition(20, -100, 100));
  values.SetValue(V::eDETAIL_CLARITY, SRawModuleData::StoredFromPosition(40, -100, 300));
  values.SetValue(V::eDENOISE_NOISE, SRawModuleData::StoredFromPosition(150, 0, 1000));
  values.SetValue(V::eDENOISE_COLOR, SRawModuleData::StoredFromPosition(20, 0, 100));
  return values;
}

void fill(CExposureSeries &series) {
  const std::vector<uint16_t> picture = BenchSupport::NoisyRamp(kW, kH, 8000, 7, 1023);
  for (int i = 0; i < kCount; ++i) {
    auto *e = new CExposure();
    e->Width = kW;
    e->Height = kH;
    e->WidthPrev = kW / 4;
    e->HeightPrev = kH / 4;
    if (!e->Allocate()) {
      delete e;
      return;
    }
    std::copy(picture.begin(), picture.end(), e->Image);
    std::fill(e->ImagePrev, e->ImagePrev + static_cast<size_t>(kW / 4) * (kH / 4) * 3, 20000);
    series.Exposures << e;
  }
  series.Width = kW;
  series.Height = kH;
  series.WidthPrev = kW / 4;
  series.HeightPrev = kH / 4;
  series.MasterExposure = series.Exposures.isEmpty() ? nullptr : series.Exposures.front();
}

void BM_ApplySevenExposures(benchmark::State &state) {
  CExposureSeries series(CExposureSeries::eBATCH_SERIES);
  fill(series);
  if (series.Exposures.size() != kCount) {
    state.SkipWithError("out of memory for the series");
    return;
  }
  const SRawModuleData values = typicalSetting();
  double ms = 0.0;
  for (auto _ : state) {
    const double start = MP_GetTimeStamp();
    series.CalcRAWAdjust(values);
    ms += MP_GetElapsedMs(start);
  }
  // A fingerprint of every developed picture, to compare builds.
  uint64_t hash = 1469598103934665603ull;
  auto add = [&hash](const unsigned short *pixels, size_t count) {
    for (size_t i = 0; i < count; ++i) hash = (hash ^ pixels[i]) * 1099511628211ull;
  };
  for (const CExposure *e : series.Exposures) {
    add(e->Image, static_cast<size_t>(e->Width) * e->Height * 3);
    add(e->ImagePrev, static_cast<size_t>(e->WidthPrev) * e->HeightPrev * 3);
  }
  std::printf("developed pictures: fingerprint %016llx\n", static_cast<unsigned long long>(hash));
  const double perRun = ms / static_cast<double>(state.iterations());
  state.counters["ms_per_exposure"] = perRun / kCount;
  state.counters["MPixel_per_s"] = kCount * 24.0 / (perRun / 1000.0);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_ApplySevenExposures)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
  BenchSupport::EnsureEngine(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  MP_UI_Exit();
  return 0;
}
