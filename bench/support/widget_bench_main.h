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

#include <memory>

#include "engine/engine.h"
#include "gui/kit/style_sheets.h"
#include "gui/mainwindow/main_window.h"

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

}  // namespace BenchSupport
