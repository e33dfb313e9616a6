#pragma once
// The batch window: finds the exposure series of a folder, shows them as
// editable rows with thumbnails and previews, and merges, finishes and saves
// every active series on a thread of its own. The same window serves the
// 32-bit HDR batch (merged results without post-processing) and the
// exposure-series browser, from which chosen images or one series go back to
// the main window.
//
// The window is built once by the main window and shown modally by three of
// its actions after setting the two modes. Its code lies in several files:
//   batch_window.cpp          construction, modes, folders, save formats,
//                             leave actions, lifetime
//   batch_window_list.cpp     the series list and its previews
//   batch_window_open.cpp     show actions, defaults, hand-over
//   batch_window_scan.cpp     folder scan and grouping into series
//   batch_window_run.cpp      run start and end
// The series widget, the load, previews and process threads and the run's
// job record have their own files in this folder.
//
// Every slot and operation runs on the GUI thread; the threads reach the
// window only through queued signals, except for the run's reading of the
// stop flag. The recursive mutex is taken only on the GUI thread (its
// holders nest: a load wave starts inside the end of a load, a run set-up
// inside the start or the end of the previews).

#include <QtCore/QPointer>
#include <QtCore/QRecursiveMutex>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVarLengthArray>
#include <QtCore/QVector>

#include <atomic>
#include <vector>

#include "kit/dock_dialog_base.h"
#include "model/exposure_series.h"

class BatchHost;
struct FIBITMAP;
class CExposure;
class HDRBatchExposureWidget;
class HDRBatchLoadThread;
class HDRBatchPreviewsThread;
class HDRBatchProcessThread;
class HDRExposureLabel;
class HDRProgressThread;
class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QShowEvent;
class QThread;
class QTimer;
class QVBoxLayout;
namespace GUI {
class CComboBox;
class CLineEdit;
class CPushButton;
}  // namespace GUI

class HDRBatchWindow : public HDRInfoDialog {
  Q_OBJECT

 public:
  // The host stands for the main window's HDR operator dock (the HDR preset
  // entries and the preset choice kept in step), its presets dock (the
  // post-processing presets), its post-processing dock and its options; it
  // may be null.
  HDRBatchWindow(QWidget *parent, BatchHost *host);
  // Stops and waits for the load, previews and process threads before any
  // member goes.
  ~HDRBatchWindow() override;

  // ---- modes, folders and leave actions ----
  // 1: the exposure-series browser, 0: the batch.
  void setBrowserMode(int mode);
  // 1: the 32-bit HDR batch, 0 otherwise.
  void setHDR32Mode(int mode);
  // Fixed height of the series area, from the main window's height and the
  // screen width.
  void adjustSeriesAreaHeight();
  // Shows the target-format controls, and the processing group outside the
  // browser.
  void updateModeControls();
  // A folder dropped on the main window: the next showing scans it.
  void setDroppedFolder(const QString &path);
  // Restores the engine state the show actions changed, once per showing.
  void DoLeaveBatchWindowActions();

  // ---- save formats ----
  // Fills the target-format list for the current mode and selects the
  // stored entry.
  void fillFormatList();
  // The stored list index of the current mode; the mode's default (1, ".jpg";
  // 0, ".hdr" in the 32-bit HDR batch) when none is stored or the stored one
  // lies outside the mode's list.
  int readSaveFormatIndex() const;
  void writeSaveFormatIndex(int index);
  // "~/Lumivane 10/batchsaveformat.ini".
  static QString saveFormatFilePath();

  // ---- series list and previews ----
  // Connects a series widget's context requests to the window; null is
  // ignored.
  void connectSeriesWidget(HDRBatchExposureWidget *widget);
  // A new series widget for a new series, holding the exposure.
  HDRBatchExposureWidget *addSeriesWidget(CExposure *exposure);
  void clearSeriesList();
  // Recomputes the previews of series A and B (both -1: every series).
  void startPreviews(int seriesA, int seriesB, bool recomputeHdr);
  // Ends the previews pass; requests it made and not yet handled are dropped.
  void stopPreviews();
  // The list index of a widget; -1 when it is not in the list.
  int seriesIndexOf(const HDRBatchExposureWidget *widget) const;
  // Computes the preview of one list entry and moves the bar on.
  void computePreview(quint32 index);
  // Forgets the requests and the end of a pass that is over.
  void dropPendingPreviews();

