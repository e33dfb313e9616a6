// The artistic filter kernels on the CPU over a 24-megapixel picture, with
// the parameter rows the benchmark window passes: the warp light streaks of
// its closing phase (length 0.4, glow 0.9, a flat mask) and the pencil
// drawing of its phase 5 (line width 0.75, hardness 0.5, a full mask, the
// window of a full-size run), the same pencil drawing through the kernel
// executor on PoCL's OpenCL CPU device (the CPU figure is the direct run
// above), and the oil-paint majority filter at its operator default (radius
// 0.25, quality step 1) with the loop-step multiplier (17.5 at sample rate 1)
// and half widths the executor gives it; it has no device path at run time.
// Then the pop-art look and colour solarize at their defaults from one thread
// to all hardware threads; then the photo mosaic, the ornament and the
// kaleidoscope; then the painting looks (brush strokes, baroque painting,
// chalk drawing, brush stamps and hatching) at their defaults. Then, on all
// hardware threads against PoCL's CPU device: the
// warp streaks at the operator's default and at full length, wax relief and
// the Mandelbrot fractal at their defaults (their device twins, which the
// start-up program leaves out, from a program built without their define
// lines), the local black-and-white threshold at radius 500 with loop step
// 1 and 4 and Polygonize at full fineness with half "Auflösen" (CPU only).
// Reports time per run, megapixels per second and the peak resident memory
// of the process (run one benchmark per process, --benchmark_filter, for
// its own peak).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/slots.h"
#include "engine/filters/artistic/black_white.h"
#include "engine/filters/artistic/brush_stamp.h"
#include "engine/filters/artistic/chalk_drawing.h"
#include "engine/filters/artistic/hatching.h"
#include "engine/filters/artistic/kaleidoscope.h"
#include "engine/filters/artistic/mandelbrot.h"
#include "engine/filters/artistic/region_painting.h"
#include "engine/filters/artistic/mosaic.h"
#include "engine/filters/artistic/ornament.h"
#include "engine/filters/artistic/polygonize.h"
#include "engine/filters/artistic/popart.h"
#include "engine/filters/artistic/relief.h"
#include "engine/filters/artistic/solarize.h"
#include "engine/filters/artistic/style_looks.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/oil_paint.h"
#include "engine/filters/artistic/pencil_drawing.h"
#include "engine/filters/artistic/warp.h"
#include "engine/framework/kernel_extent.h"
#include "engine/opencl/opencl_manager.h"
#include "tests/engine/opencl/opencl_test_support.h"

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

