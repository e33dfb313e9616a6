// The photographer's road through a shown main window, stage by stage: open
// a bracket through the series dialog with the loading options confirmed
// (load, align, merge and show), tone-map with a built-in preset, save the
// finished picture as 16-bit TIFF, JPEG, OpenEXR and 16-bit PNG through the
// save dialog, open Local Adjustments (the time until its window stands, and
// until it is closed again), then save the project and open it again.
// One run; each stage's wall time is a counter (ms), beside the peak
// resident memory. Compare with lumivane-series-bench on the same files.
//
//   LMV_ROAD_SERIES=<folder of exposures> [LMV_ROAD_OUTPUT=<folder for the saved pictures>]
//     build/release/bench/bench_photographer_road
//
// Without LMV_ROAD_SERIES five 1600 x 1066 JPEGs (-4 .. +4 EV) are rendered
// first. Every modal dialog the road meets is answered the way a new user
// would (the loading options with Continue, the crop window a save opens
// with its picture as it stands, a question with its default button) and
// named on standard error, so nothing waits offscreen.
//
// Figures, one run each on 8 processor threads at a load average of about
// 20 to 25 (other builds running), 5 x 12 MP JPEGs with EXIF from
// make_sample_series --jpeg --shift 6 --rotation 0.15 <folder> 5 4240 2832:
//   open (load, align, merge at preview size, show)  7959 ms,  8965 ms
//   tone mapping with the first preset (preview)      239 ms,   152 ms
//   save 16-bit TIFF                                 10500 ms, 11130 ms
//   save JPEG                                         9972 ms, 10285 ms
//   peak resident memory 1540 MB, 1555 MB
// lumivane-series-bench on the same files at the same load: load 1230 ms,
// align 4658 ms (6346 ms in an earlier run), merge 842 ms, write 1261 ms;
// its load, align and merge, 6.7 s, against the road's 8.0 to 9.0 s open
// (1.2 to 1.3 times). Each save asks "Preview-Modus! Neu berechnen?" and,
// answered yes, merges and tone-maps the full 12 MP again before it writes
// and returns the view to the preview; the series benchmark's write of the
// merged 16-bit file alone takes 1.3 s.
// A small run without LMV_ROAD_SERIES (5 x 1600 x 1066): open 1422 ms,
// tone mapping 238 ms, TIFF 2832 ms, JPEG 2996 ms, 410 MB.
// 24 MP, 5 x 6000 x 4000 JPEGs from make_sample_series --jpeg --shift 6
// --rotation 0.15 <folder> 5 6000 4000, 8 threads at a load of 2 to 3.5,
// two runs: open 5.1 s and 6.3 s, tone mapping 63 ms and 86 ms, save 16-bit
// TIFF (the full-size recompute included) 6.0 s and 6.9 s, JPEG 4.9 s and
// 5.6 s, peak resident memory 2.2 GB. Each save first passes the crop window
// that "Beim Speichern CropWindow anzeigen" (on for a new user) opens.

#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "bench/support/widget_bench_main.h"
#include "engine/core/settings.h"
#include "gui/mainwindow/image_file_dialog.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/project_queries.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/panels/exposure_labels.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"
#include "kit/push_buttons.h"
#include "model/exposure_series.h"
#include "modules/crop/crop_window.h"
#include "gui/panels/postprocessing/post_processing_dock.h"
#include "modules/raw/raw_development_window.h"
#include "modules/selectivepainter/selective_painter.h"
#include "services/global_options.h"
#include "tests/support/synthetic_series.h"

namespace {

HDRMainWindow *s_Window = nullptr;
// When the painter window first stands as the modal dialog: the time of the
// road's clock then, and the window is closed unchanged.
QElapsedTimer *s_PainterClock = nullptr;
double s_PainterShownMs = -1;
double s_PainterShownCpuMs = -1;

// Each stage's processor time, and its start and end on the monotonic
// clock on standard error ("stage <name> <begin ns> <end ns>"), so that a
// profile recorded with that clock (perf record -k CLOCK_MONOTONIC) can be
// cut into the stages.
class StageMeter {
 public:
  void begin() {
    m_cpu = BenchSupport::ProcessCpuMs();
    m_start = now();
  }
  void end(const char *name) {
    m_ms[name] = BenchSupport::ProcessCpuMs() - m_cpu;
    std::fprintf(stderr, "stage %s %lld %lld\n", name, m_start, now());
  }
  const std::map<std::string, double> &cpuMs() const { return m_ms; }

