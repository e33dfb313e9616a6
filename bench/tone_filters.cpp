// Tone and colour kernels on a 24-megapixel picture (6000 x 4000) with 8
// engine threads: brightness, contrast and gamma on its fast path (layer
// method 0, 100 %, no geometry, in place as the looks call it), against a
// memcpy of the same bytes as the floor of any per-pixel pass; the exposure
// value (a float working image of 12 bytes per pixel in the engine scratch
// buffer: 288 MB at 24 MP) and the highlight recovery (four recovery passes
// over a blurred luminance plane), both in place. Reports time per run, the
// main passes the frame makes, and the peak resident memory; the two
// kernels with working images also the scratch buffer's size and how much
// the peak grew during their runs. The analog grain stamps seven grain
// layers of 14 bytes per pixel (336 MB of grow-only scratch at 24 MP); its
// stamping runs as at most seven jobs whatever the thread count (one per
// layer), so it scales only up to seven threads. Last the automatic composite
// filters: fog reduction at full strength (weighted black and white point,
// highlight darkening and local contrast at radius 250, kernel-size
// multiplier 1), the polariser, the pastel look and luminance flattening at
// their default sliders (each holds one intermediate image of 6 bytes per
// pixel beside the chained kernels' own buffers).
//
// The neighbourhood kernels run through the kernel executor, which fills
// the window's half widths and the loop-step multipliers as a processing
// run does: the light tuner and the chromatic aberration at their defaults
// on a 2 MP preview of a 24 MP picture (preview scale 0.29, the real-time
// sweep's case) and on the full 24 MP picture, the chromatic aberration also
// on PoCL's OpenCL CPU device, and the soft relief (CPU only) on 24 MP.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <QtCore/QByteArray>
#include <QtCore/QTemporaryDir>

#include "bench/support/bench_support.h"
#include "engine/core/curve_rows.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/core/slots.h"
#include "engine/filters/tone/analog_grain.h"
#include "engine/filters/tone/basic_tools.h"
#include "engine/filters/tone/flatten_luminance.h"
#include "engine/filters/tone/recipes.h"
#include "engine/framework/kernel_extent.h"
#include "engine/filters/tone/exposure_value.h"
#include "engine/filters/tone/highlight_recover.h"
#include "engine/opencl/opencl_manager.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP
constexpr int kThreads = 8;

std::vector<uint16_t> picture() { return BenchSupport::NoisyRamp(kW, kH, 8000, 9, 4095); }

void finish(benchmark::State& state) {
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

// The engine as program start-up makes it, but with T = 8 threads.
void engineWithEightThreads() {
  BenchSupport::EnsureEngine(false);
  if (MP_UI_GetThreadCount() == kThreads) return;
  static QTemporaryDir textures;
  const QByteArray folder = (textures.path() + "/").toUtf8();
  MP_UI_Exit();
  MP_UI_Init(folder.constData(), kThreads, 1920, 1080);
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  MP_UI_SetLogOutput(0);
}

void BM_BasicTools_Fast(benchmark::State& state) {
  engineWithEightThreads();
  std::vector<uint16_t> img = picture();
  for (auto _ : state) {
    MP_Params rec{};
    rec.lumr = 0.299f;
    rec.lumg = 0.587f;
    rec.lumb = 0.114f;
    rec.p[0][0] = 0.55f;
    rec.p[1][0] = 0.6f;
    rec.p[2][0] = 0.45f;
    MP_SetFlatCurveRow(rec, 3, 1.0f);
    rec.p[4][1] = 100.0f;
    benchmark::DoNotOptimize(MP_calcPixelBasicTools(kW, kH, img.data(), img.data(), 6, 6, &rec));
  }
  finish(state);
  state.counters["passes"] = MP_PassCount(kH, MP_UI_GetThreadCount());
}

void BM_Memcpy_SameBytes(benchmark::State& state) {
  std::vector<uint16_t> src = picture(), dst(src.size());
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), src.size() * sizeof(uint16_t));
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  finish(state);
}

MP_Params kernelRecord() {
  MP_Params rec{};
  rec.lumr = 0.299f;
  rec.lumg = 0.587f;
  rec.lumb = 0.114f;
  return rec;
}

// Starts with an empty scratch buffer so that the peak growth shows what the
// run itself needs beyond the picture.
void runWithWorkingImage(benchmark::State& state, int (*kernel)(int, int, unsigned short*, unsigned short*, int,
                                                              int, MP_Params*),
                         const MP_Params& record) {
  engineWithEightThreads();
  std::vector<uint16_t> img = picture();
  MP_ClearBuffer();
  const double before = BenchSupport::PeakMemoryMiB();
  for (auto _ : state) {
    MP_Params rec = record;
    benchmark::DoNotOptimize(kernel(kW, kH, img.data(), img.data(), 6, 6, &rec));
  }
  finish(state);
  state.counters["scratch_MiB"] = static_cast<double>(MP_UI_GetScratchBufferSize()) / (1024.0 * 1024.0);
  state.counters["peak_growth_MiB"] = BenchSupport::PeakMemoryMiB() - before;
  MP_ClearBuffer();
}

