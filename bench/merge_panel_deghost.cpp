// The merge panel's automatic deghost optimisation in the real main window,
// in preview mode, on a 7-exposure 12-megapixel series with a subject that
// moves between the exposures: one click of "Automatisch optimieren" (method
// search with one detection and up to two merges per local method, then the
// blend search). Reports time per click and the peak resident memory.

#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/services/global_options.h"
#include "bench/support/bench_support.h"
#include "bench/support/widget_bench_main.h"
#include "engine/engine.h"
#include "gui/kit/push_buttons.h"
#include "gui/kit/style_sheets.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/options_window.h"
#include "model/exposure_series.h"

namespace {

constexpr int kW = 4240, kH = 2832;  // 12 MP
constexpr int kExposures = 7;

HDRMainWindow *s_Window = nullptr;

// Seven exposures of a smooth scene two stops apart; a bright disc walks
// across the picture from one exposure to the next.
void buildSeries() {
  if (s_Window->m_pCurrentSeries != nullptr) return;
  auto *series = new CExposureSeries();
  const int wp = kW / 4, hp = kH / 4;
  for (int i = 0; i < kExposures; ++i) {
    auto *e = new CExposure();
    e->Width = kW;
    e->Height = kH;
    e->WidthPrev = wp;
    e->HeightPrev = hp;
    if (!e->Allocate()) std::abort();
    const double gain = std::pow(2.0, 2.0 * (i - kExposures / 2));
    const double cx = kW * (0.2 + 0.1 * i), cy = kH * 0.5, r = kH * 0.08;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        double radiance = 0.05 + 0.9 * x / kW * (0.5 + 0.5 * std::sin(y * 0.003));
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r) radiance = 0.9;
        for (int c = 0; c < 3; ++c) {
          const double v = std::min(1.0, radiance * gain * (0.8 + 0.1 * c));
          e->Image[(static_cast<size_t>(y) * kW + x) * 3 + c] = static_cast<unsigned short>(65535.0 * std::sqrt(v));
        }
      }
    e->FileName = QStringLiteral("exposure%1.tif").arg(i);
    e->AvgLuminance = static_cast<float>(i + 1) / (kExposures + 1);
    e->Active = true;
    e->UpdatePreview();
    series->Exposures.append(e);
  }
  series->MasterExposure = series->Exposures.at(kExposures / 2);
  series->MasterExposure->Master = true;
  series->Width = kW;
  series->Height = kH;
  series->WidthPrev = wp;
  series->HeightPrev = hp;
  series->Image = static_cast<unsigned short *>(std::calloc(static_cast<size_t>(kW) * kH * 3, 2));
  series->ImagePrev = static_cast<unsigned short *>(std::calloc(static_cast<size_t>(wp) * hp * 3, 2));
  s_Window->m_pCurrentSeries = series;
  s_Window->setupLoadedSeries(false, false);
}

void BM_DeghostOptimisation(benchmark::State &state) {
  buildSeries();
  CGlobalOptions::instance()->previewMode = true;
  CGlobalOptions::instance()->realtimeMode = true;
  if (g_pOptionsWindow != nullptr) g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
  HDROperatorDockWidget *panel = s_Window->m_pHDROperatorDock;
  panel->m_pDeGhostGroupBox->setChecked(true);
  for (auto _ : state) panel->m_pDeGhostOptimizeButton->click();
  const double previewMegapixels = static_cast<double>(kW / 4) * (kH / 4) / 1e6;
  state.counters["MPixel_per_s"] =
      benchmark::Counter(previewMegapixels * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_DeghostOptimisation)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char **argv) { return BenchSupport::RunWithShownMainWindow(argc, argv, s_Window); }