 private:
  static long long now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
  }
  double m_cpu = 0;
  long long m_start = 0;
  std::map<std::string, double> m_ms;
};

// Answers every modal dialog while `call` runs.
void AnsweringDialogs(const std::function<void()> &call) {
  QTimer timer;
  timer.setInterval(20);
  QObject::connect(&timer, &QTimer::timeout, [] {
    QWidget *modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    HDRRAWDevelopmentWindow *options = s_Window->m_pRAWDevelopmentWindow;
    if (modal == options) {
      options->m_pContinueButton->click();
      return;
    }
    if (auto *painter = qobject_cast<CSelectivePainter *>(modal)) {
      if (s_PainterClock != nullptr && s_PainterShownMs < 0) {
        s_PainterShownMs = s_PainterClock->elapsed();
        s_PainterShownCpuMs = BenchSupport::ProcessCpuMs();
      }
      painter->OnClose();
      return;
    }
    // The crop window a save opens first: taken as it stands, uncropped.
    if (auto *crop = qobject_cast<CCropWindow *>(modal)) {
      crop->OnAccept();
      return;
    }
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
      std::fprintf(stderr, "dialog \"%s\": %s\n", qPrintable(box->windowTitle()), qPrintable(box->text()));
      if (QPushButton *button = box->defaultButton()) {
        button->click();
        return;
      }
    } else {
      std::fprintf(stderr, "dialog \"%s\" (%s) closed\n", qPrintable(modal->windowTitle()),
                   modal->metaObject()->className());
    }
    modal->close();
  });
  timer.start();
  call();
  timer.stop();
  QTest::qWait(20);
}

// The exposures of LMV_ROAD_SERIES, or a small rendered bracket.
QStringList RoadFiles(const QString &scratch) {
  const QString folder = qEnvironmentVariable("LMV_ROAD_SERIES");
  QStringList files;
  if (!folder.isEmpty()) {
    const QDir dir(folder);
    for (const QString &name :
         dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.tif"), QStringLiteral("*.tiff")}, QDir::Files,
                       QDir::Name))
      files << dir.filePath(name);
    return files;
  }
  TestSupport::SeriesRequest request;
  request.width = 1600;
  request.height = 1066;
  request.count = 5;
  request.bitsPerChannel = 8;
  request.maxShift = 6.0;
  request.maxRotationDeg = 0.15;
  const TestSupport::SyntheticSeries series = TestSupport::RenderSeries(request);
  for (size_t i = 0; i < series.exposures.size(); ++i) {
    const TestSupport::SyntheticExposure &e = series.exposures[i];
    FIBITMAP *bitmap = FreeImage_Allocate(e.width, e.height, 24);
    for (int y = 0; y < e.height; ++y) {
      BYTE *line = FreeImage_GetScanLine(bitmap, e.height - 1 - y);
      for (int x = 0; x < e.width; ++x) {
        const uint8_t *p = &e.rgb8[(static_cast<size_t>(y) * e.width + x) * 3];
        line[x * 3 + FI_RGBA_RED] = p[0];
        line[x * 3 + FI_RGBA_GREEN] = p[1];
        line[x * 3 + FI_RGBA_BLUE] = p[2];
      }
    }
    const QString path = scratch + QStringLiteral("/exposure%1.jpg").arg(i);
    FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), JPEG_QUALITYSUPERB);
    FreeImage_Unload(bitmap);
    files << path;
  }
  return files;
}

