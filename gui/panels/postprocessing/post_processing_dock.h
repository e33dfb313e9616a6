#pragma once
// The post-processing panel of the main window: a dock that builds the
// panel's areas in a fixed order (timing each step on standard output),
// reads the operator definitions into the catalogue, and shows the operator
// stack attached to it. It is a project participant and the one
// process-wide post-processing panel (g_pPostProcessingDock).
//
// The assistant areas (optimizer, structure, grey conversion, film types,
// grain, virtual detail, focus peaking, ...) are not built yet: their steps
// run and are logged, and the few values the rest of the program reads of
// them are kept here with their start values.

#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "engine/pipeline/kernel_catalogue.h"
#include "gui/kit/dock_dialog_base.h"
#include "gui/panels/postprocessing/post_processing_panel.h"
#include "model/project_registry.h"

class CPostProcessing;
class HDROperatorDockWidget;
class QGroupBox;

// One run of a variants browser: an 8-bit RGB image per computed variant
// (null where the buffer could not be had), its caption, and the variant of
// the choice before the run (-1 when none of them).
struct SVariantBrowserRun {
  QList<const unsigned char *> images;
  QList<QSize> sizes;
  QStringList captions;
  int reference = -1;
};

// The operator side of the panel inside the dock; it reaches the main window
// for what the stack editing needs of it.
class HDRPostProcessingDockPanel : public HDRPostProcessingPanel {
  Q_OBJECT
 public:
  explicit HDRPostProcessingDockPanel(QWidget *parent) : HDRPostProcessingPanel(parent, SDeferAreas()) {}
  using HDRPostProcessingPanel::InitializeEditingMode;
  using HDRPostProcessingPanel::InitializeFilterStack;
  using HDRPostProcessingPanel::InitializeRadarLabel;
  using HDRPostProcessingPanel::InitializeTonemappingPostprocessList;
  using HDRPostProcessingPanel::mainLayout;
  using HDRPostProcessingPanel::RecalcExpertInfoArea;
  using HDRPostProcessingPanel::SetupDockWidgetByMode;
  using HDRPostProcessingPanel::ApplyToolbarState;

 protected:
  bool previewModeOn() const override;
  void togglePreviewMode() override;
  void showRealtimeCaption(const QString &text) override;
  void repaintPreview() override;
};

