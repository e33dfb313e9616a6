// HD luminance denoise and sharpening on a 24-megapixel picture: the
// non-local-means denoise at the two qualities the exposure import uses
// (0.112: cross patch, window radius 2; 0.445: 13-tap diamond, radius 5), at
// the operator default 0.223 (diamond, radius 3), the iterated denoise at
// its default and the sharpening at its default, in place as their callers
// run them. The chroma denoise (one weight per channel) at the HD and UHD
// defaults, the chroma sharpening at its default, and the U2HD denoise at its
// widest search (L = 50) on a 2 MP crop, extrapolated to 24 MP. The masked
// luminance denoise and sharpening at their defaults (float4 plane and
// filtered image: 22 bytes a pixel), and the luminance sharpening through the
// kernel executor on the CPU against PoCL's OpenCL CPU device. Then the 3 x 3 denoise kernels (min-max, median, average and the
// step between repeated tone mappings) and the weighted black and white
// point with its half step, each at all hardware threads and at one thread
// (their band passes should scale close to linearly). The camera-shake
// reduction at its operator defaults and the HDR merge's deblur at its
// full-size settings, on blocks smeared by a horizontal box (a real blur for
// the kernel estimate to find), with the time per processed level and the
// scratch memory. The edge enhancer at its operator defaults and the
// default preview quality (kernel multiplier 0.5003, sample rate 0.65), and
// the variance denoise at its largest radius (50) at full quality (up to
// 101 x 101 samples a pixel), each with the widths and loop-step multiplier
// the kernel executor would give it. Reports time per run and the peak resident memory of the
// process.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/curve_rows.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/framework/kernel_extent.h"
#include "engine/opencl/opencl_manager.h"
#include "engine/filters/detail/average_denoise.h"
#include "engine/filters/detail/chroma_hd.h"
#include "engine/filters/detail/deblur_core.h"
#include "engine/filters/detail/deblur_hdr.h"
#include "engine/filters/detail/enhance.h"
#include "engine/filters/detail/kernel_rgb_sharpen.h"
#include "engine/filters/detail/kernel_sharpen.h"
#include "engine/filters/detail/local_kernel_sharpen.h"
#include "engine/filters/detail/luminance_hd_kernels.h"
#include "engine/filters/detail/luminance_hd_mask.h"
#include "engine/filters/detail/median_denoise.h"
#include "engine/filters/detail/minmax_denoise.h"
#include "engine/filters/detail/variance_denoise.h"
#include "engine/filters/tone/weighed_bw.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP

std::vector<uint16_t> picture() { return BenchSupport::NoisyRamp(kW, kH, 20000, 4, 2047); }

using Kernel = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

void runKernel(benchmark::State& state, Kernel kernel, float quality, int curveRow, int layerRow) {
  BenchSupport::EnsureEngine(false);
  std::vector<uint16_t> img = picture();
  for (auto _ : state) {
    MP_Params rec{};
    rec.lumr = 0.299f;
    rec.lumg = 0.587f;
    rec.lumb = 0.114f;
    rec.previewscalingfactor = 1.0f;
    rec.p[0][0] = 0.5f;
    rec.p[1][0] = quality;
    MP_SetFlatCurveRow(rec, curveRow, 1.0f);
    rec.p[layerRow][1] = 100.0f;
    benchmark::DoNotOptimize(kernel(kW, kH, img.data(), img.data(), 6, 6, &rec));
  }
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_DeNoiseLumHD_Import112(benchmark::State& state) { runKernel(state, MP_calcPixelDeNoiseLumHD, 0.112f, 2, 3); }
void BM_DeNoiseLumHD_Default(benchmark::State& state) { runKernel(state, MP_calcPixelDeNoiseLumHD, 0.223f, 2, 3); }
void BM_DeNoiseLumHD_Import445(benchmark::State& state) { runKernel(state, MP_calcPixelDeNoiseLumHD, 0.445f, 2, 3); }
void BM_DeNoiseLumIterHD_Default(benchmark::State& state) {
  runKernel(state, MP_calcPixelDeNoiseLumIterHD, 0.223f, 3, 4);
}
void BM_HDLumSharpen_Default(benchmark::State& state) { runKernel(state, MP_calcPixelHDLumSharpen, 0.223f, 2, 3); }

BENCHMARK(BM_DeNoiseLumHD_Import112)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_DeNoiseLumHD_Default)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_DeNoiseLumHD_Import445)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_DeNoiseLumIterHD_Default)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_HDLumSharpen_Default)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_DeNoiseHD_Default(benchmark::State& state) { runKernel(state, MP_calcPixelDeNoiseHD, 0.223f, 2, 3); }
void BM_DeNoiseUHD_Default(benchmark::State& state) { runKernel(state, MP_calcPixelDeNoiseUHD, 0.5f, 2, 3); }
void BM_HDSharpen_Default(benchmark::State& state) { runKernel(state, MP_calcPixelHDSharpen, 0.223f, 2, 3); }

