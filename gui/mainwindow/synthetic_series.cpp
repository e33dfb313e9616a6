// Series made from one picture and series written out: the automatic series
// of a single image, a bracketed series made from the current result, the
// layered export of the exposures for an external editor, and the exposure
// panel's synthetic-exposure and delete buttons.

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QScopedValueRollback>
#include <QtGui/QAction>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>

#include <FreeImage.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/staging_mark.h"
#include "engine/framework/framework_alloc.h"
#include "engine/opencl/opencl_manager.h"
#include "gui/mainwindow/main_window.h"
#include "gui/mainwindow/result_dialogs.h"
#include "gui/mainwindow/series_edit_rules.h"
#include "gui/mainwindow/series_questions.h"
#include "gui/panels/exposure_panel.h"
#include "gui/panels/hdr_operator_dock.h"
#include "gui/panels/options_window.h"
#include "gui/preview/image_preview.h"
#include "kit/dialogs.h"
#include "kit/hdr_slider.h"
#include "model/exposure_series.h"
#include "model/image_file_guard.h"
#include "model/result_writer.h"
#include "model/rgb48_conversion.h"
#include "modules/raw/raw_development_window.h"
#include "services/global_options.h"
#include "services/hdr_statistic.h"
#include "services/progress.h"

namespace {

constexpr int kSeriesProgressStep = 18;
constexpr int kExportProgressStep = 4;

// A working RGB48 buffer of width x height pixels from the engine's
// allocator (null when it cannot be had); released with free.
struct BufferDeleter {
  void operator()(unsigned short *p) const { std::free(p); }
};
using WorkBuffer = std::unique_ptr<unsigned short, BufferDeleter>;

WorkBuffer allocateRgb48(int width, int height) {
  if (width <= 0 || height <= 0) return WorkBuffer();
  return WorkBuffer(static_cast<unsigned short *>(
      MP_FrameworkAllocArray(static_cast<uint64_t>(width) * static_cast<uint64_t>(height), 6)));
}

// "Belichtung einstellen" with exposure parameter e, the slider "Justieren"
// centred and the given blend method at full opacity.
void runExposureKernel(unsigned short *source, unsigned short *destination, int width, int height, float exposure,
                       int blendMethod, float scaling) {
  auto record = std::make_unique<MP_Params>();
  std::memset(record.get(), 0, sizeof(MP_Params));
  record->loopstep = MP_UI_GetLoopstep();
  MP_UI_GetLuminanceWeights(&record->lumr, &record->lumg, &record->lumb);
  record->kernel_exponent = MP_UI_GetKernelExponent();
  record->previewscalingfactor = scaling;
  record->p[0][0] = exposure;
  record->p[1][0] = 0.5f;
  record->p[2][0] = static_cast<float>(blendMethod);
  record->p[2][1] = 100.0f;
  OpenCLManager::instance()->executeKernel("MP_calcPixelExposureValue", static_cast<unsigned>(width),
                                           static_cast<unsigned>(height), source, destination, 6, 6, record.get(), -1,
                                           0.0f, 0.0f, true, true);
}

void traceGamma(float gamma) {
  std::printf("Creating Gamma: %f \r\n", static_cast<double>(gamma));
  std::fflush(stdout);
}

void traceEv(double ev, float exposure) {
  std::printf("Creating EV: %f -> param: %f \r\n", ev, static_cast<double>(exposure));
  std::fflush(stdout);
}

void startSeriesProgress() {
  ProgressBeginStep(kSeriesProgressStep, true);
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe erzeugen"));
  ProgressPost(kSeriesProgressStep, QCoreApplication::translate("HDRMainWindow", "Belichtungsreihe wird erzeugt."), 0,
               0.0f);
}

void reportNoMemory(int step) {
  ProgressText(step, QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."),
               2);
}

// The files of a series written first into a private folder beside their
// place (on the same disk), then renamed into place together. The folder
// goes with everything left in it.
class SeriesStaging {
 public:
  explicit SeriesStaging(const QString &path)
      : m_Folder(QFileInfo(ResultPathOnDisk(path)).absolutePath()),
        m_Staging(m_Folder + QStringLiteral("/.lumivane-series-XXXXXX"), QStringLiteral("series"), m_Folder) {}
  bool isValid() const { return m_Staging.isValid(); }
  // Where the picture of `path` is written for now.
  QString stagedPath(const QString &path) {
    const QString staged = m_Staging.filePath(QFileInfo(path).fileName());
    m_Moves.append({ResultPathOnDisk(staged), ResultPathOnDisk(path)});
    return staged;
  }
  // Renames every staged picture over its place (an existing file is
  // replaced whole); empty, or why a picture could not be moved.
  QString moveIntoPlace() {
    for (const auto &[staged, target] : m_Moves)
      if (std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(target).constData()) != 0)
        return QCoreApplication::translate("HDRMainWindow", "%1 konnte nicht geschrieben werden.")
                   .arg(QDir::toNativeSeparators(target));
    return QString();
  }