class HDRPostProcessingDockWidget : public HDRDockWidget, public IProject, public IKnownKernelCatalogue {
  Q_OBJECT
 public:
  HDRPostProcessingDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags);
  ~HDRPostProcessingDockWidget() override;

  void infoText(QString &text) override;
  // The panel's project keys are written and read by its project state.
  void SaveProject(QSettings &, const QString &) override {}
  void LoadProject(QSettings &, const QString &) override {}
  bool containsKernel(const QString &kernel) const override;

  HDRPostProcessingDockPanel *panel() const { return m_pPanel; }

  // Shows the stack in the panel: title, finishing values, applied list,
  // pickers bound. Called with every stack that becomes the shown one.
  void setPostProcessing(CPostProcessing *stack);
  CPostProcessing *currentPostProcessing() const { return m_pCurrentPostProcessing; }

  void setDataFolderPath(const QString &path) { m_sDataFolder = path; }
  const QString &dataFolderPath() const { return m_sDataFolder; }

  // ---- Areas of the panel that are not built yet ----
  void restoreSectionStates() {}
  void storeSectionStates() {}
  void refreshButtonStyles() {}
  void resetAlgorithmChoice();
  void resetGrainEngine();
  void updateGrainControls();
  void resetVirtualDetail();
  void resetRadarAndPoi();
  void resetSelectivePainterArea();
  void resetFocusPeaking();
  // Radar position (relative 0..1; -1, -1 keeps the stored one).
  void updateRadar(float x, float y) { m_pPanel->updateRadar(x, y); }
  // The key text goes into the radar's tool tip.
  void setRadarShortcutText(const QString &text);
  QString radarShortcutText;
  void resetOptimizer() { ++resetOptimizerCalls; }
  int resetOptimizerCalls = 0;
  void selectivePainterOpen(bool, bool) {}
  bool pointOfInterestChecked = false;
  bool removePointOfInterestOnSave = false;
  void switchPointOfInterestOff(bool);
  void switchPointOfInterestOn(bool);
  void SaveOptimizerTrends() {}
  bool isOptimizerDenoiseChecked() const { return false; }
  bool isOptimizerAdjustChecked() const { return false; }
  bool isVirtualDetailActive() const { return false; }
  int radarLockCalls = 0;

  // Start values of the assistant areas.
  float m_geometryClipboard[256] = {};
  float m_fStructureRecover[11][4] = {};
  float m_fOptimizerCentre[5] = {};
  float m_fGreyScaleColor = 0.0f;
  float m_fGreyScaleSaturation = 0.0f;
  int m_iFilmType = 0;

  // Fusion-profile group.
  QGroupBox *m_pFusionProfileGroup = nullptr;
  GUI::CPushButton *m_pFusionProfileBrowserButton = nullptr;
  GUI::CComboBox *m_pFusionProfileComboBox = nullptr;
  // HDR algorithm choice: the merge panel's metrics and merge operators.
  QGroupBox *m_pHDRAlgorithmGroup = nullptr;
  GUI::CComboBox *m_pHDRFusionMetricComboBox = nullptr;
  GUI::CComboBox *m_pHDRAlgorithmComboBox = nullptr;
  GUI::CPushButton *m_pHDRFusionMetricBrowserButton = nullptr;
  GUI::CPushButton *m_pHDRAlgorithmBrowserButton = nullptr;

  // Refills the profile combo from the merge panel's profiles; the group
  // shows only with profiles.
  void updateFusionProfileList();
  // Refills the metric and merge-operator combos from the merge panel.
  void updateHDRAlgorithmLists();
  // The file of a profile entry inside the profiles folder; empty when the
  // name is not a plain file name.
  static QString fusionProfilePath(const QString &folder, const QString &name);
  // The merge panel's fusion mode in the HDR algorithm group
  // (fusion_mode_mirror.cpp); the merge panel sets them with their signals
  // blocked, and hides the scenario and metric rows in discrete fusion.
  GUI::CPushButton *m_pHDRMode1Button = nullptr;
  GUI::CPushButton *m_pHDRMode2Button = nullptr;
  GUI::CPushButton *m_pHDRModeLightProtectButton = nullptr;
  QLabel *m_pHDRScenarioLabel = nullptr;

  // Host application and hand-over mode of plug-in work, for the panel's
  // send-back controls.
  void setImportApplication(const QString &application, const QString &mode);
  QString importApplication, importMode;

 public slots:
  void OnRadarLock();
  void fusionProfileComboBoxIndexChanged(int index);
  void hdrFusionMetricComboBoxIndexChanged(int index);
  void fusionProfileBrowserButtonClicked();
  void HDRFusionMetricBrowserButtonClicked();
  void HDRAlgorithmBrowserButtonClicked();

 signals:
  void updateCurrentPostProcessing();

 protected:
  // What the browsers and the merge choices need of the main window.
  virtual HDROperatorDockWidget *mergePanel() const;
  virtual bool previewModeOn() const;
  virtual void togglePreviewMode();
  virtual void saveViewState();
  virtual void restoreViewState();
  virtual void stopPresetPreviews();
  virtual void restartPresetPreviews();
  // The image shown now, RGB48; null when none.
  virtual const unsigned short *currentImage(int &width, int &height);
  virtual void recalculateMerge();
  // Stores the merge state of the series and prepares it, when one exists.
  virtual void prepareSeries();
  // Loads a fusion profile file into the merge panel.
  virtual void loadFusionProfile(const QString &path);
  // Shows the variants; the chosen entry, -1 without a choice, -2 when a
  // project reset closed the browser.
  virtual int runVariantBrowser(const SVariantBrowserRun &run);
  // "profiles/" of the per-user data folder, as the merge panel keeps them.
  virtual QString fusionProfileFolder() const;

 private:
  enum EVariantKind { eVARIANT_PROFILE, eVARIANT_METRIC, eVARIANT_OPERATOR };
  void runVariants(EVariantKind kind);
  void recomputeLive();
  void InitializeFusionProfileArea();
  void InitializeHDRAlgorithmArea();
  void InitializeFusionModeMirror();

  HDRPostProcessingDockPanel *m_pPanel = nullptr;
  CPostProcessing *m_pCurrentPostProcessing = nullptr;
  QString m_sDataFolder;
};

// The post-processing panel while it exists; null before and after.
extern HDRPostProcessingDockWidget *g_pPostProcessingDock;
