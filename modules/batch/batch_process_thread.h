#pragma once
// The thread of a batch run: for every active series of the batch window's
// list, from the last entry to the first, it loads the series' files at full
// size into a fresh exposure series, merges them, and then either runs the
// chosen post-processing preset and writes the result through the result
// writer (normal batch), or rebuilds the scene-linear radiance of the
// exposures as a 32-bit float image and writes that (32-bit HDR batch). Results never replace existing files.
//
// The thread works only on its job record, which the window fills on the GUI
// thread before the start: the operator stack, the merge and loading
// settings, the finishing panel's switches and the writer's options are
// copies, so the thread touches no widget. It reports through the progress
// functions (step 11) and the queued signal removeBatchExposure.

#include <QtCore/QString>
#include <QtCore/QThread>
#include <QtCore/QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "engine/pipeline/post_processing.h"
#include "model/exposure_series.h"
#include "model/hosts/merge_hosts.h"
#include "model/loading_options.h"
#include "model/result_writer.h"
#include "modules/batch/batch_run_report.h"

class BatchHost;
class IFinishingPanel;
class ProgressTextCapture;

// One entry of the batch window's series list.
struct SBatchJobEntry {
  bool active = false;
  // Names the output file.
  QString title;
  // The series' files ({path, null, -1} each).
  VecSExp files;
};

// Everything a run needs, taken on the GUI thread when it starts.
struct SBatchJob {
  QVector<SBatchJobEntry> entries;  // in list order
  QString targetFolder;
  QString extension;  // with its dot: ".jpg", ".tif32", ...
  bool hdr32 = false;
  int presetIndex = 0;
  // The merge operator of the batch.
  QString operatorKernel;
  std::vector<float> operatorParameters = std::vector<float>(kMergeParameterRows * kMergeParameterColumns, 0.0f);
  // The post-processing preset's operator stack (normal batch).
  CPostProcessing operatorStack;
  // The options window's luminance weights (pushed before each series), the
  // merge panel's and the loading dialog's settings.
  SMergeSettings mergeSettings;
  LoadingOptions loadingOptions;
  // The finishing panel's switches, read by the preset run; null: none.
  std::shared_ptr<IFinishingPanel> finishing;
  // The writer's file-format options.
  SResultWriteOptions writeOptions;
  // What stands in for the merge operator of the HDR preset chosen (its
  // model file missing); empty when the preset merges itself.
  QString mergeStandIn;
  // The window's stop flag; null: the run is never stopped.
  std::atomic<bool> *stop = nullptr;
  // The writer of a 32-bit result (path, full width and height, FIT_RGBF
  // bitmap the run keeps, reports); true when written. The host's, taken
  // along by TakeBatchJobSettings; empty: the result writer itself.
  std::function<bool(const QString &, int, int, FIBITMAP *, const SResultWriteHooks &)> saveHdrResult;
};

// Fills the settings part of a job (everything but entries, folder,
// extension, mode and stop flag) from the batch window's host (may be null:
// the series' default operator, an empty stack, the writer's defaults), the
// options and the panels. Call it on the GUI thread.
void TakeBatchJobSettings(SBatchJob &job, const BatchHost *host, int presetIndex);

// The progress text after k of A series, T milliseconds spent on the k
// finished ones: "3/10 abgeschlossen - geschätze Restzeit: 2 Minuten 5 Sekunden"
// (translated in the context "HDRBatchProcessThread").
QString BatchProgressText(int finished, int active, double spentMs);

// The title reduced to a safe file name stem: its last path component, with
// no separators, no ".." and no control characters; "HDR" when nothing is
// left.
QString BatchSafeTitle(const QString &title);
// The first path under which a result of `title` + `extension` can be
// written in `folder` without replacing a file: "<title><ext>", then
// "<title>_0<ext>", "<title>_1<ext>", ... tested under the name the writer
// stores (".tif32" is stored as ".tif").
QString BatchFreeResultPath(const QString &folder, const QString &title, const QString &extension);

class HDRBatchProcessThread : public QThread {
  Q_OBJECT
 public:
  explicit HDRBatchProcessThread(SBatchJob job, QObject *parent = nullptr);
  ~HDRBatchProcessThread() override;

  const SBatchJob &job() const { return m_Job; }
  // What the run did (files written, series that failed and why, files
  // left out, operators passed over); complete once the thread has
  // finished, read only then.
  const SBatchRunReport &report() const { return m_Report; }

 signals:
  // The run has passed list entry `index` (active or not).
  void removeBatchExposure(quint32 index);

 protected:
  void run() override;

 private:
  // The 32-bit step: writes the series' scene-linear radiance; false when nothing was
  // written.
  bool fuseSeries(const SBatchJobEntry &entry);
  // The normal step: merges and finishes the series and writes the result.
  bool processSeries(const SBatchJobEntry &entry);
  // A fresh series of the entry's files at full size with the job's
  // operator; null (the text posted) when nothing could be loaded.
  std::unique_ptr<CExposureSeries> loadSeries(const SBatchJobEntry &entry);
  // Names the files of the entry that the series did not take, each with
  // what the load said about it (type 1 texts and the report's lines).
  void reportSkippedFiles(const SBatchJobEntry &entry, const CExposureSeries &series,
                          const ProgressTextCapture &load);
  bool stopRequested() const;
  // The report's lines of the series in hand: the file written, else why
  // none was.
  void noteWritten(const QString &path, bool written);
  void noteFailure(const QString &why);

  SBatchJob m_Job;
  SBatchRunReport m_Report;
  // Why the series in hand gave no file (the first reason told).
  QString m_sSeriesFailure;
};
