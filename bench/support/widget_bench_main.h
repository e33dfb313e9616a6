#pragma once
// The start of the benchmark programs that build widgets: an offscreen
// application with a HOME of its own, the engine started for a 1920 x 1080
// screen with the given thread count, and the kit's resources. Header only:
// only programs that link the widget layers include it.

#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/engine.h"
#include "gui/mainwindow/main_window.h"
#include "kit/style_sheets.h"
#include "model/exposure_series.h"

namespace BenchSupport {

// Runs the benchmarks the command line selects.
inline void RunSelectedBenchmarks(int &argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}

// Sets up the application and the engine, calls body(argc, argv), then
// stops the engine.
template <class Body>
int RunWithWidgets(int argc, char **argv, int threads, Body body) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  QApplication app(argc, argv);
  QTemporaryDir textures;
  MP_UI_Init((textures.path() + QStringLiteral("/")).toUtf8().constData(), threads, 1920, 1080);
  GUI::InitKitResources();
  body(argc, argv);
  MP_UI_Exit();
  return 0;
}

// The usual case: two engine threads, nothing around the benchmarks.
inline int RunWidgetBenchmarks(int argc, char **argv) {
  return RunWithWidgets(argc, argv, 2, [](int &count, char **values) { RunSelectedBenchmarks(count, values); });
}

// The benchmarks run against a shown 1360 x 750 main window with the default
// tone-mapping style, reachable through `window` while they run.
inline int RunWithShownMainWindow(int argc, char **argv, HDRMainWindow *&window) {
  return RunWithWidgets(argc, argv, 2, [&window](int &count, char **values) {
    auto shown = std::make_unique<HDRMainWindow>(true, QString(), QStringLiteral("Linux"));
    shown->setDefaultTonemappingStyleMode();
    shown->resize(1360, 750);
    shown->show();
    window = shown.get();
    RunSelectedBenchmarks(count, values);
    window = nullptr;
  });
}

// Loads `count` exposures of a smooth scene two stops apart, w x h, into the
// window and sets it up, unless the window already has a series. With
// movingDisc a bright disc walks across the picture from one exposure to
// the next (a ghost for the deghosting).
inline void LoadSmoothSeries(HDRMainWindow *window, int w, int h, int count, bool movingDisc) {
  if (window->m_pCurrentSeries != nullptr) return;
  auto *series = new CExposureSeries();
  const int wp = w / 4, hp = h / 4;
  for (int i = 0; i < count; ++i) {
    auto *e = new CExposure();
    e->Width = w;
    e->Height = h;
    e->WidthPrev = wp;
    e->HeightPrev = hp;
    if (!e->Allocate()) std::abort();
    const double gain = std::pow(2.0, 2.0 * (i - count / 2));
    const double cx = w * (0.2 + 0.1 * i), cy = h * 0.5, r = h * 0.08;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        double radiance = 0.05 + 0.9 * x / w * (0.5 + 0.5 * std::sin(y * 0.003));
        if (movingDisc && (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r) radiance = 0.9;
        for (int c = 0; c < 3; ++c) {
          const double v = std::min(1.0, radiance * gain * (0.8 + 0.1 * c));
          e->Image[(static_cast<size_t>(y) * w + x) * 3 + c] = static_cast<unsigned short>(65535.0 * std::sqrt(v));
        }
      }
    e->FileName = QStringLiteral("exposure%1.tif").arg(i);
    e->AvgLuminance = static_cast<float>(i + 1) / (count + 1);
    e->Active = true;
    e->UpdatePreview();
    series->Exposures.append(e);
  }
  series->MasterExposure = series->Exposures.at(count / 2);
  series->MasterExposure->Master = true;
  series->Width = w;
  series->Height = h;
  series->WidthPrev = wp;
  series->HeightPrev = hp;
  series->Image = static_cast<unsigned short *>(std::calloc(static_cast<size_t>(w) * h * 3, 2));
  series->ImagePrev = static_cast<unsigned short *>(std::calloc(static_cast<size_t>(wp) * hp * 3, 2));
  window->m_pCurrentSeries = series;
  window->setupLoadedSeries(false, false);
}

}  // namespace BenchSupport
