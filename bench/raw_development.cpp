// RAW development of one 24 MP exposure (6000 x 4000) with ten common
// adjustments active, and each of those adjustments alone, so that the
// measured time per step can be set against the step's progress weight
// (counter ms_per_weight; steps whose kernels do the work they are weighted
// for show similar figures).

#include <benchmark/benchmark.h>

#include <thread>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "model/exposure_series.h"

namespace {

const int kW = 6000;
const int kH = 4000;
using V = SRawModuleData;

struct Step {
  const char *label;
  int value;
  float setting;
  float weight;
};

// Ten adjustments a photographer typically moves, with their weights.
const Step kSteps[] = {
    {"temperature", V::eWHITEBALANCE_TEMPERATURE, 0.4f, 24.7f},
    {"exposure", V::eEXPOSE_EV_FINE, 0.6f, 131.2f},
    {"contrast", V::eEXPOSE_CONTRAST, 0.6f, 72.9f},
    {"shadows", V::eEXPOSE_SHADOWS, 0.6f, 62.4f},
    {"highlights", V::eEXPOSE_HIGHLIGHTS, 0.4f, 12.4f},
    {"clarity", V::eDETAIL_CLARITY, 0.4f, 845.1f},
    {"vibrance", V::eCOLOR_DYNAMIC, 0.6f, 65.8f},
    {"colour denoise", V::eDENOISE_COLOR, 0.3f, 341.2f},
    {"vignette", V::eDISTORTION_VIGNETTE, 0.4f, 68.4f},
    {"sharpen", V::eDENOISE_SHARPEN, 0.3f, 678.6f},
};

// Built once, on the first call, and shared by both benchmarks. The generator starts from a fixed
// seed, so each run of the program develops the same pixels.
std::vector<unsigned short> &image() {
  static std::vector<unsigned short> v = [] {
    std::vector<unsigned short> out(static_cast<size_t>(kW) * kH * 3);
    unsigned state = 12345;
    for (size_t i = 0; i < out.size(); ++i) {
      state = state * 214013u + 2531011u;
      // The largest possible sum is 15000 + 30010 + 1023 = 46033, so the cast to 16 bits never
      // wraps.
      out[i] = static_cast<unsigned short>(15000 + (i % 30011) + ((state >> 16) & 1023));
    }
    return out;
  }();
  return v;
}

CExposureSeries &series() {
  static CExposureSeries s(CExposureSeries::eBATCH_SERIES);
  s.Width = kW;
  s.Height = kH;
  return s;
}

void BM_DevelopTenSteps(benchmark::State &state) {
  SRawModuleData values = SRawModuleData::Neutral();
  float weight = 0.0f;
  for (const Step &s : kSteps) {
    // All ten settings collect in one value block, so a single call develops them together; their
    // weights add up to about 2302.7.
    values.SetValue(s.value, s.setting);
    weight += s.weight;
  }
  // Calling image() here also generates the picture before the loop, which keeps that cost out of
  // the measured time.
  std::vector<unsigned short> out(image().size());
  for (auto _ : state)
    series().CalcRAWAdjustOnBuffer(values, kW, kH, image().data(), out.data(), -1, 0.0f, 1.0f);
  state.counters["weight"] = weight;
}
BENCHMARK(BM_DevelopTenSteps)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_DevelopOneStep(benchmark::State &state) {
  // The argument is a row index into kSteps, so the DenseRange bounds below, both inclusive, must
  // follow the table when rows are added or removed.
  const Step &step = kSteps[state.range(0)];
  state.SetLabel(step.label);
  SRawModuleData values = SRawModuleData::Neutral();
  values.SetValue(step.value, step.setting);
  std::vector<unsigned short> out(image().size());
  double ms = 0.0;
  for (auto _ : state) {
    const double start = MP_GetTimeStamp();
    series().CalcRAWAdjustOnBuffer(values, kW, kH, image().data(), out.data(), -1, 0.0f, 1.0f);
    ms += MP_GetElapsedMs(start);
  }
  state.counters["weight"] = step.weight;
  // Mean time per iteration divided by the weight: two exposure runs totalling 1312 ms give 1312 /
  // 2 / 131.2 = 5. A weight in the table must therefore not be zero.
  state.counters["ms_per_weight"] = ms / static_cast<double>(state.iterations()) / step.weight;
}
// Wall time is reported because CPU time would count only the benchmark's own thread, not work
// done on other threads.
BENCHMARK(BM_DevelopOneStep)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

int main(int argc, char **argv) {
  // The engine is started before the benchmarks run and shut down after the last one.
  MP_UI_Init("", static_cast<int>(std::thread::hardware_concurrency()), 1920, 1080);
  MP_UI_SetLogOutput(0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  MP_UI_Exit();
  return 0;
}
