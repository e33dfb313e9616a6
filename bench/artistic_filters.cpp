// The artistic filter kernels on the CPU over a 24-megapixel picture, with
// the parameter rows the benchmark window passes: the warp light streaks of
// its closing phase (length 0.4, glow 0.9, a flat mask) and the pencil
// drawing of its phase 5 (line width 0.75, hardness 0.5, a full mask, the
// window of a full-size run), the same pencil drawing through the kernel
// executor on PoCL's OpenCL CPU device (the CPU figure is the direct run
// above), and the oil-paint majority filter at its operator default (radius
// 0.25, quality step 1) with the loop-step multiplier (17.5 at sample rate 1)
// and half widths the executor gives it; it has no device path at run time.
// Reports time per run and the peak resident memory of the process.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/params.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/oil_paint.h"
#include "engine/filters/artistic/pencil_drawing.h"
#include "engine/filters/artistic/warp.h"
#include "engine/framework/kernel_extent.h"
#include "engine/opencl/opencl_manager.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP

std::vector<uint16_t> picture() {
  std::vector<uint16_t> img(static_cast<size_t>(kW) * kH * 3);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      uint16_t* px = &img[(static_cast<size_t>(y) * kW + x) * 3];
      px[0] = static_cast<uint16_t>((x * 11 + y * 3) & 0xFFFF);
      px[1] = static_cast<uint16_t>((x * 5 ^ y * 7) & 0xFFFF);
      px[2] = static_cast<uint16_t>((x + y) * 9 & 0xFFFF);
    }
  return img;
}

void curveRow(MP_Params& p, int row, float y) {
  for (int i = 0; i < 6; ++i) {
    p.p[row][2 * i] = 0.2f * static_cast<float>(i);
    p.p[row][2 * i + 1] = y;
  }
}

MP_Params baseRecord() {
  MP_Params p;
  std::memset(&p, 0, sizeof p);
  p.lumr = 0.2125f;
  p.lumg = 0.7154f;
  p.lumb = 0.0721f;
  p.previewscalingfactor = 1.0f;
  p.unit_kernel_multiplier = 1.0f;
  p.kernel_exponent = 2.0f;
  p.cpu_loopstep_mulitplier = 1.0f;
  return p;
}

void BM_Warp24MP(benchmark::State& state) {
  BenchSupport::EnsureEngine(false);
  std::vector<uint16_t> img = picture();
  for (auto _ : state) {
    MP_Params p = baseRecord();
    p.p[0][0] = 0.4f;
    p.p[1][0] = 0.9f;
    p.p[2][0] = 0.6f;
    p.p[2][1] = 0.4f;
    curveRow(p, 3, 1.0f);
    p.p[4][1] = 100.0f;
    benchmark::DoNotOptimize(MP_calcPixelWarp(kW, kH, img.data(), img.data(), 6, 6, &p));
  }
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_Warp24MP)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PencilPaint24MP(benchmark::State& state) {
  BenchSupport::EnsureEngine(false);
  std::vector<uint16_t> img = picture();
  for (auto _ : state) {
    MP_Params p = baseRecord();
    p.p[0][0] = 0.75f;
    p.p[1][0] = 0.5f;
    curveRow(p, 2, 1.0f);
    p.p[3][1] = 100.0f;
    MP_calcKernelWidths(25, &p);
    benchmark::DoNotOptimize(MP_calcPixelPencilPaint(kW, kH, img.data(), img.data(), 6, 6, &p));
  }
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_PencilPaint24MP)->Unit(benchmark::kMillisecond)->Iterations(1);

OpenCLManager* poclManager() {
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

// One kernel by name through the executor in the given calculation mode.
void runExecutor(benchmark::State& state, const char* kernel, int mode, void (*fill)(MP_Params&)) {
  OpenCLManager* manager = poclManager();
  if (manager == nullptr) {
    state.SkipWithError("OpenCL CPU device not usable");
    return;
  }
  MP_UI_SetCalcMode(mode);
  const std::vector<uint16_t> src = picture();
  std::vector<uint16_t> dst(src.size());
  for (auto _ : state) {
    MP_Params p = baseRecord();
    p.loopstep = 1;
    fill(p);
    benchmark::DoNotOptimize(manager->executeKernel(kernel, kW, kH, const_cast<uint16_t*>(src.data()), dst.data(),
                                                    6, 6, &p, -1, 0.0f, 1.0f, true, true));
  }
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void pencilRows(MP_Params& p) {
  p.p[0][0] = 0.75f;
  p.p[1][0] = 0.5f;
  curveRow(p, 2, 1.0f);
  p.p[3][1] = 100.0f;
}

void BM_PencilPaint_ExecutorPocl(benchmark::State& state) {
  runExecutor(state, "MP_calcPixelPencilPaint", MP_CALCMODE_OPENCL_CPU, pencilRows);
}
BENCHMARK(BM_PencilPaint_ExecutorPocl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_Oilpaint24MP_Default(benchmark::State& state) {
  BenchSupport::EnsureEngine(false);
  std::vector<uint16_t> img = picture();
  for (auto _ : state) {
    MP_Params p = baseRecord();
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 17.5f;
    p.p[0][0] = 0.25f;
    p.p[1][1] = 100.0f;
    MP_calcKernelWidths(125, &p);
    benchmark::DoNotOptimize(MP_calcPixelOilpaint(kW, kH, img.data(), img.data(), 6, 6, &p));
  }
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_Oilpaint24MP_Default)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