  // ---- folder scan ----
  void scanSourceFolder();
  // The second half of a scan, once the folder is listed: the filters and
  // the load threads.
  void loadListedFiles(const QStringList &paths);
  // Ends a listing on its thread at once; its result is dropped.
  void stopListing();
  // The listing thread has ended: its files are loaded.
  void listingFinished();
  void stopLoadThreads();
  // Starts the next wave of loads; false when none was started (every file
  // handled, or a load thread could not be started).
  bool startLoadWave();
  // Every started load is placed: the list is complete, or, when a load
  // thread could not be started, it holds what was placed, a run asked for
  // meanwhile is dropped and the status line says why.
  void loadsEnded();
  // The tool tip of the status line: every skipped file's line, names shown
  // as plain text.
  QString skippedFilesToolTip() const;
  // " - Übersprungene Dateien: n" after the status, empty without any.
  QString skippedFilesCount() const;
  // The rescan after a change of the sub-folder, file-type or size choice.
  void rescanSourceFolder();
  // Folder scan and grouping: one decoded image tested against the size
  // filter and put into a series (or a new one); the caller keeps and frees
  // the bitmap. `refusal` says why a file gave no bitmap.
  void placeLoadedImage(const QString &path, FIBITMAP *bitmap, float exposureValue,
                        const QString &refusal = QString());

  // ---- run start and end ----
  // Sets up and starts a run; called with m_Mutex held.
  void beginBatchRun();
  // Nothing is left to run on what was asked for (the list went, or ended
  // empty): a start waiting for the loads and previews is dropped and the
  // button is ready for the photographer's next one.
  void dropStartRequest();
  // What stands in for the chosen HDR preset's operator when it cannot
  // merge here (the operator panel fell back to another preset); empty
  // otherwise.
  QString mergeStandInText() const;
  // Says that the results cannot be written into `path`; the run does not start.
  void refuseTargetFolder(const QString &path);
  // Requests a stop of a running batch run, waits for it and deletes the
  // process and progress threads; nothing without a run.
  void stopProcessThread();

  // ---- opening, reset and hand-over ----
  void DoShowBatchWindowActions();
  // Selects the HDR preset the operator dock shows; when the dock's
  // settings are none of the batch's presets (its custom setting), an
  // entry for them comes first, named with the dock's choice and operator,
  // and choosing it later puts those settings back.
  void showDockHdrSettings();
  // The entry of the dock's own settings is the current one.
  bool dockSettingsChosen() const;

  // ---- process-wide values shared with the series widgets ----
  // The hover preview (300 x 300, top-level), created by the constructor.
  static QLabel *hoverPopup;
  // The thumbnail the hover preview shows.
  static HDRExposureLabel *hoverLabel;
  static bool contextMenuOpen;
  // The series widget and thumbnail of a pending cut.
  static HDRBatchExposureWidget *cutSource;
  static HDRExposureLabel *cutLabel;
  // Item data of the current match mode (0 automatic).
  static int matchMode;
  // Item data of the chosen post-processing preset.
  static int chosenPresetIndex;

