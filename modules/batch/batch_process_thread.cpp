/*
 * Carries out a batch job on its own thread, from the settings copied into the job beforehand to
 * the report at the end. TakeBatchJobSettings fills the job, and run() then walks the entries from
 * last to first, sending each active one through fuseSeries (32-bit result) or processSeries
 * (merge plus operator stack). Both load a series of their own through loadSeries, find an unused
 * file name and write there. They share the report and the failure text of the current series,
 * which run() clears before each one and reads after it.
 */
#include "modules/batch/batch_process_thread.h"

#include <FreeImage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <cmath>
#include <utility>

#include "engine/core/run_lock.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/pipeline/current_series.h"
#include "engine/pipeline/finishing_panel.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "model/operator_availability.h"
#include "model/series_float_fusion.h"
#include "modules/batch/batch_host.h"
#include "modules/batch/batch_preset_run.h"
#include "services/global_options.h"
#include "services/progress.h"

namespace {

// The step that the texts and the bar value of a run are reported under, so both must keep using
// the same one.
constexpr int kBatchStep = 11;

// The two helpers differ only in translation context. A text looked up in the wrong one finds no
// translation and appears in its German source form.
QString batchRunText(const char *text) { return QCoreApplication::translate("HDRBatchProcessThread", text); }
QString batchSeriesText(const char *text) { return QCoreApplication::translate("HDRBatchExposureWidget", text); }

// The finishing panel's values as they stood when the run started. The
// optimizer's measured values are kept here instead of moving sliders, and
// the focus-peaking preview is not redrawn (batch runs never show one).
class FinishingCopy : public IFinishingPanel {
 public:
  explicit FinishingCopy(const IFinishingPanel &panel)
      : m_Film(panel.filmSettings()),
        m_Optimizer(panel.optimizerSettings()),
        m_VirtualDetail(panel.virtualDetailSettings()),
        m_Grain(panel.grainSettings()),
        m_bFocusPeaking(panel.focusPeakingOn()),
        m_fFocusPeakingSensitivity(panel.focusPeakingSensitivity()),
        m_bScaView(panel.scaViewOn()) {
    // The film values are fetched now because the run must not go back to the panel. They count
    // only when the index is above 0 and the panel delivered them.
    m_bHasFilm = m_Film.filmIndex > 0 && panel.filmTypeValues(m_Film.filmIndex, &m_FilmValues);
  }

  SFilmSettings filmSettings() const override { return m_Film; }
  // Answers only for the film that was selected when the copy was made; for another index it
  // returns false and leaves `values` untouched.
  bool filmTypeValues(int filmIndex, SFilmTypeValues *values) const override {
    if (!m_bHasFilm || filmIndex != m_Film.filmIndex || values == nullptr) return false;
    *values = m_FilmValues;
    return true;
  }
  SOptimizerSettings optimizerSettings() const override { return m_Optimizer; }
  void reportOptimizerValue(EOptimizerStep, float) override {}
  SVirtualDetailSettings virtualDetailSettings() const override { return m_VirtualDetail; }
  SGrainSettings grainSettings() const override { return m_Grain; }
  bool focusPeakingOn() const override { return m_bFocusPeaking; }
  float focusPeakingSensitivity() const override { return m_fFocusPeakingSensitivity; }
  void refreshFocusPeakingPreview() override {}
  bool scaViewOn() const override { return m_bScaView; }

 private:
  SFilmSettings m_Film;
  SFilmTypeValues m_FilmValues;
  bool m_bHasFilm = false;
  SOptimizerSettings m_Optimizer;
  SVirtualDetailSettings m_VirtualDetail;
  SGrainSettings m_Grain;
  bool m_bFocusPeaking;
  float m_fFocusPeakingSensitivity;
  bool m_bScaView;
};

// Switches the preview mode off for a full-size series and back to what it
// was on every return.
class FullSizeScope {
 public:
  // The exchange reads the old mode and stores false in one atomic step, so a change made by
  // another thread cannot slip in between and be lost.
  FullSizeScope() : m_bPrevious(CGlobalOptions::instance()->previewMode.exchange(false)) {}
  ~FullSizeScope() { CGlobalOptions::instance()->previewMode = m_bPrevious; }
  FullSizeScope(const FullSizeScope &) = delete;
  FullSizeScope &operator=(const FullSizeScope &) = delete;