// Two photo-style looks end to end at their defaults: Dragan (nine chained
// kernels, local contrast up to 500 pixels) and high key (eleven), in place
// with the loop-step multiplier of a sample rate of 1 and the half widths the
// executor gives the looks' kernel width. Peak memory includes the look's
// working image.
template <typename Fill>
void runStyle(benchmark::State& state, int (*kernel)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*),
              Fill fill) {
  BenchSupport::EnsureEngine(false);
  std::vector<uint16_t> img = picture();
  for (auto _ : state) {
    MP_Params p = baseRecord();
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 17.5f;
    MP_calcKernelWidths(500, &p);
    fill(p);
    benchmark::DoNotOptimize(kernel(kW, kH, img.data(), img.data(), 6, 6, &p));
  }
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_StyleDragan24MP(benchmark::State& state) {
  runStyle(state, MP_calcPixelStyleDragan, [](MP_Params& p) {
    for (int r = 0; r < 4; ++r) p.p[r][0] = 0.5f;
    p.p[4][1] = 100.0f;
  });
}
BENCHMARK(BM_StyleDragan24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_StyleHighKey24MP(benchmark::State& state) {
  runStyle(state, MP_calcPixelStyleHighKey, [](MP_Params& p) {
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.25f;
    p.p[2][0] = 0.15f;
    p.p[3][0] = 0.5f;
    p.p[4][0] = 0.0f;
    p.p[5][1] = 100.0f;
  });
}
BENCHMARK(BM_StyleHighKey24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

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

// The engine restarted with `threads` worker threads; runs after the
// benchmarks above, which use the engine as started.
void useThreads(int threads) {
  static int running = -1;
  if (running == threads) return;
  BenchSupport::EnsureEngine(false);
  MP_UI_Exit();
  MP_UI_Init("", threads, 1920, 1080);
  MP_UI_SetLogOutput(0);
  running = threads;
}

// One look in place on the 24 MP picture with the record `fill` makes.
template <typename Fill>
void runLook(benchmark::State& state, int (*kernel)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*),
             Fill fill) {
  useThreads(static_cast<int>(state.range(0)));
  std::vector<uint16_t> img = picture();
  for (auto _ : state) {
    MP_Params p = baseRecord();
    fill(p);
    benchmark::DoNotOptimize(kernel(kW, kH, img.data(), img.data(), 6, 6, &p));
  }
  state.counters["threads"] = MP_UI_GetThreadCount();
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

// "Pop-Art" at its defaults: two tiles, no hue or saturation shift, spread
// and steps in the middle, layer method 0 at 100 %.
void BM_Popart24MP(benchmark::State& state) {
  runLook(state, MP_calcPixelPopart, [](MP_Params& p) {
    p.p[0][0] = 0.12f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.5f;
    p.p[4][0] = 0.5f;
    p.p[5][1] = 100.0f;
  });
}

// "Solarize" at its default strength (k = 1.999), layer method 0 at 100 %.
void BM_ColorSolarize24MP(benchmark::State& state) {
  runLook(state, MP_calcPixelColorSolarize, [](MP_Params& p) {
    p.p[0][0] = 0.2f;
    p.p[1][1] = 100.0f;
  });
}

// Argument: engine threads, 1, 2, 4, ... up to all hardware threads.
void ThreadSteps(benchmark::internal::Benchmark* b) {
  const int all = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int t = 1; t < all; t *= 2) b->Arg(t);
  b->Arg(all);
}
BENCHMARK(BM_Popart24MP)->ArgName("threads")->Apply(ThreadSteps)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ColorSolarize24MP)
    ->ArgName("threads")
    ->Apply(ThreadSteps)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// "Foto Mosaik" at its defaults (tiles of 1.35 % of the picture, 6 x 6
// regions: 720 library tiles, tint 0.5), "Ornament" at its defaults (white)
// and "Kaleidoskop" with 16 corners (fifteen turning passes), each layer
// method 0 at 100 %, on 3 engine threads (the machine is shared).
void BM_FotoMosaik24MP(benchmark::State& state) {
  runLook(state, MP_calcPixelFotoMosaik, [](MP_Params& p) {
    p.p[0][0] = 0.75f;
    p.p[1][0] = 0.56f;
    p.p[2][0] = 0.5f;
    p.p[3][1] = 100.0f;
  });
}
void BM_Ornament24MP(benchmark::State& state) {
  runLook(state, MP_calcPixelOrnament, [](MP_Params& p) {
    const float rows[7] = {0.5f, 0.4f, 0.35f, 0.75f, 0.5f, 0.5f, 0.5f};
    for (int r = 0; r < 7; ++r) p.p[r][0] = rows[r];
    p.p[7][2] = p.p[7][3] = p.p[7][4] = 1.0f;
    p.p[8][1] = 100.0f;
  });
}
void BM_Kaleidoskop16Corners24MP(benchmark::State& state) {
  runLook(state, MP_calcPixelKaleidoskop, [](MP_Params& p) {
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.0f;
    p.p[3][0] = 0.5f;
    p.p[4][0] = 0.5f;
    p.p[4][1] = 0.5f;
    p.p[5][1] = 100.0f;
  });
}
BENCHMARK(BM_FotoMosaik24MP)->ArgName("threads")->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Ornament24MP)->ArgName("threads")->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Kaleidoskop16Corners24MP)
    ->ArgName("threads")
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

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

// ---- Relief, threshold, fractal, polygons and warp: CPU against PoCL ------

void allThreads() { useThreads(static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))); }

void warpDefault(MP_Params& p) {
  p.p[0][0] = 0.25f;
  p.p[1][0] = 0.5f;
  p.p[2][0] = 0.5f;
  p.p[2][1] = 0.5f;
  curveRow(p, 3, 1.0f);
  p.p[4][1] = 100.0f;
}
void warpLongest(MP_Params& p) {
  warpDefault(p);
  p.p[0][0] = 1.0f;
}
void waxDefault(MP_Params& p) {
  p.p[0][0] = 0.5f;
  p.p[1][0] = 0.5f;
  p.p[2][0] = 0.4f;
  p.p[2][1] = 0.4f;
  p.p[3][1] = 100.0f;
  MP_calcKernelWidths(25, &p);
}
void mandelbrotDefault(MP_Params& p) {
  const float rows[6] = {0.0241f, 0.0f, 0.25f, 0.25f, 0.5f, 0.0f};
  for (int r = 0; r < 6; ++r) p.p[r][0] = rows[r];
  p.p[6][0] = p.p[6][1] = 0.5f;
  p.p[7][2] = 0.5f;
  p.p[7][3] = p.p[7][4] = 0.7f;
  p.p[8][1] = 100.0f;
}

