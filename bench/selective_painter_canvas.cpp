// The selective painter's canvas under the mouse: one pointer move with the
// add brush over a 2-megapixel preview in the shown window. A move computes
// the brush footprint (region growing, radius 40), renders it into the
// 1414 x 1414 ARGB cursor picture and repaints only the old and the new
// brush square. Reports time per move and the peak resident memory.

#include <benchmark/benchmark.h>

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>

#include <memory>
#include <vector>

#include "bench/support/bench_support.h"
#include "bench/support/widget_bench_main.h"
#include "kit/combo_box.h"
#include "modules/selectivepainter/mask_container.h"
#include "modules/selectivepainter/mask_controls.h"
#include "modules/selectivepainter/paint_controls.h"
#include "modules/selectivepainter/painter.h"
#include "modules/selectivepainter/painter_canvas.h"
#include "modules/selectivepainter/selective_painter.h"

namespace {

const QSize kPreview(1728, 1152);  // 2 MP

void BM_BrushMove_Preview(benchmark::State &state) {
  const int w = kPreview.width(), h = kPreview.height();
  std::vector<unsigned short> image(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned short *p = &image[(static_cast<size_t>(y) * w + x) * 3];
      p[0] = static_cast<unsigned short>(20000 + 30000 * x / w);
      p[1] = static_cast<unsigned short>(20000 + 30000 * y / h);
      p[2] = static_cast<unsigned short>(x < w / 2 ? 12000 : 48000);
    }
  const auto provider = [&] { return SSePa_PainterImage{image.data(), w, h}; };
  CSelectivePainter::SetImageProviders(provider, provider);
  {
    CSelectivePainter window(nullptr);
    if (!window.Init(-1)) {
      state.SkipWithError("the painter could not be opened");
      return;
    }
    window.show();
    QApplication::processEvents();
    window.MaskControls()->MaskList()->setCurrentIndex(1);
    CSePa_PaintParam *brush = window.PaintControls()->SelectedPaintParam();
    brush->SetBrushSizeRel((80.0f - 2.0f) / static_cast<float>(brush->iMaxRadius - 2));
    window.PaintControls()->OnEdit(0);
    window.OnUpdate(3);
    CSePa_Image *canvas = window.Canvas();
    const QRect d = canvas->DisplayRect();
    int i = 0;
    for (auto _ : state) {
      const QPointF p(d.left() + d.width() * (0.3 + 0.002 * (i % 100)), d.top() + d.height() * 0.5);
      ++i;
      QMouseEvent move(QEvent::MouseMove, p, canvas->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(canvas, &move);  // footprint, cursor picture, brush squares
      QApplication::processEvents();              // the partial repaint
    }
    if (!window.Painter()->BrushArea().IsValid() || canvas->LastRepaintRegion().isEmpty())
      state.SkipWithError("the move drew no brush");
    window.hide();
    window.ReleaseBuffers();
  }
  CSelectivePainter::SetImageProviders(nullptr, nullptr);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}

BENCHMARK(BM_BrushMove_Preview)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

}  // namespace

int main(int argc, char **argv) { return BenchSupport::RunWidgetBenchmarks(argc, argv); }
