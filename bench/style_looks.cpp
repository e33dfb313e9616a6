// The photo-style looks ("Fotostil: ...") and the kaleidoscope at 16 corners
// at their defaults on a 24-megapixel picture (6000 x 4000) with edges,
// gradients and noise, in place, on all engine threads, with the record the
// kernel executor hands a look: loop step 1, the loop-step multiplier of
// sample rate 1 (17.5), the half widths of the kernel's radius as the
// executor fills them (MP_kernelRadius: 500 for most looks, 50 to 100 for
// the soft ones), blend method 0 at 100 %, no geometry.
//
// Counters: megapixels per second, the processor time of all threads
// (cpu_s: on a busy machine the wall time grows with the load, this much
// less), the engine's thread count and the peak resident memory of the
// process (run one benchmark per process, --benchmark_filter, for its own
// peak).
//
//   build/release/bench/bench_style_looks --benchmark_filter=Dragan

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstring>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/params.h"
#include "engine/core/state.h"
#include "engine/filters/artistic/indian_summer.h"
#include "engine/filters/artistic/kaleidoscope.h"
#include "engine/filters/artistic/style_looks.h"
#include "engine/framework/kernel_extent.h"
#include "engine/framework/kernel_traits.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP

using Kernel = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// Ramps per channel, bright blocks, dark discs, stripes and noise of +-2000.
std::vector<uint16_t> picture() {
  std::vector<uint16_t> img(static_cast<size_t>(kW) * kH * 3);
  uint32_t state = 4711;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const int base[3] = {x * 40000 / kW + y * 15000 / kH + 4000, y * 45000 / kH + 6000,
                           (x + y) * 30000 / (kW + kH) + 20000};
      int boost = ((x / 400 + y / 300) % 3 == 0) ? 15000 : 0;
      const int dx = x % 900 - 450, dy = y % 700 - 350;
      if (dx * dx + dy * dy < 200 * 200) boost -= 12000;
      if ((x / 7) % 5 == 0 && y > kH / 2) boost += 8000;
      for (int c = 0; c < 3; ++c) {
        state = state * 1664525u + 1013904223u;
        const int v = base[c] + boost + static_cast<int>((state >> 16) % 4001u) - 2000;
        img[(static_cast<size_t>(y) * kW + x) * 3 + c] = static_cast<uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
      }
    }
  return img;
}

double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

struct Defaults {
  std::vector<float> sliders;
  int colourRow = -1;
  float colour[3] = {};
  int centreRow = -1;
  int comboRow = 0;
};

void run(benchmark::State& state, const char* name, Kernel kernel, const Defaults& d) {
  BenchSupport::EnsureEngine(false);
  std::vector<uint16_t> img = picture();
  double cpu = 0.0;
  for (auto _ : state) {
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = 0.2125f;
    p.lumg = 0.7154f;
    p.lumb = 0.0721f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 2.0f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = p.gpu_loopstep_mulitplier = 17.5f;
    for (size_t r = 0; r < d.sliders.size(); ++r) p.p[r][0] = d.sliders[r];
    const int radius = MP_kernelRadius(name, &p);
    MP_calcKernelWidths(radius < 1 ? 1 : radius, &p);
    if (d.colourRow >= 0)
      for (int c = 0; c < 3; ++c) p.p[d.colourRow][2 + c] = d.colour[c];
    if (d.centreRow >= 0) p.p[d.centreRow][0] = p.p[d.centreRow][1] = 0.5f;
    p.p[d.comboRow][0] = 0.0f;
    p.p[d.comboRow][1] = 100.0f;
    const double before = processCpuSeconds();
    benchmark::DoNotOptimize(kernel(kW, kH, img.data(), img.data(), 6, 6, &p));
    cpu += processCpuSeconds() - before;
  }
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["cpu_s"] = cpu / static_cast<double>(state.iterations());
  state.counters["threads"] = MP_UI_GetThreadCount();
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

#define LOOK_BENCH(name, kernel, ...)                                                         \
  void BM_##name(benchmark::State& state) { run(state, #kernel, kernel, Defaults __VA_ARGS__); }\
  BENCHMARK(BM_##name)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)

LOOK_BENCH(StyleButtercream, MP_calcPixelStyleButtercream, {{0.5f, 0.5f, 0.1f}, 3, {0.63f, 0.40f, 0.40f}, -1, 4});
LOOK_BENCH(StyleOrton, MP_calcPixelStyleOrton, {{0.5f, 0.5f, 0.1f}, -1, {}, -1, 3});
LOOK_BENCH(StyleHolga, MP_calcPixelStyleHolga, {{0.75f, 0.5f, 0.25f}, -1, {}, 3, 4});
LOOK_BENCH(StyleLomo, MP_calcPixelStyleLomo, {{0.5f, 0.5f, 0.15f}, -1, {}, 3, 4});
LOOK_BENCH(StyleDragan, MP_calcPixelStyleDragan, {{0.5f, 0.5f, 0.5f, 0.5f}, -1, {}, -1, 4});
LOOK_BENCH(StyleLithPrint, MP_calcPixelStyleLithPrint, {{0.75f, 0.5f, 0.4f}, 3, {0.98f, 0.82f, 0.63f}, -1, 4});
LOOK_BENCH(StyleInfrared, MP_calcPixelStyleInfrared, {{0.6f, 0.5f, 0.0f}, -1, {}, -1, 3});
LOOK_BENCH(StyleCross, MP_calcPixelStyleCross, {{0.5f, 0.5f, 0.5f, 0.55f, 0.2f, 0.3f}, -1, {}, -1, 6});
LOOK_BENCH(StyleHighKey, MP_calcPixelStyleHighKey, {{0.5f, 0.25f, 0.15f, 0.5f, 0.0f}, -1, {}, -1, 5});
LOOK_BENCH(StyleLowKey, MP_calcPixelStyleLowKey, {{0.5f, 0.25f, 0.4f, 0.5f}, -1, {}, -1, 4});
LOOK_BENCH(StyleIndianSummer, MP_calcPixelStyleIndianSummer, {{0.6f, 0.55f, 0.65f, 0.0f, 0.0f}, -1, {}, -1, 5});
// "Kaleidoskop" with 16 corners (fifteen turning passes), no twist or zoom,
// contrast 0.5, centred.
LOOK_BENCH(Kaleidoskop16Corners, MP_calcPixelKaleidoskop, {{1.0f, 0.5f, 0.0f, 0.5f}, -1, {}, 4, 5});

}  // namespace

BENCHMARK_MAIN();
