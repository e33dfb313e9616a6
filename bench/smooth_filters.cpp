// The smoothing kernels on a 24-megapixel picture with the record the
// executor fills at their default settings (unit kernel multiplier 0.5,
// loop-step divisor 11.375, quality step 1): colour-cloud and banding
// denoise, hue and sky smoothing, each with the plain worker and (colour
// clouds) the masked one; then colour-cloud denoise at its default (maximum)
// radius and edge-preserving smoothing through the kernel executor, in the
// CPU mode against PoCL's OpenCL CPU device (edge-preserving smoothing has no
// device twin, so both modes run its CPU kernel). Reports time per run and
// the peak resident memory of the process. Last the hue exposure at its
// neutral sliders, in place, as the finishing stage runs it on every main
// run.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/params.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/smoothcontrast/cloud_denoise.h"
#include "engine/filters/smoothcontrast/hue_bands.h"
#include "engine/filters/smoothcontrast/hue_smooth.h"
#include "engine/framework/kernel_extent.h"
#include "engine/opencl/opencl_manager.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP

using Kernel = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

std::vector<uint16_t> picture() {
  std::vector<uint16_t> img(static_cast<size_t>(kW) * kH * 3);
  uint32_t s = 777;
  for (size_t i = 0; i < img.size(); i += 3) {
    s = s * 1664525u + 1013904223u;
    const int noise = static_cast<int>(s >> 20);  // 0..4095
    img[i] = static_cast<uint16_t>(24000 + noise);
    img[i + 1] = static_cast<uint16_t>(31000 + noise);
    img[i + 2] = static_cast<uint16_t>(47000 + noise);
  }
  return img;
}

std::unique_ptr<MP_Params> record(float radius, float slider, float opacity) {
  auto p = std::make_unique<MP_Params>();
  std::memset(p.get(), 0, sizeof(MP_Params));
  p->loopstep = 1;
  p->lumr = 0.299f;
  p->lumg = 0.587f;
  p->lumb = 0.114f;
  p->previewscalingfactor = 1.0f;
  p->unit_kernel_multiplier = 0.5f;
  p->kernel_exponent = 4.0f;
  p->cpu_loopstep_mulitplier = 11.375f;
  p->gpu_loopstep_mulitplier = 11.375f;
  p->p[0][0] = radius;
  p->p[1][0] = slider;
  for (int i = 0; i < 6; ++i) {
    p->p[2][2 * i] = 0.2f * i;
    p->p[2][2 * i + 1] = 1.0f;
  }
  p->p[2][2] = 0.39f;  // the sky colour of the hue kernels (x2 of the curve rows)
  p->p[2][3] = 0.50f;
  p->p[2][4] = 0.74f;
  p->p[3][1] = opacity;
  MP_calcKernelWidths(static_cast<int>(radius * 500.0f * 0.5f), p.get());
  return p;
}

void run(benchmark::State& state, Kernel kernel, float radius, float slider, float opacity) {
  BenchSupport::EnsureEngine(false);
  const auto src = picture();
  std::vector<uint16_t> dst(src.size());
  for (auto _ : state) {
    auto p = record(radius, slider, opacity);
    benchmark::DoNotOptimize(kernel(kW, kH, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()));
  }
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_ColorClouds24MP(benchmark::State& s) { run(s, MP_calcPixelColorClouds, 0.5f, 0.5f, 100.0f); }
void BM_ColorCloudsMasked24MP(benchmark::State& s) { run(s, MP_calcPixelColorClouds, 0.5f, 0.5f, 80.0f); }
void BM_DeNoiseBanding24MP(benchmark::State& s) { run(s, MP_calcPixelDeNoiseBanding, 1.0f, 0.5f, 100.0f); }
void BM_SkySmooth24MP(benchmark::State& s) { run(s, MP_calcPixelSkySmooth, 0.25f, 0.5f, 100.0f); }
void BM_ColorSmooth24MP(benchmark::State& s) { run(s, MP_calcPixelColorSmooth, 0.5f, 0.5f, 100.0f); }

// The manager in the OpenCL CPU mode (once per process); null when no
// device can be had.
OpenCLManager* device() {
  static OpenCLManager* manager = [] {
    BenchSupport::EnsureEngine(false);
    OpenCLManager* m = OpenCLManager::instance();
    if (!m->loadLibrary() || m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0 ||
        m->init(MP_CALCMODE_OPENCL_CPU) != 0)
      return static_cast<OpenCLManager*>(nullptr);
    return m;
  }();
  return manager;
}

// One executor run of `kernel` at the operator's default sliders in the
// given calculation mode; the executor completes the record.
void runExecutor(benchmark::State& state, const char* kernel, float radius, float slider, int mode) {
  OpenCLManager* manager = device();
  if (manager == nullptr) {
    state.SkipWithError("OpenCL CPU device not usable");
    return;
  }
  MP_UI_SetCalcMode(mode);
  const auto src = picture();
  std::vector<uint16_t> dst(src.size());
  for (auto _ : state) {
    auto p = record(radius, slider, 100.0f);
    benchmark::DoNotOptimize(manager->executeKernel(kernel, kW, kH, const_cast<uint16_t*>(src.data()), dst.data(),
                                                    6, 6, p.get(), -1, 0.0f, 1.0f, true, true));
  }
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_ColorCloudsMaxRadiusCpu24MP(benchmark::State& s) {
  runExecutor(s, "MP_calcPixelColorClouds", 1.0f, 0.5f, MP_CALCMODE_CPU);
}
void BM_ColorCloudsMaxRadiusPocl24MP(benchmark::State& s) {
  runExecutor(s, "MP_calcPixelColorClouds", 1.0f, 0.5f, MP_CALCMODE_OPENCL_CPU);
}
void BM_ImageSmoothCpu24MP(benchmark::State& s) {
  runExecutor(s, "MP_calcPixelImageSmooth", 0.5f, 0.25f, MP_CALCMODE_CPU);
}
void BM_ImageSmoothPocl24MP(benchmark::State& s) {
  runExecutor(s, "MP_calcPixelImageSmooth", 0.5f, 0.25f, MP_CALCMODE_OPENCL_CPU);
}

}  // namespace

void BM_HueExposeDefaults24MP(benchmark::State& state) {
  BenchSupport::EnsureEngine(false);
  std::vector<uint16_t> img = picture();
  for (auto _ : state) {
    MP_Params p{};
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    for (int k = 0; k < 6; ++k) p.p[k][0] = 0.5f;
    p.p[6][1] = 100.0f;
    benchmark::DoNotOptimize(MP_calcPixelHueExpose(kW, kH, img.data(), img.data(), 6, 6, &p));
  }
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

BENCHMARK(BM_ColorClouds24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_HueExposeDefaults24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ColorCloudsMasked24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_DeNoiseBanding24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_SkySmooth24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ColorSmooth24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ColorCloudsMaxRadiusCpu24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ColorCloudsMaxRadiusPocl24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ImageSmoothCpu24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ImageSmoothPocl24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_MAIN();
