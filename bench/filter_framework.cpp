// Filter framework costs that every filter kernel pays:
//  - the per-pixel finish (geometry opacity of 4 sets, blend method 12,
//    geometry fade, 16-bit store) over a 24-megapixel picture, including the
//    geometry preparation of the run;
//  - filling a 65,536-entry spline table, on the pool and on one thread;
//  - the colour-map pre-pass with the options dialog's flags 8737 on 24 MP.
// Reports time per run and the peak resident memory of the process.

#include <benchmark/benchmark.h>


#include <QtCore/QThread>

#include <cstring>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/framework/colour_map.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP
constexpr int kGeometryRow = 3;

// Linear congruential noise from a fixed seed, so every run works on the same samples. The top 16
// bits of the state are taken because the low bits of such a generator repeat after short periods.
std::vector<uint16_t> picture() {
  std::vector<uint16_t> img(static_cast<size_t>(kW) * kH * 3);
  uint32_t s = 12345;
  for (auto& v : img) {
    s = s * 1664525u + 1013904223u;
    v = static_cast<uint16_t>(s >> 16);
  }
  return img;
}

// Borrowed pointers to the vectors of BM_PixelFinish24MP; finishRows reaches them through the
// untyped context pointer, so they hold only while that benchmark runs.
struct FinishJob {
  const uint16_t* src;
  uint16_t* dst;
};
FinishJob g_finish;

// Handles the half-open row range firstRow..endRow and writes only the destination rows in it. A
// row is 6000 * 3 = 18000 samples, so row 2 starts at sample 36000.
void finishRows(TaskFuncParams tp) {
  const FinishJob& j = *static_cast<const FinishJob*>(tp.context);
  const MP_Params* p = tp.params;
  // A contrast step around 0.5: 0.5 stays 0.5, while 0 gives -0.1 and 1 gives 1.1, so the finish
  // also meets results outside 0..1.
  auto filter = [](const MP_Color3& c) { return MP_Color3{c.r * 1.2f - 0.1f, c.g * 1.2f - 0.1f, c.b * 1.2f - 0.1f}; };
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * kW * 3;
    for (int x = 0; x < kW; ++x)
      MP_finishPixel(j.src + row + x * 3, j.dst + row + x * 3, x, y, kW, kH, kGeometryRow, p, 12, 0.8f, filter);
  }
}

void BM_PixelFinish24MP(benchmark::State& state) {
  const auto src = picture();
  std::vector<uint16_t> dst(src.size());
  const float sets[4][8] = {{1, 0.3f, 0.3f, 0.2f, 0.5f, 1.0f, 0.3f, 0.4f},
                            {1, 0.2f, 0.4f, 0.7f, 0.9f, 0.8f, 0.7f, 0.6f},
                            {2, 0.1f, 0.1f, 0.5f, 0.5f, 1.0f, 0.35f, 0.45f},
                            {2, 0.15f, 0.05f, 0.0f, 0.2f, 0.6f, 0.7f, 0.5f}};
  MP_Params rec;
  for (auto _ : state) {
    // The record is rebuilt in each iteration because the preparation gets it through a non-const
    // pointer. The sets must be in place before the preparation, and the preparation must come
    // before the pass that reads the record.
    std::memset(&rec, 0, sizeof rec);
    std::memcpy(rec.p[kGeometryRow], sets, sizeof sets);
    MP_prepareGeometryTables(kW, kH, kGeometryRow, &rec);
    g_finish = {src.data(), dst.data()};
    TaskFuncParams base{};
    base.context = &g_finish;
    base.params = &rec;
    // base leaves firstRow and endRow at 0, with which finishRows would do nothing; it relies on
    // the pass rule to hand it row ranges within kH.
    MP_RunPassRule(finishRows, base, kH, false);
  }
  // 24.0 is kW * kH / 1e6 and has to follow those constants. Five iterations count as 120
  // megapixels, which kIsRate divides by the elapsed time.
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_KiB"] = BenchSupport::PeakMemoryKiB();
}
BENCHMARK(BM_PixelFinish24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_SplineLUTFill(benchmark::State& state) {
  MP_Params rec;
  std::memset(&rec, 0, sizeof rec);
  // Six points as x, y pairs. The pool variant reads them from row 2 of the record; the other gets
  // the same points as arguments, all x values first and then all y values, so both fill the same
  // curve.
  const float pts[12] = {0, 0.05f, 0.15f, 0.1f, 0.35f, 0.3f, 0.7f, 0.85f, 0.9f, 0.95f, 1, 0.9f};
  std::memcpy(rec.p[2], pts, sizeof pts);
  std::vector<float> table(MP_SPLINE_LUT_ENTRIES);
  const bool pool = state.range(0) != 0;
  for (auto _ : state) {
    if (pool)
      MP_MT_fillSplineLUT(table.data(), &rec, 2);
    else
      MP_fillSplineLUT(0, MP_SPLINE_LUT_ENTRIES, table.data(), pts[0], pts[2], pts[4], pts[6], pts[8], pts[10],
                       pts[1], pts[3], pts[5], pts[7], pts[9], pts[11]);
    benchmark::DoNotOptimize(table.data());
  }
  state.SetLabel(pool ? "table rule on the pool" : "one thread");
  state.counters["peak_KiB"] = BenchSupport::PeakMemoryKiB();
}
BENCHMARK(BM_SplineLUTFill)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ColourMap24MP(benchmark::State& state) {
  const auto src = picture();
  std::vector<uint16_t> map(src.size());
  // The flags are engine state and not an argument of the pre-pass, so they are set back to 0
  // after the loop; otherwise later benchmarks in this process would run with them.
  MP_UI_SetLuminanceAutoPerPixel(8737);
  for (auto _ : state) MP_TMcalcColmap(0.25f, src.data(), map.data(), kW, kH, 6, 6);
  MP_UI_SetLuminanceAutoPerPixel(0);
  MP_free_TMcalcColmap();
  state.counters["MPixel_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_KiB"] = BenchSupport::PeakMemoryKiB();
}
BENCHMARK(BM_ColourMap24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  MP_UI_Init("", QThread::idealThreadCount(), 1920, 1080);
  // Initialize takes the flags it knows out of argv, so whatever is left for the next check is an
  // unknown argument.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  MP_UI_Exit();
  return 0;
}