 private:
  QString m_Folder;
  CStagingFolder m_Staging;
  QList<QPair<QString, QString>> m_Moves;
};

// A name part that keeps one automatic series from overwriting another: the
// source's base name and the time of the call.
QString automaticSeriesTag(const QString &sourcePath) {
  return QFileInfo(sourcePath).completeBaseName() + QLatin1Char(' ') +
         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
}

// An export of the series above the preview budget makes its files at full
// size: the view switches there and, afterwards, back. The same work at
// another size, as for a result save: the merge and the tone mapping it runs
// neither mark the project changed nor count as a new result.
void switchViewSizeForExport(HDRMainWindow *window) {
  const QScopedValueRollback<bool> sameWork(window->m_bResizingResultForSave, true);
  window->togglePreviewModeButton();
}

}  // namespace

QStringList HDRMainWindow::createAutomaticExposures(const QString &path, int count, int range, int method) {
  QStringList names;
  if (count < 2) return names;
  HDRProgressThread progress(1, 0);
  startSeriesProgress();

  FIBITMAP *bitmap = nullptr;
  WorkBuffer source, work;
  int width = 0, height = 0;
  // FreeImage's turn and conversion copy the picture with its metadata, and
  // those copies throw when the memory runs out: the picture is then named
  // with the cause, and no series is made.
  try {
    bitmap = LoadImageToFiBitmap(path, nullptr);
    ProgressValue(kSeriesProgressStep, 0.1f);
    if (bitmap != nullptr) bitmap = applyExifOrientation(bitmap);
    if (bitmap != nullptr) {
      width = static_cast<int>(FreeImage_GetWidth(bitmap));
      height = static_cast<int>(FreeImage_GetHeight(bitmap));
      source = allocateRgb48(width, height);
      if (source != nullptr && ConvertBitmapToRGB48(bitmap, source.get(), true)) work = allocateRgb48(width, height);
      FreeImage_Unload(bitmap);
      bitmap = nullptr;
    }
  } catch (const std::bad_alloc &) {
    const double needed =
        bitmap != nullptr
            ? BitmapCopyBytes(bitmap, FreeImage_GetWidth(bitmap), FreeImage_GetHeight(bitmap), FreeImage_GetBPP(bitmap))
            : 0.0;
    if (bitmap != nullptr) FreeImage_Unload(bitmap);
    source.reset();
    work.reset();
    ProgressText(kSeriesProgressStep, OutOfMemoryRefusal(path, needed), 2);
  }
  if (work == nullptr) {
    ProgressValue(kSeriesProgressStep, 1.0f);
    ProgressFinish(&progress);
    return names;
  }

  QDir().mkpath(m_sDataFolder);
  const SeriesEditRules::SRange bounds = SeriesEditRules::AutomaticRange(range);
  const QString base = m_sDataFolder + tr("Automatic exposure") + QLatin1Char(' ') + automaticSeriesTag(path);
  // Written into a staging folder of the data folder and moved into place
  // when all are written: a series cut short (a full disk, a kill) leaves
  // no part of it behind, and what a kill leaves is removed at the next start.
  SeriesStaging staging(base);
  QStringList placed;
  const size_t values = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
  for (int i = 0; i < count; ++i) {
    QString name;
    if (method == 0) {
      const float gamma = SeriesEditRules::GammaOf(bounds, i, count);
      traceGamma(gamma);
      SeriesEditRules::FillGammaTable(gamma);
      SeriesEditRules::ApplyGammaTable(source.get(), work.get(), values);
      name = base + QStringLiteral("_%1.tiff").arg(i, 2, 10, QLatin1Char('0'));
    } else {
      const float exposure = SeriesEditRules::ExposureParameter(bounds, i, count);
      const double ev = SeriesEditRules::EvOfParameter(exposure);
      traceEv(ev, exposure);
      runExposureKernel(source.get(), work.get(), width, height, exposure, 82, 1.0f);
      runExposureKernel(work.get(), work.get(), width, height, exposure, 82, 1.0f);
      name = base + QString::asprintf(" %3.1f EV", ev) + QStringLiteral(".tiff");
    }
    // A series with a gap would load as a shorter one: nothing of it is used.
    if (!staging.isValid() ||
        !writeResultImage(staging.stagedPath(name), work.get(), 100, false, nullptr, width, height, QString(), nullptr)) {
      placed.clear();
      break;
    }
    placed << QDir::fromNativeSeparators(name);
    ProgressValue(kSeriesProgressStep, 0.1f + 0.9f * static_cast<float>(i + 1) / static_cast<float>(count));
  }
  if (placed.size() == count && staging.moveIntoPlace().isEmpty()) names = placed;
  ProgressValue(kSeriesProgressStep, 1.0f);
  ProgressFinish(&progress);
  return names;
}

