// The crop view's answer to one drag step: the selection follows the pointer
// (a free edge drag and a whole-crop move) and the view image of a
// 24-megapixel result (6000 x 4000) is rendered again into a 1536 x 864 view
// with the new crop, dimmed outside it. Reports updates per second and the
// peak resident memory of the process.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/display/letterbox_views.h"
#include "model/crop_data.h"
#include "modules/crop/crop_selection.h"

namespace {

constexpr int kSrcW = 6000, kSrcH = 4000;  // 24 MP
constexpr int kViewW = 1536, kViewH = 864;
constexpr int kUnit = 4;                    // the handle unit of a 1920-pixel screen

const std::vector<uint16_t> &picture() {
  static const std::vector<uint16_t> img = BenchSupport::NoisyRamp(kSrcW, kSrcH, 8000, 6, 4095);
  return img;
}

void runDrag(benchmark::State &state, bool moveWhole) {
  BenchSupport::EnsureEngine(false);
  const std::vector<uint16_t> &source = picture();
  std::vector<uint32_t> view(static_cast<size_t>(kViewW) * kViewH);
  float l = 0, t = 0, r = 0, b = 0;
  MP_UI_DrawCropView(kViewW, kViewH, view.data(), kSrcW, kSrcH, source.data(), 0, 0, 1, 1, &l, &t, &r, &b);

  SCropData data;
  CCropSelection selection(&data, kUnit);
  SBoundedRect area;
  area.SetRangeX(2 * kUnit + static_cast<int>(l * kViewW), 2 * kUnit + static_cast<int>(r * kViewW));
  area.SetRangeY(2 * kUnit + static_cast<int>(t * kViewH), 2 * kUnit + static_cast<int>(b * kViewH));
  area.ExpandToRanges();
  selection.SetImageRect(area);
  selection.rectCrop.Set(area.Left() + 200, area.Top() + 100, area.Right() - 200, area.Bottom() - 100);
  selection.LayoutHandles();
  const SCropHandle &handle = selection.handles[moveWhole ? CCropSelection::eINSIDE : CCropSelection::eRIGHT];
  const QPoint grab = handle.pntPos;
  selection.Move(grab, Qt::NoButton);
  selection.Press(grab, Qt::LeftButton);
  int step = 0;
  for (auto _ : state) {
    const int dx = (step++ % 40) - 20;  // back and forth
    selection.Move(grab + QPoint(dx * 3, moveWhole ? dx : 0), Qt::LeftButton);
    const SUnitRectF f = selection.GetRelativeCrop();
    MP_UI_DrawCropView(kViewW, kViewH, view.data(), kSrcW, kSrcH, source.data(), f.topLeft.x.value,
                       f.topLeft.y.value, f.bottomRight.x.value, f.bottomRight.y.value, nullptr, nullptr, nullptr,
                       nullptr);
    benchmark::DoNotOptimize(view.data());
    benchmark::ClobberMemory();
  }
  state.counters["updates_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_CropDrag_Edge(benchmark::State &state) { runDrag(state, false); }
void BM_CropDrag_Move(benchmark::State &state) { runDrag(state, true); }

BENCHMARK(BM_CropDrag_Edge)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CropDrag_Move)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