  // ---- members, in declaration order; the main window reads the two
  // hand-over members after the dialog returns, the tests read the rest ----
  QStringList m_SelectedFiles;
  QGroupBox *m_pFilterGroupBox = nullptr;
  QGroupBox *m_pProcessingGroupBox = nullptr;
  QGroupBox *m_pOutputGroupBox = nullptr;
  BatchHost *m_pHost = nullptr;
  QCheckBox *m_pRecursiveCheckBox = nullptr;
  GUI::CLineEdit *m_pSourcePathLineEdit = nullptr;
  QPushButton *m_pSourcePathButton = nullptr;
  QPushButton *m_pPrepareButton = nullptr;
  QString m_strInfoTextBackup;
  GUI::CComboBox *m_pMatchModeComboBox = nullptr;
  QLabel *m_pFormatLabel = nullptr;
  GUI::CComboBox *m_pFormatComboBox = nullptr;
  GUI::CComboBox *m_pExtensionComboBox = nullptr;
  GUI::CLineEdit *m_pTextFilterLineEdit = nullptr;
  GUI::CComboBox *m_pSizeFilterComboBox = nullptr;
  GUI::CLineEdit *m_pTargetPathLineEdit = nullptr;
  QPushButton *m_pTargetPathButton = nullptr;
  GUI::CComboBox *m_pHDRPresetComboBox = nullptr;
  // The HDR preset box's first entry stands for the operator dock's own
  // settings, kept here as they were at the reset.
  bool m_bDockSettingsEntry = false;
  QString m_strDockSettingsKernel;
  std::vector<float> m_DockSettingsParameters;
  QLabel *m_pPPPresetLabel = nullptr;
  GUI::CComboBox *m_pPPPresetComboBox = nullptr;
  QCheckBox *m_pPanoramaCheckBox = nullptr;
  QCheckBox *m_pOptimizerCheckBox = nullptr;
  int m_iSavedPanoramaMode = 0;
  int m_iSavedLogOutput = 0;
  int m_iSavedStructureType = 0;
  int m_iSavedTonemappingMultipleMode = 0;
  QString m_strSeriesTitle;
  QPushButton *m_pAllActiveButton = nullptr;
  QPushButton *m_pAllInactiveButton = nullptr;
  QPushButton *m_pOnePicSeriesButton = nullptr;
  QPushButton *m_pLoadSelectedButton = nullptr;
  QGroupBox *m_pSeriesGroupBox = nullptr;
  QScrollArea *m_pSeriesScrollArea = nullptr;
  QWidget *m_pSeriesContainer = nullptr;
  QVBoxLayout *m_pSeriesLayout = nullptr;
  // In creation order; a removed series keeps its (hidden, unchecked)
  // widget, so no entry is ever null; emptied when the list is cleared.
  QVarLengthArray<HDRBatchExposureWidget *, 256> m_SeriesWidgets;
  QLabel *m_pStatusLabel = nullptr;
  QProgressBar *m_pProgressBar = nullptr;
  HDRProgressThread *m_pProgressThread = nullptr;
  // The run's stop flag, read by the process thread before each series.
  std::atomic<bool> m_bCancelRequested{false};
  GUI::CPushButton *m_pDefaultButton = nullptr;
  QPushButton *m_pCancelButton = nullptr;
  QPushButton *m_pStartButton = nullptr;
  QPushButton *m_pBrowserCloseButton = nullptr;
  bool m_bStartRequested = false;
  QString m_strPendingSourcePath;
  bool m_bLoading = false;
  QString m_strSourcePath;
  QVector<HDRBatchLoadThread *> m_LoadThreads;
  // A listing with sub-folders runs on a thread of its own: the thread, its
  // stop flag, the entries it has looked at (shown while it runs), and its
  // result, read once the thread has ended.
  QThread *m_pListThread = nullptr;
  std::atomic<bool> m_bListStop{false};
  std::atomic<int> m_iListSeen{0};
  QStringList m_ListedPaths;
  QTimer *m_pListTimer = nullptr;
  // One line per file the scan could not use (name and why), posted again
  // in the run's log when a run starts; emptied with every new scan.
  QStringList m_SkippedFiles;
  // The summary of the last run while it is shown.
  QPointer<QWidget> m_pRunSummary;
  int m_iLoadThreadsFinished = 0;
  int m_iLoadThreadsRunning = 0;
  // A load thread of the scan could not be started: no further wave
  // starts, the loads running are placed.
  bool m_bLoadsRefused = false;
  // Why the list holds only part of the folder (empty when it holds all
  // of it); the status line says so until the next scan.
  QString m_strListShort;
  HDRBatchPreviewsThread *m_pPreviewsThread = nullptr;
  bool m_bPreviewsFinished = false;
  int m_iPreviewSeriesA = -1;
  int m_iPreviewSeriesB = -1;
  HDRBatchProcessThread *m_pProcessThread = nullptr;
  QRecursiveMutex m_Mutex;
  QString m_strTextFilter;
  VecSExp m_OpenAsProject;
  bool m_bPreviewRecalcHDR = true;
  int m_bBrowserMode = 0;
  // What the status line asks for while no folder is valid: the browser has
  // no target folder.
  QString folderPrompt() const;
  int m_bHDR32Mode = 0;
  // The previews pass a request belongs to; requests of an ended pass are
  // dropped.
  quint32 m_uPreviewGeneration = 0;
  // A merge on the GUI thread delivers pending events while it runs (so
  // that Esc can stop it): the requests of the pass, and its end, that
  // arrive while a preview is computed wait here and follow it in order.
  bool m_bComputingPreview = false;
  QList<quint32> m_PendingPreviews;
  bool m_bPreviewPassEnded = false;

 public slots:
  void selectSource();
  void selectTarget();
  void pathChanged(const QString &text);
  // The end of editing of the source field (Enter or leaving it): a typed
  // folder is scanned now.
  void sourceEditingFinished();
  void prepare();
  void formatComboBoxIndexChanged(int index);
  void recursiveClicked();
  void filterTextChanged();
  void extensionSelected(int index);
  void sizeSelected(int index);
  void matchModeSelected(int index);
  void operatorSelected(int index);
  void presetSelected(int index);
  void calculatePreview(quint32 index);
  void allActiveClicked();
  void allInactiveClicked();
  void onepicSeriesClicked();
  void loadSelectedClicked();
  void defaultClicked();
  void cancelClicked();
  void startClicked();
  void disableBatchExposure(quint32 index);
  void batchProcessFinished();
  void loadThreadFinished();
  void previewsThreadFinished();
  void progressCancelRequested();
  void rawDevelopmentClosed();
  void panoramaModeClicked();
  void optimizerModeClicked();
  void contextMenuOpenSeriesAsProject();
  void contextMenuRemoveSeries();
  void contextCreateNewSeries(HDRExposureLabel *label);
  void contextMenuCutExposure(HDRExposureLabel *label);
  void contextMenuPasteExposure();
  void contextMenuRemoveExposure(HDRExposureLabel *label);
  void done(int result) override;
  void reject() override;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;
};
