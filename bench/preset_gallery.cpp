// The HTML gallery of the presets dock in a shown main window: every shown
// system preset runs over the picture at preview size (a 1600 x 1066 series
// of three exposures, previews of 400 x 266) and is written as a JPEG into
// the gallery folder, then the page is written. The time per preset is the
// gallery's own measure (the time it shows, MP_UI_GetThumbnailTime) divided
// by the number of presets; the real time of a whole run also holds the
// HDR result's image, the page and answering the folder dialog.
//
// Figures, two runs of three galleries each on the shared machine at a load
// average of 25 to 32 (other builds running): 12 presets and 13 JPEGs a
// run; 365 ms and 312 ms per preset; 5.2 s and 4.7 s real time per run
// (1.25 s and 1.06 s processor time); peak resident memory 328 and 345 MiB.

#include <benchmark/benchmark.h>

#include <QtCore/QDirIterator>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>

#include "services/global_options.h"
#include "bench/support/bench_support.h"
#include "bench/support/widget_bench_main.h"
#include "engine/core/settings.h"
#include "gui/mainwindow/main_window.h"
#include "gui/panels/presets/preset_group_box.h"
#include "gui/panels/presets/presets_dock.h"

// Takes the page the gallery asks the desktop to open.
class GalleryPageCatcher : public QObject {
  Q_OBJECT
 public:
  int opened = 0;
 public slots:
  void open(const QUrl &) { ++opened; }
};

namespace {

HDRMainWindow *s_Window = nullptr;

void BM_GalleryPerPreset(benchmark::State &state) {
  BenchSupport::LoadSmoothSeries(s_Window, 1600, 1066, 3, false);
  CGlobalOptions::instance()->previewMode = true;
  HDRPresetsDockWidget *dock = s_Window->m_pPresetsDockWidget;
  dock->show();
  dock->m_CategoryButtons.at(0)->click();  // every preset
  QCoreApplication::processEvents();
  int shown = 0;
  for (HDRPresetGroupBox *box : dock->m_PresetBoxes) shown += box->isVisible() ? 1 : 0;
  if (shown == 0) {
    state.SkipWithError("no preset shown");
    return;
  }

  GalleryPageCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
  QTemporaryDir target;
  // The folder dialog gets the temporary folder; a question its default.
  QTimer answer;
  answer.setInterval(5);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *files = qobject_cast<QFileDialog *>(modal)) {
      files->selectFile(target.path());
      static_cast<QDialog *>(files)->accept();
    } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
      if (box->defaultButton() != nullptr) box->defaultButton()->click();
    }
  });
  answer.start();

  double presetMs = 0.0;
  for (auto _ : state) {
    dock->galleryButtonClicked();
    presetMs += MP_UI_GetThumbnailTime();
  }
  answer.stop();
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  const double runs = static_cast<double>(state.iterations());
  state.counters["presets"] = shown;
  state.counters["ms_per_preset"] = presetMs / (runs * shown);
  state.counters["pages_opened"] = catcher.opened;
  int jpegs = 0;
  for (QDirIterator it(target.path(), {QStringLiteral("*.jpg")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();
       it.next())
    ++jpegs;
  state.counters["jpegs_per_run"] = jpegs / runs;
  state.counters["preview_width"] = s_Window->m_pCurrentSeries->WidthPrev;
  state.counters["preview_height"] = s_Window->m_pCurrentSeries->HeightPrev;
  state.counters["peak_MiB"] = BenchSupport::PeakMemoryMiB();
}
BENCHMARK(BM_GalleryPerPreset)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char **argv) { return BenchSupport::RunWithShownMainWindow(argc, argv, s_Window); }

#include "preset_gallery.moc"