 private:
  bool m_bPrevious;
};

// The writer's reports as texts of the batch step (its progress values
// belong to a single save and would move the run's bar back and forth); its
// first error is kept in `failure` for the run's report.
SResultWriteHooks batchWriterHooks(QString *failure) {
  SResultWriteHooks hooks;
  hooks.report = [failure](const QString &text, int type, float) {
    if (text.isEmpty()) return;
    ProgressText(kBatchStep, text, type);
    if (type >= 2 && failure != nullptr && failure->isEmpty()) *failure = text;
  };
  return hooks;
}

}  // namespace

// Puts every host-supplied field back to its default first, so a reused job keeps nothing from an
// earlier run and a null host still leaves a usable job. Belongs on the GUI thread, since it calls
// the host.
void TakeBatchJobSettings(SBatchJob &job, const BatchHost *host, int presetIndex) {
  job.presetIndex = presetIndex;
  job.operatorKernel.clear();
  // Zero-filled at full size before the host sees it, because mergeParameters writes through a
  // bare pointer and leaves the table untouched when there is no dock.
  job.operatorParameters.assign(static_cast<size_t>(kMergeParameterRows) * kMergeParameterColumns, 0.0f);
  job.operatorStack = CPostProcessing();
  job.writeOptions = SResultWriteOptions();
  job.saveHdrResult = nullptr;
  if (host != nullptr) {
    // The host outlives the run: its window stops the run before it goes.
    job.saveHdrResult = [host](const QString &path, int width, int height, FIBITMAP *bitmap,
                                 const SResultWriteHooks &hooks) {
      return host->saveHdrResult(path, width, height, bitmap, hooks);
    };
    job.operatorKernel = host->mergeKernelName();
    host->mergeParameters(job.operatorParameters.data());
    if (const CPostProcessing *stack = host->postProcessingPreset(presetIndex)) job.operatorStack = *stack;
    job.writeOptions = host->resultWriteOptions();
  }
  // The copied stack brings along the series pointer of the preset it came from. It is cleared so
  // that the job holds no series; BatchRunPreset attaches the right one for each run.
  job.operatorStack.m_pExposureSeries = nullptr;
  job.mergeSettings = TakeMergeSettingsSnapshot();
  job.loadingOptions = CurrentLoadingOptions();
  if (const IFinishingPanel *panel = PP_FinishingPanel())
    job.finishing = std::make_shared<FinishingCopy>(*panel);
  else
    job.finishing.reset();
}

// Estimates the remaining time from the average per finished series. With 2 of 5 finished after
// 60000 ms, 3 * 60000 / 2 gives 90000 ms, shown as 1 minute and 30 seconds. The estimate is left
// out while nothing is finished, which also avoids dividing by zero, and when less than a second
// remains.
QString BatchProgressText(int finished, int active, double spentMs) {
  QString text = QStringLiteral("%1/%2 ").arg(finished).arg(active) + batchRunText("abgeschlossen");
  if (finished <= 0) return text;
  const double remaining = static_cast<double>(active - finished) * spentMs / static_cast<double>(finished);
  const long long minutes = static_cast<long long>(remaining / 60000.0);
  const long long seconds = static_cast<long long>(remaining / 1000.0) % 60;
  if (minutes <= 0 && seconds <= 0) return text;
  text += QStringLiteral(" - ") + batchRunText("geschätze Restzeit") + QStringLiteral(": ");
  if (minutes > 1)
    text += QString::number(minutes) + QLatin1Char(' ') + batchRunText("Minuten") + QLatin1Char(' ');
  else if (minutes == 1)
    text += QString::number(minutes) + QLatin1Char(' ') + batchRunText("Minute") + QLatin1Char(' ');
  if (seconds > 1)
    text += QString::number(seconds) + QLatin1Char(' ') + batchRunText("Sekunden");
  else if (seconds == 1)
    text += QString::number(seconds) + QLatin1Char(' ') + batchRunText("Sekunde");
  return text;
}

// Turns a series title into a bare file name. Only the part after the last slash or backslash
// stays, control characters and colons go, runs of dots shrink to one and leading dots are
// dropped: "a/b:..c" becomes "b.c". A title with nothing left becomes "HDR".
QString BatchSafeTitle(const QString &title) {
  QString name = title;
  name.replace(QLatin1Char('\\'), QLatin1Char('/'));
  name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
  QString clean;
  for (const QChar c : name)
    if (c.unicode() >= 0x20 && c != QChar(0x7F) && c != QLatin1Char(':')) clean.append(c);
  while (clean.contains(QStringLiteral(".."))) clean.replace(QStringLiteral(".."), QStringLiteral("."));
  while (clean.startsWith(QLatin1Char('.'))) clean.remove(0, 1);
  clean = clean.trimmed();
  return clean.isEmpty() ? QStringLiteral("HDR") : clean;
}