// A kernel on the CPU with all engine threads, in place.
void runCpu(benchmark::State& state, int (*kernel)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*),
            void (*fill)(MP_Params&)) {
  allThreads();
  std::vector<uint16_t> img = picture();
  for (auto _ : state) {
    MP_Params p = baseRecord();
    p.loopstep = 1;
    fill(p);
    benchmark::DoNotOptimize(kernel(kW, kH, img.data(), img.data(), 6, 6, &p));
  }
  state.counters["threads"] = MP_UI_GetThreadCount();
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

// A twin the start-up program leaves out, run once per iteration on PoCL's
// CPU device from a program built without its define line.
void runTwinPocl(benchmark::State& state, const char* define, const char* kernel, void (*fill)(MP_Params&)) {
  OpenCLManager* manager = poclManager();
  QByteArray text;
  if (manager == nullptr || !OpenCLManager::readProgramResource(&text)) {
    state.SkipWithError("OpenCL CPU device not usable");
    return;
  }
  text.prepend(QByteArray("#undef ") + define + "\r\n");
  cl_int built = CL_SUCCESS;
  cl_program program = manager->buildProgram(MP_CALCMODE_OPENCL_CPU, text, &built, 0.0);
  if (built != CL_SUCCESS || program == nullptr) {
    state.SkipWithError("the program without the define line did not build");
    return;
  }
  const std::vector<uint16_t> src = picture();
  std::vector<uint16_t> dst(src.size());
  for (auto _ : state) {
    MP_Params p = baseRecord();
    p.loopstep = 1;
    fill(p);
    p.width = kW;
    p.height = kH;
    benchmark::DoNotOptimize(OpenCLTest::RunKernelOnce(manager, MP_CALCMODE_OPENCL_CPU, program, kernel, kW, kH,
                                                       src.data(), src.size() * 2, dst.data(), dst.size() * 2, &p));
  }
  manager->clReleaseProgram(program);
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_WarpDefault_Cpu(benchmark::State& state) { runCpu(state, MP_calcPixelWarp, warpDefault); }
void BM_WarpLongest_Cpu(benchmark::State& state) { runCpu(state, MP_calcPixelWarp, warpLongest); }
void BM_WarpDefault_ExecutorPocl(benchmark::State& state) {
  runExecutor(state, "MP_calcPixelWarp", MP_CALCMODE_OPENCL_CPU, warpDefault);
}
void BM_WarpLongest_ExecutorPocl(benchmark::State& state) {
  runExecutor(state, "MP_calcPixelWarp", MP_CALCMODE_OPENCL_CPU, warpLongest);
}
void BM_WaxPaintDefault_Cpu(benchmark::State& state) { runCpu(state, MP_calcPixelWaxPaint, waxDefault); }
void BM_WaxPaintDefault_Pocl(benchmark::State& state) {
  runTwinPocl(state, "CL_DISABLE_PixelWaxPaint", "MP_calcPixelWaxPaint", waxDefault);
}
void BM_MandelbrotDefault_Cpu(benchmark::State& state) { runCpu(state, MP_calcPixelMandelbrot, mandelbrotDefault); }
void BM_MandelbrotDefault_Pocl(benchmark::State& state) {
  runTwinPocl(state, "CL_DISABLE_PixelMandelbrot", "MP_calcPixelMandelbrot", mandelbrotDefault);
}
BENCHMARK(BM_WarpDefault_Cpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_WarpDefault_ExecutorPocl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_WarpLongest_Cpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_WarpLongest_ExecutorPocl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_WaxPaintDefault_Cpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_WaxPaintDefault_Pocl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_MandelbrotDefault_Cpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_MandelbrotDefault_Pocl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// "Schwarz-Weiß" at radius 500 (full slider), half white point, a full mask,
// with the executor's loop-step multiplier at sample rate 1 (17.5): loop
// step 1 samples every 30th row and column, loop step 4 every 33rd.
void BM_BlackWhiteRadius500_Cpu(benchmark::State& state) {
  const int step = static_cast<int>(state.range(0));
  allThreads();
  std::vector<uint16_t> img = picture();
  for (auto _ : state) {
    MP_Params p = baseRecord();
    p.loopstep = step;
    p.cpu_loopstep_mulitplier = 17.5f;
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.5f;
    curveRow(p, 2, 1.0f);
    p.p[3][1] = 100.0f;
    MP_calcKernelWidths(500, &p);
    benchmark::DoNotOptimize(MP_calcPixelBlackWhite(kW, kH, img.data(), img.data(), 6, 6, &p));
  }
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_BlackWhiteRadius500_Cpu)->ArgName("loopstep")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// "Polygonize" at full fineness (200 x 133 cells, 53,200 triangles) with
// "Auflösen" 50 %: the merge compares every pair of labels.
void polygonizeFine(MP_Params& p) {
  p.p[0][0] = 0.1f;
  p.p[1][0] = 1.0f;
  p.p[6][0] = 0.5f;
  p.p[7][2] = p.p[7][3] = p.p[7][4] = 0.1f;
  p.p[8][1] = 100.0f;
  MP_calcKernelWidths(5, &p);
}
void BM_PolygonizeFine_Cpu(benchmark::State& state) { runCpu(state, MP_calcPixelPolygonize, polygonizeFine); }
BENCHMARK(BM_PolygonizeFine_Cpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The painting looks at their operator defaults on 3 engine threads, layer
// method 0 at 100 %: "Pinselzeichnung" (path length 0.5, tolerance 0.5) and
// "Barock Gemälde" (relief 0.2, depth 0.5, tolerance 0.3), whose seeding and
// growing run on the calling thread; "Kreidezeichnung" (details 0.75,
// fineness 0.5, bleach 1, the dark-green board) with a 512 x 512 noise grain
// in slot 510; "Pinselstriche" (50 layers, size 0.4, opacity 0.6) with a
// round 64 x 64 brush in slot 440; "Schraffur" (density 0.495, length 0.7).
void PutPaintingTextures() {
  MP_UI_AllocTexture(510, 512, 512, 3, 1);
  auto* grain = static_cast<uint8_t*>(MP_UI_GetTextureData(510));
  for (int i = 0; i < 512 * 512 * 3; ++i) grain[i] = static_cast<uint8_t>(128 + (static_cast<unsigned>(i) * 7919u % 128u));
  MP_UI_AllocTexture(440, 64, 64, 6, 1);
  auto* brush = static_cast<uint16_t*>(MP_UI_GetTextureData(440));
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      for (int c = 0; c < 3; ++c)
        brush[(y * 64 + x) * 3 + c] = (x - 31.5f) * (x - 31.5f) + (y - 31.5f) * (y - 31.5f) < 28.0f * 28.0f ? 0xFF00 : 0;
}
void BM_Painting24MP_Default(benchmark::State& state) {
  runLook(state, MP_calcPixelPainting, [](MP_Params& p) {
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    p.p[2][1] = 100.0f;
  });
}
void BM_Oelbild24MP_Default(benchmark::State& state) {
  runLook(state, MP_calcPixelOelbild, [](MP_Params& p) {
    p.p[0][0] = 0.2f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.3f;
    p.p[3][0] = p.p[3][1] = 0.2f;
    p.p[4][1] = 100.0f;
  });
}
void BM_ChalkPaint24MP_Default(benchmark::State& state) {
  useThreads(static_cast<int>(state.range(0)));
  PutPaintingTextures();
  runLook(state, MP_calcPixelChalkPaint, [](MP_Params& p) {
    p.p[1][0] = 0.75f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 1.0f;
    p.p[5][2] = 0.05f;
    p.p[5][3] = 0.25f;
    p.p[5][4] = 0.2f;
    p.p[6][1] = 100.0f;
  });
}
void BM_Paintbrush24MP_Default(benchmark::State& state) {
  useThreads(static_cast<int>(state.range(0)));
  PutPaintingTextures();
  runLook(state, MP_calcPixelPaintbrush, [](MP_Params& p) {
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.4f;
    p.p[3][0] = 0.6f;
    p.p[4][0] = 0.5f;
    p.p[7][1] = 100.0f;
  });
}
void BM_Hatching24MP_Default(benchmark::State& state) {
  runLook(state, MP_calcPixelHatching, [](MP_Params& p) {
    p.p[0][0] = 0.495f;
    p.p[1][0] = 0.7f;
    p.p[2][0] = 0.28f;
    p.p[3][0] = 0.5f;
    p.p[4][1] = 100.0f;
  });
}
BENCHMARK(BM_Painting24MP_Default)->ArgName("threads")->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Oelbild24MP_Default)->ArgName("threads")->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ChalkPaint24MP_Default)->ArgName("threads")->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Paintbrush24MP_Default)->ArgName("threads")->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Hatching24MP_Default)->ArgName("threads")->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