void BM_PhotographerRoad(benchmark::State &state) {
  QTemporaryDir scratch;
  const QStringList files = RoadFiles(scratch.path());
  // The saved pictures stay in LMV_ROAD_OUTPUT when it names a folder.
  const QString output = qEnvironmentVariableIsEmpty("LMV_ROAD_OUTPUT") ? scratch.path()
                                                                       : qEnvironmentVariable("LMV_ROAD_OUTPUT");
  if (files.size() < 2) {
    state.SkipWithError("no exposures");
    return;
  }
  MP_UI_SetRawDevelopOnLoad(1);
  CGlobalOptions::instance()->realtimeMode = true;
  SetImageFileDialog([files](QWidget *, const QString &, const QString &, const QString &, const QString &selected,
                             bool) { return SImageFileChoice{files, selected}; });
  QString target;
  SetResultFileDialog([&target](QWidget *, const QString &, const QString &, const QString &, const QString &) {
    return target;
  });
  QString projectTarget;
  SetProjectFileDialog([&projectTarget](QWidget *, bool, const QString &, const QString &, const QString &) {
    return projectTarget;
  });
  double open = 0, tonemap = 0, tiff = 0, jpeg = 0, exr = 0, png = 0, painter = 0, painterClosed = 0;
  double painterCpu = 0;
  double projectSave = 0, projectOpen = 0;
  StageMeter meter;
  for (auto _ : state) {
    QElapsedTimer clock;
    meter.begin();
    clock.start();
    AnsweringDialogs([] { s_Window->loadExposureLatitudeFromAction(); });
    open = clock.elapsed();
    meter.end("open");
    if (s_Window->m_pCurrentSeries == nullptr) {
      state.SkipWithError("the series did not open");
      break;
    }

    meter.begin();
    clock.restart();
    AnsweringDialogs([] {
      s_Window->postProcessing();
      QTest::mouseClick(s_Window->m_pPresetsDockWidget->presetBoxAt(0)->m_pPreviewLabel, Qt::LeftButton);
    });
    tonemap = clock.elapsed();
    meter.end("tonemap");

    // A save that wrote nothing is no figure.
    const auto save = [&](const QString &name, double *ms, const char *stage) {
      target = QDir(output).filePath(name);
      QFile::remove(target);
      meter.begin();
      clock.restart();
      AnsweringDialogs([] { s_Window->saveResultImage(); });
      *ms = clock.elapsed();
      meter.end(stage);
      if (QFileInfo(target).size() > 0) return true;
      state.SkipWithError(qPrintable(QStringLiteral("nothing was written to ") + target));
      return false;
    };
    if (!save(QStringLiteral("result.tiff"), &tiff, "save_tiff") ||
        !save(QStringLiteral("result.jpg"), &jpeg, "save_jpeg") ||
        !save(QStringLiteral("result.exr"), &exr, "save_exr") ||
        !save(QStringLiteral("result.png"), &png, "save_png16"))
      break;

    // Local Adjustments: from the click until the painter window stands
    // ready, and until it is closed again and the view is back.
    s_PainterShownMs = -1;
    s_PainterShownCpuMs = -1;
    s_PainterClock = &clock;
    meter.begin();
    const double painterCpuStart = BenchSupport::ProcessCpuMs();
    clock.restart();
    AnsweringDialogs([] { s_Window->m_pPostProcessingDockWidget->m_pSelectivePainterOpenButton->click(); });
    painterClosed = clock.elapsed();
    meter.end("painter_round");
    painter = s_PainterShownMs;
    painterCpu = s_PainterShownCpuMs >= 0 ? s_PainterShownCpuMs - painterCpuStart : -1;
    s_PainterClock = nullptr;

    // The project saved through the Save As dialog, then opened again.
    projectTarget = QDir(output).filePath(QStringLiteral("road.lmvProject"));
    meter.begin();
    clock.restart();
    AnsweringDialogs([] { s_Window->saveProjectAs(); });
    projectSave = clock.elapsed();
    meter.end("project_save");
    meter.begin();
    clock.restart();
    AnsweringDialogs([&projectTarget] { s_Window->openProject(projectTarget); });
    projectOpen = clock.elapsed();
    meter.end("project_open");
    if (s_Window->m_pCurrentSeries == nullptr) {
      state.SkipWithError("the project did not open again");
      break;
    }
  }
  SetProjectFileDialog(nullptr);
  SetImageFileDialog(nullptr);
  SetResultFileDialog(nullptr);
  state.counters["open_ms"] = open;
  state.counters["tonemap_ms"] = tonemap;
  state.counters["save_tiff_ms"] = tiff;
  state.counters["save_jpeg_ms"] = jpeg;
  state.counters["save_exr_ms"] = exr;
  state.counters["save_png16_ms"] = png;
  state.counters["painter_open_ms"] = painter;
  state.counters["painter_round_ms"] = painterClosed;
  state.counters["painter_open_cpu_ms"] = painterCpu;
  state.counters["project_save_ms"] = projectSave;
  state.counters["project_open_ms"] = projectOpen;
  for (const auto &[stage, ms] : meter.cpuMs()) state.counters[stage + "_cpu_ms"] = ms;
  state.counters["exposures"] = files.size();
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_PhotographerRoad)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char **argv) { return BenchSupport::RunWithShownMainWindow(argc, argv, s_Window); }

