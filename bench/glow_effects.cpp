// The glow family on 12- and 24-megapixel pictures at full scale: Kirlian
// glow at its defaults and with "Länge" and "Leuchten" at 100 % (streaks of
// up to 1004 and 4866 points), fire and smoke at their defaults. The picture
// is a soft landscape of waves and a gradient with fine noise, so that most
// pixels have some local contrast. Reports time per run, megapixels per
// second and the peak resident memory of the process.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/params.h"
#include "engine/filters/artistic/fire.h"
#include "engine/filters/artistic/kirlian.h"
#include "engine/filters/artistic/smoke.h"
#include "engine/framework/kernel_extent.h"

namespace {

using Kernel = int (*)(int, int, unsigned short*, unsigned short*, int, int, MP_Params*);

// Wave and gradient depend on the position as a fraction of the size, so 12 and 24 megapixels show
// the same scene; only the noise is per pixel. The seed is fixed, which makes the picture
// repeatable.
std::vector<uint16_t> picture(int w, int h) {
  std::vector<uint16_t> img(static_cast<size_t>(w) * h * 3);
  uint32_t s = 4242;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      s = s * 1664525u + 1013904223u;
      const float fx = static_cast<float>(x) / static_cast<float>(w), fy = static_cast<float>(y) / static_cast<float>(h);
      // The sine product adds at most 0.25 either way and the gradient 0.1, so wave stays within
      // about 0.15..0.85. One horizontal wave spans 2 * pi / 40 of the width, about 942 pixels at
      // 6000.
      const float wave = 0.5f + 0.25f * std::sin(fx * 40.0f) * std::cos(fy * 27.0f) + 0.2f * (fy - 0.5f);
      // The top ten bits give 0..1023, scaled to noise just below 0.02. It is drawn once a pixel,
      // so the three channels share it.
      const float v = wave + static_cast<float>(s >> 22) * (0.02f / 1024.0f);
      uint16_t* p = &img[(static_cast<size_t>(y) * w + x) * 3];
      // The limit at 1 keeps the product within 16 bits. For v = 0.5 the three channels become
      // 36044, 32767 and 26214.
      p[0] = static_cast<uint16_t>(std::fmin(1.0f, v * 1.1f) * 65535.0f);
      p[1] = static_cast<uint16_t>(std::fmin(1.0f, v) * 65535.0f);
      p[2] = static_cast<uint16_t>(std::fmin(1.0f, v * 0.8f) * 65535.0f);
    }
  return img;
}

// A record as the executor hands it over: full scale, kernel size 25.
std::unique_ptr<MP_Params> record() {
  auto p = std::make_unique<MP_Params>();
  std::memset(p.get(), 0, sizeof(MP_Params));
  p->loopstep = 1;
  p->lumr = 0.299f;
  p->lumg = 0.587f;
  p->lumb = 0.114f;
  p->previewscalingfactor = 1.0f;
  p->unit_kernel_multiplier = 1.0f;
  p->kernel_exponent = 1.0f;
  p->cpu_loopstep_mulitplier = 17.5f;
  p->gpu_loopstep_mulitplier = 17.5f;
  // Called last, so that it gets the record with the scale, exponent and loop-step fields already
  // filled in.
  MP_calcKernelWidths(25, p.get());
  return p;
}

// Uses columns 2 to 4 of row 7, which the slider loops in run() do not touch: they write column 0
// of rows 0 to 6.
void setColour(MP_Params& p, float r, float g, float b) {
  p.p[7][2] = r;
  p.p[7][3] = g;
  p.p[7][4] = b;
}

enum class Look { kKirlianDefaults, kKirlianFull, kFire, kSmoke };

// Picture and destination are made once, outside the timed loop; the record is made anew for each
// iteration, since the kernel gets it through a non-const pointer.
void run(benchmark::State& state, Look look, int w, int h) {
  BenchSupport::EnsureEngine(false);
  const auto src = picture(w, h);
  std::vector<uint16_t> dst(src.size());
  // Both Kirlian looks rely on this start value; the fire and smoke cases replace it.
  Kernel kernel = MP_calcPixelKirlian;
  for (auto _ : state) {
    auto p = record();
    switch (look) {
      case Look::kKirlianDefaults:
      case Look::kKirlianFull: {
        const float rows[] = {0.40f, 0.50f, 0.35f, 1.00f, 1.00f, 0.50f, 0.00f};
        for (int r = 0; r < 7; ++r) p->p[r][0] = rows[r];
        // Has to follow the loop above, which would otherwise put the defaults back: row 1 goes
        // from 0.50 to 1 and row 2 from 0.35 to 1.
        if (look == Look::kKirlianFull) p->p[1][0] = p->p[2][0] = 1.0f;
        setColour(*p, 1.0f, 1.0f, 1.0f);
        break;
      }
      case Look::kFire: {
        const float rows[] = {0.25f, 0.50f, 0.40f, 0.50f, 0.50f, 0.50f, 0.00f};
        for (int r = 0; r < 7; ++r) p->p[r][0] = rows[r];
        setColour(*p, 0.7f, 0.22f, 0.05f);
        kernel = MP_calcPixelFire;
        break;
      }
      case Look::kSmoke: {
        const float rows[] = {0.25f, 0.50f, 0.75f, 0.50f, 0.40f, 0.70f, 0.00f};
        for (int r = 0; r < 7; ++r) p->p[r][0] = rows[r];
        setColour(*p, 0.1f, 0.1f, 0.1f);
        kernel = MP_calcPixelSmoke;
        break;
      }
    }
    // Column 0 of this row keeps the 0 from the cleared record.
    p->p[8][1] = 100.0f;
    // The cast is needed because the shared kernel signature takes a non-const source. The same
    // source serves every iteration, so a kernel must not write to it.
    benchmark::DoNotOptimize(kernel(w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()));
  }
  const double megapixels = static_cast<double>(w) * static_cast<double>(h) / 1e6;
  state.counters["MPixel_per_s"] =
      benchmark::Counter(megapixels * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // A high-water mark of the whole process: a benchmark that runs after a larger one cannot report
  // less than that one reached. To compare memory between looks, run each in its own process with
  // a benchmark filter.
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_KirlianDefaults12MP(benchmark::State& s) { run(s, Look::kKirlianDefaults, 4000, 3000); }
void BM_KirlianDefaults24MP(benchmark::State& s) { run(s, Look::kKirlianDefaults, 6000, 4000); }
void BM_KirlianFull12MP(benchmark::State& s) { run(s, Look::kKirlianFull, 4000, 3000); }
void BM_KirlianFull24MP(benchmark::State& s) { run(s, Look::kKirlianFull, 6000, 4000); }
void BM_Fire12MP(benchmark::State& s) { run(s, Look::kFire, 4000, 3000); }
void BM_Fire24MP(benchmark::State& s) { run(s, Look::kFire, 6000, 4000); }
void BM_Smoke12MP(benchmark::State& s) { run(s, Look::kSmoke, 4000, 3000); }
void BM_Smoke24MP(benchmark::State& s) { run(s, Look::kSmoke, 6000, 4000); }

}  // namespace

// Wall-clock time is used because CPU time of the calling thread would leave out work done on
// other threads. With one iteration, each figure is a single measurement and not an average.
BENCHMARK(BM_KirlianDefaults12MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_KirlianDefaults24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_KirlianFull12MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_KirlianFull24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Fire12MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Fire24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Smoke12MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Smoke24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_MAIN();
