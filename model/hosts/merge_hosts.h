#pragma once
// What the HDR merge of a series reads of the widget layer, and what it asks
// of the main window afterwards.
//
// Settings: the merge reads the HDR merge panel, the exposure panel's weight
// preset, the loading options dialog's deghost blend and the size of the
// image view. Those are widgets, so the values are copied on the GUI thread
// into one SMergeSettings record; a merge running elsewhere (the batch
// thread) pins such a copy with MergeSettingsScope before it starts.
//
// Main window: after every result the merge enables the save-project action,
// counts the result, refreshes the window title and, at the end, the compare
// dock. The main window installs its hooks when it is constructed and removes
// them (null) when it goes; without them nothing happens. Hooks may be called
// on the thread that runs the merge (the batch thread too): an implementation
// that touches widgets hands the work to the GUI thread.

#include <QtCore/QString>

#include "model/hosts/panel_hosts.h"

struct SMergeSettings {
  // HDR merge panel.
  int FusionMode = 0;          // m_pFusionModeComboBox: 0 discrete, 1 integral
  int FusionMetric = 0;        // m_pFusionMetricComboBox: 0..6
  bool LightProtect = false;   // m_pLightProtectButton
  bool FusionSum1 = false;     // m_pFusionSum1Button
  bool FusionSum2 = false;     // m_pFusionSum2Button
  bool FusionSum3 = false;     // m_pFusionSum3Button
  bool DepthMapInvert = false; // m_pDepthMapInvertButton
  float Compression = 0.5f;    // m_pCompressionSlider, relative 0..1
  bool WeighedBW = false;      // m_pWeighedBWCheckBox
  bool FusionSharp = false;    // m_pFusionSharpButton

  // Exposure panel: whether the main window has one, and its preset index.
  bool HasExposurePanel = false;
  int WeightPreset = 0;
  // Its master mode (ExposurePanelMasterMode, 2 without a panel).
  int MasterMode = 2;

  // Loading options dialog: m_pDeGhostBlendSlider, relative 0..1.
  float DeGhostBlend = 0.5f;

  // Size of the image view's scroll area (0 when there is no view).
  int ViewWidth = 0;
  int ViewHeight = 0;

  // Whether the main window's post-processing dock is visible.
  bool PostProcessingDockVisible = false;

  // The options window's luminance settings, for a merge off the GUI thread.
  SLuminanceOptions Luminance;

  // Sum variants of one merge pass: 1, or 2 / 3 / 4 by the sum buttons (a
  // later button wins).
  int SumCount() const { return FusionSum3 ? 4 : FusionSum2 ? 3 : FusionSum1 ? 2 : 1; }
};

// Source of the merge panel's part of the record (the panel installs it).
class MergePanelReader {
 public:
  virtual ~MergePanelReader() = default;
  // Fills the fields of the merge panel; the other fields are left alone.
  virtual void readMergePanel(SMergeSettings &settings) const = 0;
};
void SetMergePanelReader(MergePanelReader *panel);

// What the merge asks of the main window.
class MergeMainWindowHost {
 public:
  virtual ~MergeMainWindowHost() = default;
  // Enables the save-project action.
  virtual void enableSaveProjectAction() {}
  // Adds one to the main window's count of results since the last undo
  // point and returns the new count; 0 when nothing was counted here (a
  // save's recompute at the other size) or the count is taken on another
  // thread, which then clears the highlights itself.
  virtual int countResult() { return 0; }
  // HDRTimelineDockWidget::clearHighlights.
  virtual void clearTimelineHighlights() {}
  // HDRMainWindow::refreshWindowTitle.
  virtual void refreshWindowTitle() {}
  // HDRMainWindow::fitPreviewAfterFirstResult.
  virtual void fitPreviewAfterFirstResult() {}
  // HDRMainWindow::refreshCompareDock.
  virtual void refreshCompareDock() {}
  // The critical message of a merge that found no memory for its result.
  virtual void showCriticalMessage(const QString &title, const QString &text) {
    (void)title;
    (void)text;
  }
  // HDRMainWindow::pluginApplicationName: the host editor that started the
  // program ("Lightroom", ...), empty when none.
  virtual QString pluginApplicationName() const { return QString(); }
  // Size of the image view and whether the post-processing dock is visible;
  // read on the GUI thread for the settings record.
  virtual void viewSize(int *width, int *height) const {
    *width = 0;
    *height = 0;
  }
  virtual bool postProcessingDockVisible() const { return false; }
  // While a merge runs on the GUI thread, Esc cancels it: the main window
  // watches for the key between watchForCancel(true) and (false), and
  // pollCancel lets keys pressed meanwhile arrive (other input is dropped
  // until the merge ends). An Esc raises the engine cancel flag, which the
  // merge takes at its next check; one that comes after the last check is
  // dropped when the watch ends. Nothing happens on another thread.
  virtual void watchForCancel(bool on) { (void)on; }
  virtual void pollCancel() {}
};
void SetMergeMainWindowHost(MergeMainWindowHost *window);
// Null while there is no main window.
MergeMainWindowHost *MergeMainWindow();

// Reads the record from the panels, the dialog and the main window. Call it
// on the GUI thread.
SMergeSettings TakeMergeSettingsSnapshot();
// The record pinned on this thread by the innermost MergeSettingsScope, else
// a snapshot taken now.
SMergeSettings CurrentMergeSettings();
// True while a MergeSettingsScope is alive on this thread (the merge then
// reads no window; the main-window hooks are still called).
bool MergeSettingsPinned();

// Pins one record on the calling thread for its lifetime. Scopes nest.
class MergeSettingsScope {
 public:
  explicit MergeSettingsScope(const SMergeSettings &settings);
  ~MergeSettingsScope();
  MergeSettingsScope(const MergeSettingsScope &) = delete;
  MergeSettingsScope &operator=(const MergeSettingsScope &) = delete;

 private:
  SMergeSettings m_Settings;
  const SMergeSettings *m_pPrevious;
};