// Tries the plain name first, then appends a counter from 0: "Reihe.jpg", "Reihe_0.jpg",
// "Reihe_1.jpg". The test uses the path as ResultPathOnDisk gives it, while the returned path is
// the unmapped one that the writers take.
QString BatchFreeResultPath(const QString &folder, const QString &title, const QString &extension) {
  const QString base = folder + QLatin1Char('/');
  QString path = base + title + extension;
  for (int counter = 0; QFileInfo::exists(ResultPathOnDisk(path)); ++counter)
    path = base + QStringLiteral("%1_%2%3").arg(title).arg(counter).arg(extension);
  return path;
}

HDRBatchProcessThread::HDRBatchProcessThread(SBatchJob job, QObject *parent)
    : QThread(parent), m_Job(std::move(job)) {}

// Waits because run() works on this object's members. It requests no stop itself, so without the
// job's stop flag set it blocks until the last entry is done.
HDRBatchProcessThread::~HDRBatchProcessThread() { wait(); }

// A job without a stop flag cannot be stopped early.
bool HDRBatchProcessThread::stopRequested() const { return m_Job.stop != nullptr && m_Job.stop->load(); }

void HDRBatchProcessThread::run() {
  // Every setting the run reads comes from the job: the load, the merge,
  // the luminance weights and the finishing stages read these copies.
  const LoadingOptionsScope loading(m_Job.loadingOptions);
  const MergeSettingsScope merge(m_Job.mergeSettings);
  const PP_FinishingPanelScope finishing(m_Job.finishing.get());
  // Remembered before the first load so that it can be set again after each series.
  CExposureSeries *const shownSeries = PP_CurrentSeries();

  const int n = static_cast<int>(m_Job.entries.size());
  int active = 0;
  for (const SBatchJobEntry &entry : m_Job.entries)
    if (entry.active) ++active;
  int finished = 0;
  double spentMs = 0.0;
  MP_UI_SetAnimCount(0.0f);
  m_Report = SBatchRunReport();
  m_Report.targetFolder = m_Job.targetFolder;
  if (!m_Job.mergeStandIn.isEmpty()) m_Report.fallbacks << m_Job.mergeStandIn;

  // Counts down so that the indices still to come stay valid when the receiver of
  // removeBatchExposure drops the row it is told about.
  for (int i = n - 1; i >= 0; --i) {
    // The flag is read here, between entries, so a series already begun runs to its end. With 5
    // active entries and 2 finished, 3 are reported as not reached, and their rows get no removal
    // signal.
    if (stopRequested()) {
      m_Report.notReached = active - finished;
      break;
    }
    const SBatchJobEntry &entry = m_Job.entries.at(i);
    if (entry.active) {
      m_sSeriesFailure.clear();
      // Success is judged by whether the written list grew, not by the return values of fuseSeries
      // and processSeries. Code that saves a result must therefore go through noteWritten, or the
      // series is reported as failed.
      const qsizetype writtenBefore = m_Report.written.size();
      OptionsApplyLuminanceWeights();
      MP_StepRandomSeed();
      MP_UI_SetAnimCount(MP_UI_GetAnimCount() + 1.0f);
      const double stamp = MP_GetTimeStamp();
      if (m_Job.hdr32)
        fuseSeries(entry);
      else
        processSeries(entry);
      // The series is gone; the post-processing knows the one it knew before,
      // and the window's title names the run again after the load's steps.
      PP_SetCurrentSeries(shownSeries);
      ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Stapelverarbeitung"));
      if (m_Report.written.size() == writtenBefore)
        m_Report.failedSeries << entry.title + QStringLiteral(": ") +
                                     (m_sSeriesFailure.isEmpty() ? batchRunText("kein Ergebnis") : m_sSeriesFailure);
      ++finished;
      spentMs += MP_GetElapsedMs(stamp);
      ProgressText(kBatchStep, BatchProgressText(finished, active, spentMs), 1);
    }
    // Inactive entries are signalled and move the bar too, though they count neither as finished
    // nor in the time estimate. With 4 entries the bar goes 0.25, 0.5, 0.75, 1.0.
    emit removeBatchExposure(static_cast<quint32>(i));
    ProgressValue(kBatchStep, 1.0f - static_cast<float>(static_cast<double>(i) / static_cast<double>(n)));
  }
}