// Darkening by a third of the range: the stretch pass runs as well.
void BM_ExposureValue(benchmark::State& state) {
  MP_Params rec = kernelRecord();
  rec.p[0][0] = 0.35f;
  rec.p[1][0] = 0.6f;
  rec.p[2][1] = 100.0f;
  runWithWorkingImage(state, MP_calcPixelExposureValue, rec);
}

void BM_HighlightRecover(benchmark::State& state) {
  MP_Params rec = kernelRecord();
  rec.p[0][0] = 0.5f;
  rec.p[1][0] = 0.5f;
  rec.p[2][0] = 1.0f;
  rec.p[3][1] = 100.0f;
  runWithWorkingImage(state, MP_calcPixelHighlightRecover, rec);
}

// Default controls of the operator ("Größe" 0.251, "ISO" 0.125) on a
// 64 x 64 grain shape in slot 900.
void BM_AnalogGrain(benchmark::State& state) {
  engineWithEightThreads();
  MP_UI_AllocTexture(900, 64, 64, 6, 0);
  auto* shape = static_cast<uint16_t*>(MP_UI_GetTextureData(900));
  for (int i = 0; i < 64 * 64; ++i) {
    const int x = i % 64 - 32, y = i / 64 - 32;
    const int d = x * x + y * y;
    shape[3 * i] = shape[3 * i + 1] = shape[3 * i + 2] = static_cast<uint16_t>(d >= 1024 ? 0 : 65535 - d * 64);
  }
  MP_Params rec = kernelRecord();
  rec.previewscalingfactor = 1.0f;
  rec.p[1][0] = 0.125f;
  rec.p[2][0] = 0.251f;
  rec.p[3][0] = 0.5f;
  MP_SetFlatCurveRow(rec, 4, 1.0f);
  rec.p[5][2] = rec.p[5][3] = rec.p[5][4] = 1.0f;
  rec.p[6][1] = 100.0f;
  runWithWorkingImage(state, MP_calcPixelAnalogGrain, rec);
  state.counters["stamping_jobs"] = MP_ANALOG_GRAIN_LAYERS;
  MP_UI_ReleaseTexture(900);
}

// ---- Automatic composite filters ------------------------------------------------

std::unique_ptr<MP_Params> compositeRecord(float multiplier) {
  auto p = std::make_unique<MP_Params>();
  std::memset(p.get(), 0, sizeof(MP_Params));
  p->loopstep = 1;
  p->lumr = 0.299f;
  p->lumg = 0.587f;
  p->lumb = 0.114f;
  p->previewscalingfactor = 1.0f;
  p->unit_kernel_multiplier = multiplier;
  p->kernel_exponent = 4.0f;
  p->cpu_loopstep_mulitplier = 11.375f;
  p->gpu_loopstep_mulitplier = 11.375f;
  return p;
}

void runComposite(benchmark::State& state, int (*kernel)(int, int, unsigned short*, unsigned short*, int, int,
                                                          MP_Params*),
                  std::unique_ptr<MP_Params> (*make)()) {
  engineWithEightThreads();
  const std::vector<uint16_t> src = picture();
  std::vector<uint16_t> dst(src.size());
  for (auto _ : state) {
    auto p = make();
    benchmark::DoNotOptimize(kernel(kW, kH, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()));
  }
  finish(state);
}

std::unique_ptr<MP_Params> fogRecord() {
  auto p = compositeRecord(1.0f);  // the local contrast at radius 250
  p->p[0][0] = 1.0f;
  p->p[1][1] = 100.0f;
  return p;
}

std::unique_ptr<MP_Params> polariserRecord() {
  auto p = compositeRecord(0.5f);
  p->p[0][0] = 0.5f;
  p->p[1][0] = 0.75f;
  p->p[2][0] = 0.75f;
  p->p[3][1] = 100.0f;
  MP_calcKernelWidths(125, p.get());  // "Details" 0.5 at the executor's multiplier 0.5
  return p;
}

std::unique_ptr<MP_Params> pastelRecord() {
  auto p = compositeRecord(0.5f);
  p->p[0][0] = 0.75f;
  p->p[1][0] = 0.5f;
  p->p[2][0] = 0.5f;
  p->p[3][1] = 100.0f;
  return p;
}

std::unique_ptr<MP_Params> flattenRecord() {
  auto p = compositeRecord(0.5f);
  p->p[0][0] = 0.75f;
  p->p[1][0] = 0.2f;
  p->p[2][0] = 0.5f;
  p->p[3][2] = p->p[3][3] = p->p[3][4] = 0.15f;
  p->p[4][1] = 100.0f;
  return p;
}

void BM_ReduceFogFull(benchmark::State& s) { runComposite(s, MP_calcPixelReduceFog, fogRecord); }
void BM_PolfilterDefault(benchmark::State& s) { runComposite(s, MP_calcPixelPolfilter, polariserRecord); }
void BM_PastellDefault(benchmark::State& s) { runComposite(s, MP_calcPixelPastell, pastelRecord); }
void BM_FlattenLuminanceDefault(benchmark::State& s) {
  runComposite(s, MP_calcPixelFlattenLuminance, flattenRecord);
}

