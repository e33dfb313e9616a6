// The painter at work: a stroke of 50 dabs across a 2-megapixel preview on
// an active mask, each dab with its brush footprint (region growing, brush
// radius 40), the dab itself and the recompute of the area around it, as
// after a one-dab stroke; then one recompute of the whole image at 2 and at
// 24 megapixels with every standard mask active. Reports time per run, per
// dab, and the peak resident memory of the process (it only grows, so the
// runs go from small to large).

#include <benchmark/benchmark.h>

#include <QtCore/QPoint>

#include <memory>
#include <vector>

#include "bench/support/bench_support.h"
#include "modules/selectivepainter/image_container.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/paint_param_table.h"
#include "modules/selectivepainter/painter.h"

namespace {

const QSize kPreview(1728, 1152);  // 2 MP
const QSize kFull(6000, 4000);     // 24 MP
constexpr int kDabs = 50;

// A painter over a picture with a soft diagonal ramp and masks of its size.
struct SScene {
  std::vector<unsigned short> image;
  CSePa_MaskContainer masks;
  CSePa_ImageContainer images;
  CSePa_PaintParamTable brushes;
  CSePa_Painter painter;

  explicit SScene(const QSize &size) {
    const int w = size.width(), h = size.height();
    image.resize(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        unsigned short *p = &image[(static_cast<size_t>(y) * w + x) * 3];
        p[0] = static_cast<unsigned short>(20000 + 30000 * x / w);
        p[1] = static_cast<unsigned short>(20000 + 30000 * y / h);
        p[2] = static_cast<unsigned short>(x < w / 2 ? 12000 : 48000);
      }
    masks.tCreateMasks(size);
    masks.InitOverlays();
    images.tCreateImages(size);
    brushes.InitBrushSizeLimits(w, h);
    SSePa_PainterContext context;
    context.masks = &masks;
    context.images = &images;
    context.brushes = &brushes;
    context.currentImage = [this, w, h] { return SSePa_PainterImage{image.data(), w, h}; };
    context.seriesImage = context.currentImage;
    painter.SetContext(context);
    painter.Init(15);
    for (int slot = 0; slot < 15; ++slot) {
      const CSePa_MaskDescription d(0, slot);
      if (masks.GetMaskBuffer(d).HoldsData()) masks.GetMaskBuffer(d).Param().bActive = true;
    }
  }
};

void BM_StrokeOf50Dabs_Preview(benchmark::State &state) {
  SScene scene(kPreview);
  const CSePa_MaskDescription selected(0, 1);
  scene.masks.OnSelectMask(selected);
  CSePa_PaintParam &brush = *scene.brushes.GetPaintParam(selected);
  // Radius 40 of the 2-megapixel range 2..404.
  brush.SetBrushSizeRel((40.0f - 2.0f) / (brush.iMaxRadius - 2.0f));
  scene.painter.SetActive(1, -1);
  for (auto _ : state) {
    for (int i = 0; i < kDabs; ++i) {
      const QPoint p(200 + i * 25, 300 + i * 10);
      scene.painter.BeginDrawBlock();
      scene.painter.UpdateBrush(p, p);
      scene.painter.Draw();
      scene.painter.EndDrawBlock();  // one dab on an active mask: the brush area only
    }
  }
  state.counters["dabs_per_s"] = benchmark::Counter(kDabs, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void runWholeImage(benchmark::State &state, const QSize &size) {
  SScene scene(size);
  for (auto _ : state) scene.painter.CalcResult();
  state.counters["MPixel_per_s"] = benchmark::Counter(static_cast<double>(size.width()) * size.height() * 1e-6,
                                                      benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

void BM_CalcResultWholeImage_Preview(benchmark::State &state) { runWholeImage(state, kPreview); }
void BM_CalcResultWholeImage_24MP(benchmark::State &state) { runWholeImage(state, kFull); }

BENCHMARK(BM_StrokeOf50Dabs_Preview)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_CalcResultWholeImage_Preview)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CalcResultWholeImage_24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