QString HDRMainWindow::askSeriesExportPath(const QString &filters) {
  const QString results = m_pOptionsWindow != nullptr ? m_pOptionsWindow->resultsPath() : QString();
  const QString folder = !results.isEmpty() ? results : getLastDialogPath(QStringLiteral("lastDialogPath"));
  QString name = m_pCurrentSeries != nullptr ? m_pCurrentSeries->GetResultFileName(30, false) : QString();
  if (name.isEmpty()) name = tr("MyImage");
  // Numbered names are written, never the one typed: nothing to ask about
  // replacing it.
  const QString path = AskResultSavePath(this, tr("Belichtungsreihe exportieren"), folder + QStringLiteral("/") + name,
                                         filters, QStringLiteral("TIFF 16-Bit (*.tiff)"), false);
  if (!path.isEmpty() && results.isEmpty()) setLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
  return path;
}

void HDRMainWindow::endWeightEditingForExport() {
  if (editWeightMapsAct != nullptr && editWeightMapsAct->isChecked()) editWeightMapsAct->trigger();
  if (m_pImagePreview != nullptr && m_pImagePreview->m_pLuminanceMapButton != nullptr &&
      m_pImagePreview->m_pLuminanceMapButton->isChecked())
    m_pImagePreview->m_pLuminanceMapButton->click();
}

void HDRMainWindow::handSeriesToExternalEditor(const QStringList &files) {
  const QString program = externalProgramOrChoice();
  if (program.isEmpty()) return;
  if (m_pHDRStatistic != nullptr) m_pHDRStatistic->add(QStringLiteral("m_iExposureSeriesExported"), 1);
  // An argument vector: no shell ever sees the file names.
  if (!startProgramDetached(QDir::toNativeSeparators(program), files))
    showExportError(tr("Das Programm %1 konnte nicht gestartet werden.").arg(QDir::toNativeSeparators(program)));
}