// The manager in the OpenCL CPU mode (once per process); null when no
// device can be had.
OpenCLManager* device() {
  static OpenCLManager* manager = [] {
    engineWithEightThreads();
    OpenCLManager* m = OpenCLManager::instance();
    if (!m->loadLibrary() || m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0 ||
        m->init(MP_CALCMODE_OPENCL_CPU) != 0)
      return static_cast<OpenCLManager*>(nullptr);
    return m;
  }();
  return manager;
}

// One executor run per iteration on a w x h picture in `mode`; the record
// holds the operator's defaults and the preview scale.
void runExecutor(benchmark::State& state, const char* kernel, int w, int h, float scale, int mode,
                 void (*controls)(MP_Params&)) {
  engineWithEightThreads();
  OpenCLManager* manager = device();
  if (manager == nullptr) {
    state.SkipWithError("OpenCL CPU device not usable");
    return;
  }
  MP_UI_SetCalcMode(mode);
  const std::vector<uint16_t> src = BenchSupport::NoisyRamp(w, h, 8000, 9, 4095);
  std::vector<uint16_t> dst(src.size());
  MP_ClearBuffer();
  const double before = BenchSupport::PeakMemoryMiB();
  for (auto _ : state) {
    MP_Params rec = kernelRecord();
    rec.previewscalingfactor = scale;
    rec.kernel_exponent = 2.0f;
    rec.loopstep = 1;
    controls(rec);
    benchmark::DoNotOptimize(manager->executeKernel(kernel, w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6,
                                                    6, &rec, -1, 0.0f, 1.0f, true, true));
  }
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  state.counters["MPixel_per_s"] = benchmark::Counter(static_cast<double>(w) * h * 1e-6 *
                                                          static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
  state.counters["peak_growth_MiB"] = BenchSupport::PeakMemoryMiB() - before;
  MP_ClearBuffer();
}

constexpr int kPreviewW = 1732, kPreviewH = 1155;  // 2 MP
constexpr float kPreviewScale = 0.2887f;            // of 6000 x 4000

void lightTunerDefaults(MP_Params& p) {
  p.p[0][0] = 0.5f;
  p.p[1][0] = 0.5f;
  p.p[2][0] = p.p[2][1] = 0.4f;
  p.p[3][1] = 100.0f;
}
void aberrationDefaults(MP_Params& p) {
  p.p[0][0] = 0.4f;
  p.p[1][0] = 0.5f;
  p.p[2][1] = 100.0f;
}
void softReliefDefaults(MP_Params& p) {
  p.p[0][0] = 0.5f;
  p.p[1][0] = 0.75f;
  p.p[2][0] = 0.35f;
  p.p[3][0] = 0.5f;
  p.p[4][0] = p.p[4][1] = 0.4f;
  p.p[5][2] = 0.47f;
  p.p[5][3] = 0.33f;
  p.p[5][4] = 0.16f;
  p.p[6][1] = 100.0f;
}

void BM_LightTuner_Preview2MP(benchmark::State& s) {
  runExecutor(s, "MP_calcPixelLightTuner", kPreviewW, kPreviewH, kPreviewScale, MP_CALCMODE_CPU, lightTunerDefaults);
}
void BM_LightTuner_24MP(benchmark::State& s) {
  runExecutor(s, "MP_calcPixelLightTuner", kW, kH, 1.0f, MP_CALCMODE_CPU, lightTunerDefaults);
}
void BM_ChromaticAberration_Preview2MP(benchmark::State& s) {
  runExecutor(s, "MP_calcPixelChromaticAberration", kPreviewW, kPreviewH, kPreviewScale, MP_CALCMODE_CPU,
              aberrationDefaults);
}
void BM_ChromaticAberration_24MP(benchmark::State& s) {
  runExecutor(s, "MP_calcPixelChromaticAberration", kW, kH, 1.0f, MP_CALCMODE_CPU, aberrationDefaults);
}
void BM_ChromaticAberration_Pocl24MP(benchmark::State& s) {
  runExecutor(s, "MP_calcPixelChromaticAberration", kW, kH, 1.0f, MP_CALCMODE_OPENCL_CPU, aberrationDefaults);
}
void BM_SoftRelief_24MP(benchmark::State& s) {
  runExecutor(s, "MP_calcPixelSoftRelief", kW, kH, 1.0f, MP_CALCMODE_CPU, softReliefDefaults);
}

BENCHMARK(BM_BasicTools_Fast)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_Memcpy_SameBytes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ExposureValue)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_HighlightRecover)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_AnalogGrain)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ReduceFogFull)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_PolfilterDefault)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_PastellDefault)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_FlattenLuminanceDefault)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_LightTuner_Preview2MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_LightTuner_24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ChromaticAberration_Preview2MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ChromaticAberration_24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ChromaticAberration_Pocl24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_SoftRelief_24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