// Compares the exposures that came from files with the files listed; synthetic exposures and
// entries without a path are left out on both sides. With 5 files listed and 4 loaded, the one
// whose path no exposure carries is reported with its cause.
void HDRBatchProcessThread::reportSkippedFiles(const SBatchJobEntry &entry, const CExposureSeries &series,
                                               const ProgressTextCapture &load) {
  int loaded = 0, listed = 0;
  for (const CExposure *exposure : series.Exposures)
    if (!exposure->Synthetic) ++loaded;
  for (const SLoadEntry &file : entry.files)
    if (!file.FilePath.isEmpty()) ++listed;
  // The loader may name an exposure after a converted file; only a series
  // that came out short has files to name.
  if (loaded >= listed) return;
  for (const SLoadEntry &file : entry.files) {
    if (file.FilePath.isEmpty()) continue;
    bool found = false;
    for (const CExposure *exposure : series.Exposures)
      if (!exposure->Synthetic && exposure->GetFilePath() == file.FilePath) found = true;
    if (!found) {
      // The load said why ("name: cause"): the file check, the decoder, the
      // size or the memory.
      const QString name = QFileInfo(file.FilePath).fileName();
      QString why = load.aboutFile(name);
      if (why.isEmpty()) why = name + QStringLiteral(": ") + batchRunText("nicht in die Belichtungsreihe übernommen");
      const QString text = batchRunText("Übersprungen: %1").arg(why);
      ProgressText(kBatchStep, text, 1);
      m_Report.skippedFiles << text;
    }
  }
}

// Records the name as found on disk, using the same path mapping as the test for a free name.
void HDRBatchProcessThread::noteWritten(const QString &path, bool written) {
  if (written)
    m_Report.written << QFileInfo(ResultPathOnDisk(path)).fileName();
}

// The first reason stays, since later ones may only follow from it.
void HDRBatchProcessThread::noteFailure(const QString &why) {
  if (m_sSeriesFailure.isEmpty()) m_sSeriesFailure = why;
}

// Returns a loaded series owned by the caller, or null with the failure noted when not a single
// exposure was loaded.
std::unique_ptr<CExposureSeries> HDRBatchProcessThread::loadSeries(const SBatchJobEntry &entry) {
  // The run's own series: it never becomes the program's current series
  // nor a project participant.
  auto series = std::make_unique<CExposureSeries>(CExposureSeries::eBATCH_SERIES);
  series->MergeKernel = m_Job.operatorKernel;
  const size_t cells = static_cast<size_t>(kMergeParameterRows) * kMergeParameterColumns;
  // A table that is too short is ignored rather than read past its end, and the series then keeps
  // its own parameters.
  if (m_Job.operatorParameters.size() >= cells)
    std::copy(m_Job.operatorParameters.begin(), m_Job.operatorParameters.begin() + static_cast<std::ptrdiff_t>(cells),
              &series->MergeParameters[0][0]);
  ProgressText(kBatchStep, batchSeriesText("HDR Berechnung") + QStringLiteral(": ") + entry.title, 0);
  // A copy, because the job's entry is const while the load works on the list and its bitmaps.
  VecSExp files = entry.files;
  // Must exist before LoadExposures, whose messages it collects for reportSkippedFiles.
  const ProgressTextCapture load;
  series->LoadExposures(files);
  // Bitmaps still in the list after the load belong to this function and are freed here, also when
  // the load gave no exposure.
  for (SLoadEntry &file : files)
    if (file.Bitmap != nullptr) FreeImage_Unload(file.Bitmap);
  if (series->Exposures.isEmpty()) {
    ProgressText(kBatchStep, batchSeriesText("Belichtungsreihe konnte nicht geladen werden."), 1);
    noteFailure(batchSeriesText("Belichtungsreihe konnte nicht geladen werden."));
    return nullptr;
  }
  reportSkippedFiles(entry, *series, load);
  return series;
}