void HDRMainWindow::createExposureSeries(QString path) {
  endWeightEditingForExport();

  SSeriesQuestion count;
  count.text = tr("Belichtungsreihe erzeugen");
  count.informativeText = tr("Wie viele Belichtungen soll die Belichtungsreihe beinhalten?");
  count.buttons = {QT_TRANSLATE_NOOP("CExposureSeries", "Drei"), QT_TRANSLATE_NOOP("CExposureSeries", "Fünf"),
                   QT_TRANSLATE_NOOP("CExposureSeries", "Sieben"), QT_TRANSLATE_NOOP("CExposureSeries", "Neun"),
                   QT_TRANSLATE_NOOP("CExposureSeries", "Elf")};
  count.minButtonWidth = 120;
  const QPoint centre = geometry().center();
  count.position = centre - QPoint(360, 50);
  const int countAnswer = AskSeriesQuestion(this, count);
  if (countAnswer < 0) return;
  const int n = 3 + 2 * countAnswer;

  SSeriesQuestion range = count;
  range.informativeText = tr("Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?");
  range.buttons = {QT_TRANSLATE_NOOP("CExposureSeries", "(-1 .. 0 EV .. +1)"),
                   QT_TRANSLATE_NOOP("CExposureSeries", "(-2 .. 0 EV .. +2)"),
                   QT_TRANSLATE_NOOP("CExposureSeries", "(-4 .. 0 EV .. +4)"),
                   QT_TRANSLATE_NOOP("CExposureSeries", "(-6 .. 0 EV .. +6)")};
  range.minButtonWidth = 160;
  range.position = centre - QPoint(425, 50);
  const int rangeAnswer = AskSeriesQuestion(this, range);
  if (rangeAnswer < 0) return;

  SSeriesQuestion method = range;
  method.informativeText = tr("Welches Verfahren soll verwendet werden?");
  method.buttons = {QT_TRANSLATE_NOOP("CExposureSeries", "Belichtung (EV)"),
                    QT_TRANSLATE_NOOP("CExposureSeries", "Gamma Korrektur")};
  method.position = centre - QPoint(255, 50);
  const int methodAnswer = AskSeriesQuestion(this, method);
  if (methodAnswer < 0) return;
  const bool evMethod = methodAnswer == 0;

  if (path.isEmpty())
    path = askSeriesExportPath(
        QStringLiteral("Jpeg 8-Bit (*.jpg);;TIF 8-Bit (*.tif);;Webp 8-Bit (*.webp);;TIFF 16-Bit (*.tiff)"));
  if (path.isEmpty() || !ResultSaveUsable(this, path)) return;

  HDRSlider *slider = m_pHDROperatorDock != nullptr ? m_pHDROperatorDock->m_pSigmoidSlider : nullptr;
  const float sliderFraction = slider != nullptr ? slider->valueRel() : 0.0f;
  if (m_pImagePreview != nullptr) m_pImagePreview->saveViewState();
  bool leftPreview = false;
  if (CGlobalOptions::instance()->previewMode.load() && MP_UI_GetPreviewScalingFactor() < 1.0f) {
    switchViewSizeForExport(this);
    leftPreview = true;
  }

  QStringList written;
  QString failure;
  {
    HDRProgressThread progress(1, 0);
    startSeriesProgress();
    int width = 0, height = 0;
    unsigned short *source = getCurrentImage(width, height);
    WorkBuffer work = source != nullptr ? allocateRgb48(width, height) : WorkBuffer();
    // The series is made in a folder of its own beside its place and moved
    // there only when every picture is written: a series cut short (a full
    // disk, a folder taken away meanwhile) leaves no part of it behind and
    // replaces nothing.
    SeriesStaging staging(path);
    if (work == nullptr) {
      // Without a working buffer there would be only copies of the source.
      // The progress window says so.
      reportNoMemory(kSeriesProgressStep);
    } else if (!staging.isValid()) {
      failure = ResultSaveProblem(path);
    } else {
      const SeriesEditRules::SRange bounds = SeriesEditRules::ResultSeriesRange(rangeAnswer);
      const float scaling =
          MP_CalcScaleFactor(m_pCurrentSeries->Width, m_pCurrentSeries->Height, width, height);
      const size_t values = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
      for (int i = 0; i < n; ++i) {
        const QString name = SeriesEditRules::NumberedFileName(path, i);
        if (slider != nullptr) {
          const QSignalBlocker block(slider);
          slider->setValueRel(static_cast<float>(i) / static_cast<float>(n - 1));
        }
        if (evMethod) {
          const float exposure = SeriesEditRules::ExposureParameter(bounds, i, n);
          traceEv(SeriesEditRules::EvOfParameter(exposure), exposure);
          runExposureKernel(source, work.get(), width, height, exposure, 0, scaling);
        } else {
          const float gamma = SeriesEditRules::GammaOf(bounds, i, n);
          traceGamma(gamma);
          SeriesEditRules::FillGammaTable(gamma);
          SeriesEditRules::ApplyGammaTable(source, work.get(), values);
        }
        if (!writeResultImage(staging.stagedPath(name), work.get(), 100, false, nullptr, width, height, QString(),
                              nullptr)) {
          failure = tr("%1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(ResultPathOnDisk(name)));
          break;
        }
        std::cout << "Exportiere " << name.toStdString() << std::endl;
        ProgressValue(kSeriesProgressStep, static_cast<float>(i + 1) / static_cast<float>(n));
        written << QDir::toNativeSeparators(name);
      }
      if (failure.isEmpty()) failure = staging.moveIntoPlace();
      if (!failure.isEmpty()) written.clear();
    }
    ProgressValue(kSeriesProgressStep, 1.0f);
    ProgressFinish(&progress);
  }
  if (slider != nullptr) {
    const QSignalBlocker block(slider);
    slider->setValueRel(sliderFraction);
  }
  if (leftPreview) switchViewSizeForExport(this);
  if (m_pImagePreview != nullptr) m_pImagePreview->restoreViewState();
  if (!failure.isEmpty()) {
    HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                      tr("Die Belichtungsreihe wurde nicht gespeichert.") + QLatin1Char('\n') + failure, QString(),
                      tr("Ok"));
    box.setStyleSheet(GUI::OneButtonBoxSheet());
    box.exec();
    return;
  }
  if (written.isEmpty()) return;

  HDRMessageBox open(this, QMessageBox::Question, tr("Automatisch öffnen"),
                     tr("Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?"), tr("Ja"),
                     tr("Nein"));
  open.setStyleSheet(GUI::TwoButtonBoxSheet());
  open.exec();
  if (open.isYesClicked()) handSeriesToExternalEditor(written);
}

