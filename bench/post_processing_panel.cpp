// The magnifier of the post-processing panel on a very large screen
// (480 x 360 picture) over a 24-MP merged image and result: one redraw in
// place, as after every post-processing run and every mouse move over the
// preview. It must cost the picture's pixels, not the image's.

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>

#include <vector>

#include "bench/support/bench_support.h"
#include "engine/engine.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "kit/style_sheets.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;  // 24 MP

class BenchDock : public HDRPostProcessingDockWidget {
 public:
  using HDRPostProcessingDockWidget::HDRPostProcessingDockWidget;
  std::vector<unsigned short> merged, result;

 protected:
  const unsigned short *seriesImage(int &w, int &h) override {
    w = kWidth;
    h = kHeight;
    return merged.data();
  }
  const unsigned short *postProcessingResult(int &w, int &h) override {
    w = kWidth;
    h = kHeight;
    return result.data();
  }
};

void BM_MagnifierRedraw24MP(benchmark::State &state) {
  QMainWindow host;
  BenchDock dock(QStringLiteral("Expertenmodus"), &host, Qt::WindowFlags());
  const size_t values = static_cast<size_t>(kWidth) * kHeight * 3;
  dock.merged.assign(values, 0x3000);
  dock.result.assign(values, 0x9000);
  dock.updateRadar(0.6f, 0.4f);
  for (auto _ : state) {
    dock.updateRadar(-1.0f, -1.0f);
    benchmark::DoNotOptimize(dock.panel()->m_pRadarLabel->pixmap().cacheKey());
  }
  const QSize picture = HDRPostProcessingDockWidget::radarPictureSize();
  state.counters["picture_px"] = picture.width() * picture.height();
  state.counters["MPixel_image"] = kWidth * static_cast<double>(kHeight) / 1e6;
}
BENCHMARK(BM_MagnifierRedraw24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  QApplication app(argc, argv);
  QTemporaryDir textures;
  // A very large screen: the largest magnifier picture.
  MP_UI_Init((textures.path() + QStringLiteral("/")).toUtf8().constData(), 2, 3840, 2160);
  GUI::InitKitResources();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  MP_UI_Exit();
  return 0;
}