// Merges one series into a float bitmap and saves it without running the operator stack. True only
// when the writer reported success.
bool HDRBatchProcessThread::fuseSeries(const SBatchJobEntry &entry) {
  // Declared before the load so that preview mode is off for loading, merging and saving alike.
  const FullSizeScope fullSize;
  const std::unique_ptr<CExposureSeries> series = loadSeries(entry);
  if (!series) return false;
  FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGBF, series->Width, series->Height);
  if (bitmap == nullptr) {
    ProgressText(kBatchStep, batchRunText("Zu wenig Arbeitsspeicher"), 2);
    noteFailure(batchRunText("Zu wenig Arbeitsspeicher"));
    return false;
  }
  // The same scene-linear radiance as the main window's 32-bit save: light
  // in proportion to the scene, brighter than the reference's white above
  // 1.0, the ghost weights of the merge applied.
  bool fused = false;
  QString refusal;
  {
    // Held for the merge only. The result lies in this function's own bitmap, so saving it need
    // not keep other engine runs waiting.
    MP_EngineRunLock lock;
    fused = SeriesRadianceIntoFloatBitmap(*series, false, bitmap, &refusal);
  }
  bool written = false;
  if (!fused && !refusal.isEmpty()) {
    ProgressText(kBatchStep, entry.title + QStringLiteral(": ") + refusal, 2);
  } else if (!fused) {
    ProgressText(kBatchStep, batchSeriesText("Belichtungsreihe konnte nicht geladen werden."), 1);
    noteFailure(batchSeriesText("Belichtungsreihe konnte nicht geladen werden."));
  } else {
    const QString path = BatchFreeResultPath(m_Job.targetFolder, BatchSafeTitle(entry.title), m_Job.extension);
    ProgressText(kBatchStep, batchRunText("Speichere") + QLatin1Char(' ') + QFileInfo(path).fileName(), 0);
    const SResultWriteHooks hooks = batchWriterHooks(&m_sSeriesFailure);
    written = m_Job.saveHdrResult ? m_Job.saveHdrResult(path, series->Width, series->Height, bitmap, hooks)
                                  : WriteHdrBitmap(path, bitmap, hooks);
    noteWritten(path, written);
  }
  // The writers leave the bitmap to the caller, so every path after the allocation ends here.
  FreeImage_Unload(bitmap);
  return written;
}

// Runs one series through a fresh copy of the preset's stack and saves the main slot's image.
bool HDRBatchProcessThread::processSeries(const SBatchJobEntry &entry) {
  const FullSizeScope fullSize;
  const std::unique_ptr<CExposureSeries> series = loadSeries(entry);
  if (!series) return false;
  ProgressText(kBatchStep, batchSeriesText("Post Processing") + QStringLiteral(": ") + entry.title, 0);
  // Each series starts from the preset as it was chosen.
  CPostProcessing stack = m_Job.operatorStack;
  // Held until the function returns, not just for the run: the result pointer refers to the
  // engine's shared main slot, which another run could overwrite while the file is being written.
  MP_EngineRunLock lock;
  BatchRunPreset(&stack, series.get(), false);
  // Operators the run passed through (model or texture missing) are named
  // for this series.
  const QString notApplied = OperatorAvailability::NotAppliedLine(stack);
  if (!notApplied.isEmpty()) {
    ProgressText(kBatchStep, entry.title + QStringLiteral(": ") + notApplied, 1);
    m_Report.fallbacks << entry.title + QStringLiteral(": ") + notApplied;
  }
  const unsigned short *result = CPostProcessing::GetResultBuffer();
  const QSize size = CPostProcessing::GetResultSize();
  if (result == nullptr || size.isEmpty()) {
    noteFailure(batchRunText("die Nachbearbeitung lieferte kein Bild"));
    return false;
  }
  const QString path = BatchFreeResultPath(m_Job.targetFolder, BatchSafeTitle(entry.title), m_Job.extension);
  ProgressText(kBatchStep, batchRunText("Speichere") + QLatin1Char(' ') + QFileInfo(path).fileName(), 0);
  SResultWriteRequest request;
  request.path = path;
  request.image = result;
  request.width = size.width();
  request.height = size.height();
  request.jpegQuality = 100;
  if (series->MasterExposure != nullptr) request.masterPath = series->MasterExposure->GetFilePath();
  // Copied because the resolution differs from series to series and the job's options serve the
  // whole run. Without a master exposure it is 0 and the request carries no master path.
  SResultWriteOptions options = m_Job.writeOptions;
  options.masterDpi = series->MasterExposure != nullptr ? series->MasterExposure->ResolutionX : 0;
  const bool written = WriteResultImage(request, options, batchWriterHooks(&m_sSeriesFailure));
  noteWritten(path, written);
  return written;
}