// U2HD at "Qualität" 1 (L = 50: 5,101 candidates a pixel) on a 1732 x 1155
// crop; extrapolated_24MP_s scales the time per run by the pixel count.
void BM_DeNoiseU2HD_L50_Crop2MP(benchmark::State& state) {
  BenchSupport::EnsureEngine(false);
  constexpr int cw = 1732, ch = 1155;
  std::vector<uint16_t> img = BenchSupport::NoisyRamp(cw, ch, 20000, 4, 2047);
  for (auto _ : state) {
    MP_Params rec{};
    rec.lumr = 0.299f;
    rec.lumg = 0.587f;
    rec.lumb = 0.114f;
    rec.previewscalingfactor = 1.0f;
    rec.p[0][0] = 0.5f;
    rec.p[1][0] = 1.0f;
    MP_SetFlatCurveRow(rec, 2, 1.0f);
    rec.p[3][1] = 100.0f;
    benchmark::DoNotOptimize(MP_calcPixelDeNoiseU2HD(cw, ch, img.data(), img.data(), 6, 6, &rec));
  }
  const double crop = static_cast<double>(cw) * ch / 1.0e6;
  state.counters["MPixel_per_s"] =
      benchmark::Counter(crop * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // Seconds per run at 24 MP: the inverse of the rate of 24 MP pictures.
  state.counters["extrapolated_24MP_s"] = benchmark::Counter(
      crop / 24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

BENCHMARK(BM_DeNoiseHD_Default)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_DeNoiseUHD_Default)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_HDSharpen_Default)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_DeNoiseU2HD_L50_Crop2MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// A masked kernel at its operator defaults (rows 0..6 sliders, curve in row
// 7, layer row 8), in place.
void runMasked(benchmark::State& state, Kernel kernel, float strength, float invert) {
  BenchSupport::EnsureEngine(false);
  std::vector<uint16_t> img = picture();
  for (auto _ : state) {
    MP_Params rec{};
    rec.lumr = 0.299f;
    rec.lumg = 0.587f;
    rec.lumb = 0.114f;
    rec.previewscalingfactor = 1.0f;
    rec.p[0][0] = strength;
    rec.p[1][0] = 0.223f;
    rec.p[2][0] = 0.5f;
    rec.p[3][0] = 0.1f;
    rec.p[4][0] = 0.5f;
    rec.p[5][0] = invert;
    MP_SetFlatCurveRow(rec, 7, 1.0f);
    rec.p[8][1] = 100.0f;
    benchmark::DoNotOptimize(kernel(kW, kH, img.data(), img.data(), 6, 6, &rec));
  }
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
void BM_MaskDeNoiseLumHD_Default(benchmark::State& state) {
  runMasked(state, MP_calcPixelMaskDeNoiseLumHD, 0.3f, 1.0f);
}
void BM_MaskHDLumSharpen_Default(benchmark::State& state) {
  runMasked(state, MP_calcPixelMaskHDLumSharpen, 0.5f, 0.0f);
}
BENCHMARK(BM_MaskDeNoiseLumHD_Default)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_MaskHDLumSharpen_Default)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The luminance sharpening through the executor at its default in the given
// calculation mode (the device twin on PoCL, or the CPU kernel).
void runSharpenExecutor(benchmark::State& state, int mode) {
  static OpenCLManager* manager = [] {
    BenchSupport::EnsureEngine(false);
    OpenCLManager* m = OpenCLManager::instance();
    if (!m->loadLibrary() || m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0 ||
        m->init(MP_CALCMODE_OPENCL_CPU) != 0)
      return static_cast<OpenCLManager*>(nullptr);
    return m;
  }();
  if (manager == nullptr) {
    state.SkipWithError("OpenCL CPU device not usable");
    return;
  }
  MP_UI_SetCalcMode(mode);
  const std::vector<uint16_t> src = picture();
  std::vector<uint16_t> dst(src.size());
  for (auto _ : state) {
    MP_Params rec{};
    rec.lumr = 0.299f;
    rec.lumg = 0.587f;
    rec.lumb = 0.114f;
    rec.previewscalingfactor = 1.0f;
    rec.p[0][0] = 0.5f;
    rec.p[1][0] = 0.223f;
    MP_SetFlatCurveRow(rec, 2, 1.0f);
    rec.p[3][1] = 100.0f;
    benchmark::DoNotOptimize(manager->executeKernel("MP_calcPixelHDLumSharpen", kW, kH,
                                                    const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &rec, -1,
                                                    0.0f, 1.0f, true, true));
  }
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
void BM_HDLumSharpen_ExecutorCpu(benchmark::State& state) { runSharpenExecutor(state, MP_CALCMODE_CPU); }
void BM_HDLumSharpen_ExecutorPocl(benchmark::State& state) { runSharpenExecutor(state, MP_CALCMODE_OPENCL_CPU); }
BENCHMARK(BM_HDLumSharpen_ExecutorCpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_HDLumSharpen_ExecutorPocl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The engine restarted with `threads` worker threads (0: all hardware
// threads); runs after the benchmarks above, which use the engine as started.
void useThreads(int threads) {
  static int running = -1;
  const int n = threads > 0 ? threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  if (running == n) return;
  BenchSupport::EnsureEngine(false);
  MP_UI_Exit();
  MP_UI_Init("", n, 1920, 1080);
  MP_UI_SetLogOutput(0);
  running = n;
}

// One 3 x 3 kernel in place on the 24 MP picture: strength p[0][0], a flat
// mask curve in `curveRow` (-1: none), layer row `layerRow` at 100 % (-1:
// none), p[1][0] = `mix` for the kernels without a curve.
void runSmallWindow(benchmark::State& state, Kernel kernel, float strength, int curveRow, int layerRow, float mix) {
  useThreads(static_cast<int>(state.range(0)));
  std::vector<uint16_t> img = picture();
  for (auto _ : state) {
    MP_Params rec{};
    rec.lumr = 0.299f;
    rec.lumg = 0.587f;
    rec.lumb = 0.114f;
    rec.previewscalingfactor = 1.0f;
    rec.p[0][0] = strength;
    if (curveRow >= 0) MP_SetFlatCurveRow(rec, curveRow, 1.0f);
    if (layerRow >= 0) rec.p[layerRow][1] = 100.0f;
    if (curveRow < 0 && layerRow < 0) rec.p[1][0] = mix;
    benchmark::DoNotOptimize(kernel(kW, kH, img.data(), img.data(), 6, 6, &rec));
  }
  state.counters["threads"] = MP_UI_GetThreadCount();
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_DeNoiseMinMax(benchmark::State& state) { runSmallWindow(state, MP_calcPixelDeNoiseMinMax, 0.5f, 1, 2, 0); }
void BM_DeNoiseMedian(benchmark::State& state) { runSmallWindow(state, MP_calcPixelDeNoiseMedian, 1.0f, 1, 2, 0); }
void BM_DeNoiseAverage(benchmark::State& state) { runSmallWindow(state, MP_calcPixelDeNoiseAverage, 0.1f, 1, 2, 0); }
void BM_SubDeNoiseAverage(benchmark::State& state) {
  runSmallWindow(state, MP_calcPixelSubDeNoiseAverage, 0.5f, -1, -1, 0.5f);
}
void BM_WeighedBW(benchmark::State& state) { runSmallWindow(state, MP_calcPixelWeighedBW, 0.0f, -1, 1, 0); }
void BM_HalfWeighedBW(benchmark::State& state) { runSmallWindow(state, MP_calcPixelHalfWeighedBW, 0.05f, -1, 1, 0); }

// Argument: engine threads (0: all hardware threads, then 1).
#define LMV_SMALL_WINDOW(name) \
  BENCHMARK(name)->ArgName("threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)
LMV_SMALL_WINDOW(BM_DeNoiseMinMax);
LMV_SMALL_WINDOW(BM_DeNoiseMedian);
LMV_SMALL_WINDOW(BM_DeNoiseAverage);
LMV_SMALL_WINDOW(BM_SubDeNoiseAverage);
LMV_SMALL_WINDOW(BM_WeighedBW);
LMV_SMALL_WINDOW(BM_HalfWeighedBW);

// 12-pixel blocks of random grey levels smeared by a 1 x 9 horizontal box.
std::vector<uint16_t> shakenPicture() {
  std::vector<uint16_t> levels(static_cast<size_t>(kW / 12 + 1) * (kH / 12 + 1));
  uint32_t state = 7;
  for (auto& v : levels) {
    state = state * 1664525u + 1013904223u;
    v = static_cast<uint16_t>(8000 + (state >> 16) % 48001);
  }
  std::vector<uint16_t> img(static_cast<size_t>(kW) * kH * 3);
  for (int y = 0; y < kH; ++y) {
    const uint16_t* row = levels.data() + static_cast<size_t>(y / 12) * (kW / 12 + 1);
    for (int x = 0; x < kW; ++x) {
      uint32_t sum = 0;
      for (int d = -4; d <= 4; ++d) sum += row[std::clamp(x + d, 0, kW - 1) / 12];
      uint16_t* px = &img[(static_cast<size_t>(y) * kW + x) * 3];
      px[0] = static_cast<uint16_t>(sum / 9);
      px[1] = static_cast<uint16_t>(sum / 12);
      px[2] = static_cast<uint16_t>(sum / 18);
    }
  }
  return img;
}

MP_Params deblurRecord(float radius, float strength, float fineness, float quality, float artefacts, float noise) {
  MP_Params rec{};
  rec.lumr = 0.299f;
  rec.lumg = 0.587f;
  rec.lumb = 0.114f;
  rec.previewscalingfactor = 1.0f;
  rec.p[kDeblurRadiusRow][0] = radius;
  rec.p[kDeblurStrengthRow][0] = strength;
  rec.p[kDeblurFinenessRow][0] = fineness;
  rec.p[kDeblurQualityRow][0] = quality;
  rec.p[kDeblurArtefactRow][0] = artefacts;
  rec.p[kDeblurNoiseRow][0] = noise;
  rec.p[kDeblurLayerRow][1] = 100.0f;
  return rec;
}

// Counts the processed levels of a run (each channel's for the merge's deblur).
void runDeblur(benchmark::State& state, Kernel kernel, const MP_Params& settings, bool merge) {
  BenchSupport::EnsureEngine(false);
  std::vector<uint16_t> img = shakenPicture();
  const MP_DeblurPlan plan = MP_planDeblurLevels(MP_readDeblurSettings(&settings));
  int radii[MP_DeblurPlan::kMaxLevels];
  const int levels = MP_deblurLevelRadii(plan, kW, kH, merge, radii) * (merge ? 3 : 1);
  for (auto _ : state) {
    MP_Params rec = settings;
    benchmark::DoNotOptimize(kernel(kW, kH, img.data(), img.data(), 6, 6, &rec));
  }
  state.counters["levels"] = levels;
  state.counters["s_per_level"] = benchmark::Counter(static_cast<double>(state.iterations()) * levels,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["scratch_MiB"] = static_cast<double>(MP_UI_GetScratchBufferSize()) / (1024.0 * 1024.0);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_KernelSharpen_Default(benchmark::State& state) {
  runDeblur(state, MP_calcPixelKernelSharpen, deblurRecord(0.5f, 0.5f, 0.499f, 0.4975f, 0.75f, 0.5f), false);
}
void BM_DeblurForHDR_FullSize(benchmark::State& state) {
  runDeblur(state, MP_calcDeblurForHDR, deblurRecord(0.2f, 0.5f, 0.5f, 0.5f, 0.9f, 0.6f), true);
}
void BM_KernelRGBSharpen_Default(benchmark::State& state) {
  runDeblur(state, MP_calcPixelKernelRGBSharpen, deblurRecord(0.5f, 0.5f, 0.499f, 0.4975f, 0.75f, 0.5f), false);
}

// The local shake reduction at "Verwacklung" 0 (3 x 3 window and patches) and
// 1 (33 x 33 window and patches from running sums: about 1,100 offsets a
// pixel at a few operations each).
void runLocal(benchmark::State& state, float shake) {
  BenchSupport::EnsureEngine(false);
  std::vector<uint16_t> img = shakenPicture();
  for (auto _ : state) {
    MP_Params rec{};
    rec.lumr = 0.299f;
    rec.lumg = 0.587f;
    rec.lumb = 0.114f;
    rec.previewscalingfactor = 1.0f;
    rec.p[0][0] = shake;
    rec.p[1][0] = 0.9f;
    rec.p[2][0] = 0.5f;
    rec.p[3][0] = 0.5f;
    rec.p[4][1] = 100.0f;
    benchmark::DoNotOptimize(MP_calcPixelLocalKernelSharpen(kW, kH, img.data(), img.data(), 6, 6, &rec));
  }
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
void BM_LocalKernelSharpen_Default(benchmark::State& state) { runLocal(state, 0.0f); }
void BM_LocalKernelSharpen_Shake1(benchmark::State& state) { runLocal(state, 1.0f); }

BENCHMARK(BM_KernelSharpen_Default)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_KernelRGBSharpen_Default)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_LocalKernelSharpen_Default)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_LocalKernelSharpen_Shake1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_DeblurForHDR_FullSize)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// A radius kernel in place, its record completed as the kernel executor
// completes it: the kernel multiplier, the loop-step multipliers
// (sample rate x 17.5) and the half widths for the radius trait.
void runRadiusKernel(benchmark::State& state, Kernel kernel, int traitRadius, float multiplier, float sampleRate,
                     const MP_Params& settings) {
  BenchSupport::EnsureEngine(false);
  std::vector<uint16_t> img = picture();
  for (auto _ : state) {
    MP_Params rec = settings;
    rec.lumr = 0.299f;
    rec.lumg = 0.587f;
    rec.lumb = 0.114f;
    rec.previewscalingfactor = 1.0f;
    rec.loopstep = 1;
    rec.unit_kernel_multiplier = multiplier;
    rec.cpu_loopstep_mulitplier = rec.gpu_loopstep_mulitplier = sampleRate * 17.5f;
    rec.kernel_exponent = MP_UI_GetKernelExponent();
    const int r = static_cast<int>(static_cast<float>(std::max(1, traitRadius)) * multiplier);
    MP_calcKernelWidths(std::max(1, r), &rec);
    benchmark::DoNotOptimize(kernel(kW, kH, img.data(), img.data(), 6, 6, &rec));
  }
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
void BM_Enhance_DefaultPreviewQuality(benchmark::State& state) {
  MP_Params rec{};
  rec.p[0][0] = 0.7f;  // "Radius": 350 px, 175 at the multiplier
  rec.p[1][0] = 0.6f;
  rec.p[2][0] = 0.1f;
  MP_SetFlatCurveRow(rec, 3, 1.0f);
  rec.p[4][1] = 100.0f;
  runRadiusKernel(state, MP_calcPixelEnhance, 350, 0.5003f, 0.65f, rec);
}
void BM_DeNoiseVariance_Radius50FullQuality(benchmark::State& state) {
  MP_Params rec{};
  rec.p[0][0] = 1.0f;  // radius 50
  rec.p[1][0] = 0.25f;
  MP_SetFlatCurveRow(rec, 2, 1.0f);
  rec.p[3][1] = 100.0f;
  runRadiusKernel(state, MP_calcPixelDeNoiseVariance, 50, 1.0f, 1.0f, rec);
}
BENCHMARK(BM_Enhance_DefaultPreviewQuality)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_DeNoiseVariance_Radius50FullQuality)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