void HDRMainWindow::exportExposureSeries(QString path) {
  if (isFilterPluginMode()) {
    checkPluginMode(5);
    return;
  }
  if (m_pCurrentSeries == nullptr || m_pCurrentSeries->Exposures.isEmpty()) return;
  endWeightEditingForExport();
  if (path.isEmpty()) path = askSeriesExportPath(QStringLiteral("TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)"));
  if (path.isEmpty()) return;
  // The layered writer knows only TIFF: another ending is refused before
  // anything is written or started.
  if (!SeriesEditRules::IsLayeredExportPath(path)) {
    GUI::Information(this, tr("Belichtungsreihe exportieren"),
                     tr("Die Belichtungsreihe kann nur als TIFF (.tif oder .tiff) exportiert werden."), tr("Ok"),
                     true, false);
    return;
  }
  if (!ResultSaveUsable(this, path)) return;

  if (m_pImagePreview != nullptr) m_pImagePreview->saveViewState();
  bool leftPreview = false;
  if (CGlobalOptions::instance()->previewMode.load() && MP_UI_GetPreviewScalingFactor() < 1.0f) {
    switchViewSizeForExport(this);
    leftPreview = true;
  }

  QStringList written;
  {
    HDRProgressThread progress(1, 0);
    ProgressBeginStep(kExportProgressStep, false);
    ProgressText(kExportProgressStep, tr("Belichtungsreihe wird exportiert."), 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe exportieren"));
    ProgressValue(kExportProgressStep, 0.0f);
    const QString masterPath =
        m_pCurrentSeries->MasterExposure != nullptr ? m_pCurrentSeries->MasterExposure->GetFilePath() : QString();
    const bool fullSize = MP_UI_GetPreviewScalingFactor() < 1.0f;
    const int count = static_cast<int>(m_pCurrentSeries->Exposures.size());
    for (int i = 0; i < count; ++i) {
      const CExposure *e = m_pCurrentSeries->Exposures[i];
      const QString name = SeriesEditRules::NumberedFileName(path, i);
      if (fullSize)
        writeExposureImage(name, e->Image, e->WeightMap, e->ManualWeightMap, m_pCurrentSeries->Width,
                           m_pCurrentSeries->Height, i, masterPath);
      else
        writeExposureImage(name, e->ImagePrev, e->WeightMapPrev, e->ManualWeightMapPrev,
                           m_pCurrentSeries->WidthPrev, m_pCurrentSeries->HeightPrev, i, masterPath);
      std::cout << "Exportiere " << name.toStdString() << std::endl;
      ProgressValue(kExportProgressStep, static_cast<float>(i + 1) / static_cast<float>(count));
      written << QDir::toNativeSeparators(name);
    }
    ProgressValue(kExportProgressStep, 1.0f);
    ProgressFinish(&progress);
  }
  if (leftPreview) switchViewSizeForExport(this);
  if (m_pImagePreview != nullptr) m_pImagePreview->restoreViewState();
  handSeriesToExternalEditor(written);
}

void HDRMainWindow::exportExposureSeries() { exportExposureSeries(QString()); }

void HDRMainWindow::syntheticExposure(CExposure *exposure) {
  if (m_pCurrentSeries == nullptr) return;
  const qsizetype before = m_pCurrentSeries->Exposures.size();
  const bool synthetic = exposure != nullptr && exposure->Synthetic;
  const bool reverting = synthetic && !exposure->GetFileName().isEmpty();
  const bool dropping = synthetic && exposure->GetFileName().isEmpty();
  {
    int steps = 1;
    int delay = getProgressDelay();
    if (reverting) {
      steps = 2;
      delay = 0;
      if (const HDRRAWDevelopmentWindow *d = m_pRAWDevelopmentWindow) {
        const bool anyAlignment = d->m_pAlignmentDisplacementCheckBox->isChecked() ||
                                  d->m_pAlignmentDetailCheckBox->isChecked() ||
                                  d->m_pAlignmentMicroDetailsCheckBox->isChecked();
        if (d->m_pAlignmentGroupBox->isChecked() && anyAlignment) ++steps;
        if (d->m_pOptimizeGroupBox->isChecked()) ++steps;
        if (d->m_pDeGhostGroupBox->isChecked()) ++steps;
      }
    }
    HDRProgressThread progress(steps, delay);
    m_pCurrentSeries->SyntheticExposure(exposure, -1.0f, true, true);
    if (reverting && m_pCurrentSeries->Exposures.contains(exposure)) {
      m_pCurrentSeries->RunImportSteps(exposure);
      m_pCurrentSeries->CreateHDR(false);
    }
    if (dropping) {
      if (m_pExposureSeriesDock != nullptr) m_pExposureSeriesDock->resetWeightColors();
      weightColorSelected(false);
    }
    ProgressFinish(&progress);
  }
  const bool sameCount = m_pCurrentSeries->Exposures.size() == before;
  updateExposureDisplay(sameCount, true, false);
  if (!CGlobalOptions::instance()->realtimeMode.load() && !sameCount && m_pImagePreview != nullptr)
    m_pImagePreview->setRefreshEnabled(true);
  updateDockWidgets(1);
}

void HDRMainWindow::deleteExposure(CExposure *exposure) {
  if (exposure != nullptr && m_pCurrentSeries != nullptr && m_pCurrentSeries->Exposures.contains(exposure)) {
    if (m_pExposureSeriesDock != nullptr) m_pExposureSeriesDock->resetWeightColors();
    weightColorSelected(false);
    {
      HDRProgressThread progress(1, getProgressDelay());
      m_pCurrentSeries->RemoveExposure(exposure, true, false);
      ProgressFinish(&progress);
    }
    updateExposureDisplay(false, true, false);
    if (m_pImagePreview != nullptr) m_pImagePreview->setRefreshEnabled(false);
  }
  updateDockWidgets(1);
}
