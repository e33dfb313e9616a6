// The automatic series of one picture: thirteen 16-bit TIFF exposures made
// from a 24-megapixel JPEG with the exposure-value method, written into the
// data folder as a photographer's "Belichtungsreihe erzeugen" does. Reports
// the wall time, the peak resident memory and the disk space the series takes.

#include <benchmark/benchmark.h>

#include <FreeImage.h>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <cstring>
#include <memory>

#include "bench/support/bench_support.h"
#include "bench/support/widget_bench_main.h"
#include "gui/mainwindow/main_window.h"
#include "tests/support/synthetic_series.h"

namespace {
using namespace TestSupport;

// A 6000 x 4000 JPEG of the synthetic scene at 0 EV.
bool WriteSceneJpeg(const QString &path) {
  const SyntheticScene scene(6000, 4000, 7);
  ExposureSetup setup;
  const SyntheticExposure exposure = RenderExposure(scene, setup, 8);
  FIBITMAP *bitmap = FreeImage_Allocate(exposure.width, exposure.height, 24);
  if (bitmap == nullptr) return false;
  for (int y = 0; y < exposure.height; ++y) {
    // FreeImage keeps rows bottom first and pixels as BGR.
    BYTE *row = FreeImage_GetScanLine(bitmap, exposure.height - 1 - y);
    const uint8_t *source = exposure.rgb8.data() + static_cast<size_t>(y) * exposure.width * 3;
    for (int x = 0; x < exposure.width; ++x) {
      row[x * 3 + FI_RGBA_RED] = source[x * 3];
      row[x * 3 + FI_RGBA_GREEN] = source[x * 3 + 1];
      row[x * 3 + FI_RGBA_BLUE] = source[x * 3 + 2];
    }
  }
  const bool written = FreeImage_Save(FIF_JPEG, bitmap, path.toUtf8().constData(), 95) != 0;
  FreeImage_Unload(bitmap);
  return written;
}

void BM_AutomaticSeriesOf13From24MP(benchmark::State &state) {
  QTemporaryDir folder;
  const QString source = folder.filePath(QStringLiteral("scene.jpg"));
  if (!WriteSceneJpeg(source)) {
    state.SkipWithError("the source picture could not be written");
    return;
  }
  auto window = std::make_unique<HDRMainWindow>(true, QString(), QStringLiteral("Linux"));
  double diskMiB = 0.0;
  int written = 0;
  for (auto _ : state) {
    const QStringList names = window->createAutomaticExposures(source, 13, 6, 1);
    state.PauseTiming();
    written = static_cast<int>(names.size());
    qint64 bytes = 0;
    for (const QString &name : names) {
      bytes += QFileInfo(name).size();
      QFile::remove(name);
    }
    diskMiB = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.ResumeTiming();
  }
  if (written != 13) state.SkipWithError("the series was not written completely");
  state.counters["exposures"] = written;
  state.counters["disk_MiB"] = diskMiB;
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_AutomaticSeriesOf13From24MP)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
}  // namespace

int main(int argc, char **argv) { return BenchSupport::RunWidgetBenchmarks(argc, argv); }
