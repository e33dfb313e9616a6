#pragma once
// The HDR merge panel: fusion profiles, the HDR method (discrete or integral
// fusion, scene metric, light protection), fusion sums, the merge operator
// list with one page of parameter sliders per operator, smoothing shortcuts,
// the hidden HDR presets, the weighted black and white point, deghosting,
// the depth map and the HDR dynamic range.
//
// The panel never merges. After a change it emits operatorUpdated() (the
// main window recomputes when the series' merge state changed) or
// operatorUpdatedForced() (recompute in any case). Before each merge the main
// window takes getCurrentKernelName() and getParameters() into the series;
// the merge reads the fusion, dynamic-range, depth-map and black and white
// point controls through the merge-panel source the panel installs.
//
// Files: hdr_operator_dock.cpp (construction, upper sections),
// hdr_operator_dock_sections.cpp (deghost, depth map, dynamic range),
// hdr_operator_dock_operators.cpp (operator list, parameters, presets,
// smoothing), hdr_operator_dock_fusion.cpp (fusion modes and sums),
// hdr_operator_dock_deghost.cpp (deghosting and its optimisation),
// hdr_operator_dock_range.cpp (dynamic range, black and white point, depth
// map, plug-in buttons, colour scheme), hdr_operator_dock_state.cpp (stored
// state), hdr_operator_dock_profiles.cpp (fusion profiles).

#include <QtCore/QList>
#include <QtCore/QString>

#include <array>
#include <memory>
#include <vector>

#include "kit/dock_dialog_base.h"
#include "model/project_registry.h"

class QCheckBox;
class QDomDocument;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class HDRSlider;
class MergePanelReader;
class _QLabel;
class _QListWidgetWithContextMenu;
class gradientQLabel;
struct SOperatorDefinition;

namespace GUI {
class CComboBox;
class CPushButton;
}  // namespace GUI

class HDROperatorDockWidget : public HDRDockWidget, public IProject {
  Q_OBJECT

 public:
  // definitionsPath: the operator definitions to read; the embedded ones
  // when empty.
  HDROperatorDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags,
                        const QString &definitionsPath = QString());
  ~HDROperatorDockWidget() override;

  void infoText(QString &text) override;
  void SaveProject(QSettings &settings, const QString &folder) override;
  void LoadProject(QSettings &settings, const QString &folder) override;

  // ---- operator, parameters and presets ----
  // Number of list entries, current row, text of an entry (0, 0 and empty
  // without a list).
  int getOperatorCount() const;
  int getCurrentOperatorIndex() const;
  QString getOperatorName(int row) const;
  // Kernel of the current entry; empty without one.
  QString getCurrentKernelName() const;
  // Fills the 11 x 256 table: row k, element 0 = fraction of slot k of the
  // current operator, everything else 0 (all 0 without a current entry).
  void getParameters(float *table) const;
  // Makes row current without emitting anything; the preset stays.
  void selectOperator(int row);
  // Shows the operator of a result again (after a cancelled merge): the row
  // of the kernel becomes current, its sliders take the fractions of the
  // table (laid out as getParameters fills it) and the preset box shows a
  // preset that matches them, else the custom entry; emits nothing. False,
  // with nothing changed, when no row has that kernel.
  bool showOperator(const QString &kernel, const float *table);
  // Every slider of operator row to its default, silently.
  void resetOperatorParameters(int row);
  // Every operator to its defaults, row 1 (row 0 with fewer than two
  // operators, or when row 1 is hidden) current, the dynamic range reset.
  void resetAllOperators();
  // Hides the operators whose trained network is not loaded (the "(AI)"
  // merge operators without slots 80 and 81) and shows them once it is;
  // when the current operator becomes hidden, the first shown one becomes
  // current (announced as a choice of the user would be). The main window
  // calls it after registering the model files.
  void updateNetworkOperators();
  // False for a row the list hides (an "(AI)" operator without its model
  // file) and for a row outside the list.
  bool isOperatorOffered(int row) const;
  // An operator that is not offered never merges: when the current row is
  // hidden, the operator of the start preset's fallback entry 1
  // ("Durchschnitt") becomes current, silently, and operatorReplaced()
  // says so once (when the panel's signals are blocked, as while stored
  // state is read, it is said when they are free again). True when the row
  // was replaced. Every route that makes a row current passes here.
  bool replaceUnofferedOperator();
  // Says a replacement noted while the signals were blocked (once), when
  // they are free; nothing otherwise.
  void announceReplacement();
  // The operator choice as the panel starts: preset entry 4 ("HDR Preset
  // AI01 weich") applied, even when it is the entry shown; while that
  // operator is not offered, what a start without its model shows: the
  // first offered operator at its defaults under the custom entry 0.
  void ResetPreset();
  // True when the panel no longer matches the selected preset.
  bool presetDiffers() const;
  void updateSmoothingComboBox();
  void applyParameterStackStyle();
  // Slider of a slot of an operator; null for an empty slot or a row or slot
  // out of range.
  HDRSlider *operatorSlider(int row, int slot) const;

  // ---- fusion modes ----
  // Mode buttons, scenario and metric visibility and the post-processing
  // panel's mirror follow the fusion combo box; emits nothing.
  void updateFusionMode();
  void updateFusionSharpIcon();
  // The HDR method and the fusion sums as the panel starts: integral fusion
  // (method button 2) with light protection, the first metric, three sums,
  // no sharpening; silently, the post-processing panel's copy following.
  void resetAlgorithmChoice();

  // ---- deghosting ----
  // Bit n-1 set when gradient button n (1..8) is checked.
  int getDeGhostGradientFlags() const;
  // Takes the RAW development dialog's deghost settings, silently.
  void SetDeGhostValuesFromRAWDevelopment();
  void setDeGhostPanoramaChecked(bool on);
  // The local method is open only while local detection and the group are on.
  void updateDeGhostLocalEnabled();

  // ---- dynamic range, black and white point, depth map ----
  void updateSigmoidGraph();
  void resetSigmoid();
  void updateDynamicRangeLabel();
  // Searches the compression slider from the mean of the merged result:
  // fraction (1 - mean)^exponent, at most 10 merges.
  void optimizeDynamicRange(float exponent);
  void setWeightedBWPoint(bool on);
  void resetWeightedBWPoint();
  // Depth-map sliders to their defaults and the invert button unchecked.
  void resetDepthMap();

  // ---- plug-in buttons ----
  // Shows the export button of the host ("Lightroom", "Photoshop",
  // "Photoshop Elements", exact) and the cancel button in mode "FILTER".
  void setImportApplication(const QString &application, const QString &mode);

  // ---- fusion profiles ----
  // "Lumivane 10/profiles/" of the per-user data folder.
  static QString fusionProfilesFolder();
  // The name with every character outside letters A-Z a-z, digits and
  // "-+()_ #" replaced by "_"; the length stays.
  static QString sanitizeFusionProfileName(const QString &name);
  // 1 importable; -1 no family 0, -2 format version not 200, -3 written by
  // a newer program.
  static int readFusionProfileVersion(const QString &path);
  // Writes the version keys and the panel's state; false, with the file as
  // it was and the reason in `error`, when it could not be written.
  bool writeFusionProfile(const QString &path, QString *error = nullptr);
  // Restores the panel from the profile file (a missing file reads as an
  // empty one) and returns the current operator row; emits nothing.
  int applyFusionProfile(const QString &path);
  // Imports the profile files after the version test, shows the report and
  // returns it; a name already in the profiles folder is not replaced.
  QString importFusionProfiles(const QStringList &paths);
  void listFusionProfiles();
  void resetFusionProfileSelection();
  // Colour-scheme changes: the curve picture, the page style, the buttons.
  void refreshStyleImage();
  void refreshStyleSheets();
  void refreshButtonStyles();

  // ---- widgets (children of the panel) ----
  QPushButton *m_pExportLRButton = nullptr;
  QPushButton *m_pExportPSButton = nullptr;
  QPushButton *m_pExportPSEButton = nullptr;
  QPushButton *m_pExportCancelButton = nullptr;

  QGroupBox *m_pFusionProfileGroupBox = nullptr;
  GUI::CComboBox *m_pFusionProfileComboBox = nullptr;
  GUI::CPushButton *m_pFusionProfileSaveButton = nullptr;
  GUI::CPushButton *m_pFusionProfileDeleteButton = nullptr;
  QPushButton *m_pFusionProfileImportButton = nullptr;
  QPushButton *m_pFusionProfileExportButton = nullptr;

  QGroupBox *m_pHDRFusionGroupBox = nullptr;
  GUI::CPushButton *m_pHDRMode1Button = nullptr;
  GUI::CPushButton *m_pHDRMode2Button = nullptr;
  GUI::CPushButton *m_pHDRModeLightProtectButton = nullptr;
  _QLabel *m_pScenarioLabel = nullptr;
  GUI::CComboBox *m_pFusionMetricComboBox = nullptr;
  GUI::CComboBox *m_pFusionComboBox = nullptr;

  QGroupBox *m_pHDRFusionSumGroupBox = nullptr;
  GUI::CPushButton *m_pHDRFusionSumButton1 = nullptr;
  GUI::CPushButton *m_pHDRFusionSumButton2 = nullptr;
  GUI::CPushButton *m_pHDRFusionSumButton3 = nullptr;
  GUI::CPushButton *m_pHDRFusionSumButtonSharpen = nullptr;

  _QListWidgetWithContextMenu *m_pOperatorList = nullptr;
  QGroupBox *m_pHDRPresetGroupBox = nullptr;
  GUI::CComboBox *m_pHDRPresetComboBox = nullptr;
  QGroupBox *m_pSmoothingGroupBox = nullptr;
  GUI::CComboBox *m_pSmoothingComboBox = nullptr;
  QGroupBox *m_pParameterGroupBox = nullptr;
  QStackedWidget *m_pParameterStack = nullptr;

  QGroupBox *m_pBWGroupBox = nullptr;
  QCheckBox *m_pBWCheckBox = nullptr;

  QGroupBox *m_pDeGhostGroupBox = nullptr;
  GUI::CPushButton *m_pDeGhostOptimizeButton = nullptr;
  QCheckBox *m_pDeGhostLocalCheckBox = nullptr;
  GUI::CComboBox *m_pDeGhostLocalComboBox = nullptr;
  HDRSlider *m_pDeGhostBlendSlider = nullptr;
  HDRSlider *m_pDeGhostSlider = nullptr;
  QCheckBox *m_pDeGhostPanoramaCheckBox = nullptr;
  GUI::CPushButton *m_pDeGhostGradientResetButton = nullptr;
  QLabel *m_pDeGhostGradientTitleLabel = nullptr;
  GUI::CComboBox *m_pDeGhostGradientComboBox = nullptr;
  GUI::CPushButton *m_pDeGhostGradientButton1 = nullptr;
  GUI::CPushButton *m_pDeGhostGradientButton2 = nullptr;
  GUI::CPushButton *m_pDeGhostGradientButton3 = nullptr;
  GUI::CPushButton *m_pDeGhostGradientButton4 = nullptr;
  GUI::CPushButton *m_pDeGhostGradientButton5 = nullptr;
  GUI::CPushButton *m_pDeGhostGradientButton6 = nullptr;
  GUI::CPushButton *m_pDeGhostGradientButton7 = nullptr;
  GUI::CPushButton *m_pDeGhostGradientButton8 = nullptr;
  gradientQLabel *m_pDeGhostGradientLabel = nullptr;
  HDRSlider *m_pDeGhostGradientSlider = nullptr;
  HDRSlider *m_pDeGhostGradientMinimumSlider = nullptr;

  QGroupBox *m_pDepthmapGroupBox = nullptr;
  GUI::CPushButton *m_pDepthmapInvertButton = nullptr;
  HDRSlider *m_pDepthmapSmoothSlider = nullptr;
  HDRSlider *m_pDepthmapErodeSlider = nullptr;
  GUI::CPushButton *m_pDepthmapSaveButton = nullptr;

  QGroupBox *m_pSigmoidGroupBox = nullptr;
  HDRSlider *m_pSigmoidSlider = nullptr;
  QPushButton *m_pSigmoidDarkButton = nullptr;
  QPushButton *m_pSigmoidOptimalButton = nullptr;
  QPushButton *m_pSigmoidBrightButton = nullptr;
  _QLabel *m_pSigmoidGraphLabel = nullptr;
  QLabel *m_pDynamicRangeLabel = nullptr;

  // Number of listed operators, and one block of 11 slider slots per listed
  // operator (null: empty slot). The sliders belong to their pages.
  unsigned m_iOperatorCount = 0;
  std::vector<std::array<HDRSlider *, 11>> m_OperatorSliders;

 signals:
  void operatorUpdated();
  void operatorUpdatedForced();
  // A chosen operator could not be used and another merges in its place:
  // "... needs a model file; ... is used instead" (translated).
  void operatorReplaced(const QString &text);

 public slots:
  void deGhostGroupBoxClicked();
  void deGhostLocalCheckBoxClicked();
  void deGhostLocalComboBoxIndexChanged(int index);
  void deGhostPanoramaCheckBoxClicked();
  void deGhostSliderValueChanged();
  void deGhostBlendSliderValueChanged();
  void deghostOptimizeButtonClicked();
  void deGhostGradientComboBoxIndexChanged(int index);
  void deGhostGradientSliderValueChanged();
  void deGhostGradientMinimumSliderValueChanged();
  void deGhostGradientResetButtonClicked();
  void deGhostGradientButtonClicked();
  void deGhostGradientLabelUpdate();
  void hdrFusionButtonClicked();
  void fusionMetricComboBoxIndexChanged(int index);
  void fusionComboBoxIndexChanged(int index);
  void comboBoxIndexChanged(int index);
  void hdrFusionSumButtonClicked();
  void operatorSelected(int row);
  void parameterSliderValueChanged();
  void depthmapSmoothSliderValueChanged();
  void depthmapErodeSliderValueChanged();
  void depthmapInvertButtonClicked();
  void depthmapSaveButtonClicked();
  void sigmoidSliderValueChanged();
  void sigmoidDarkButtonClicked();
  void sigmoidOptimalButtonClicked();
  void sigmoidBrightButtonClicked();
  void bwCheckBoxChanged();
  void itemDoubleClicked(QListWidgetItem *item);
  void listItemEntered(QListWidgetItem *item);
  void smoothingSelected(int index);
  void exportLRButtonClicked();
  void exportPSButtonClicked();
  void exportPSEButtonClicked();
  void exportCancelButtonClicked();
  void fusionProfileDeleteButtonClicked();
  void fusionProfileSaveButtonClicked();
  void fusionProfileComboBoxIndexChanged(int index);
  void importFusionProfileClicked();
  void exportFusionProfileClicked();

 protected:
  // Mean luminance (0..1) of the series' merged result, 0 without one; the
  // deghost and dynamic-range searches measure each merge with it.
  virtual float resultMeanLuminance() const;

 private:
  void createPluginExportButtons();
  void createFusionProfileGroup();
  void createHDRMethodGroup();
  void createFusionSumGroup();
  void fillOperatorList(const QList<SOperatorDefinition> &operators);
  void createPresetGroup();
  void createSmoothingAndParameterGroups();
  void createParameterPages(const QList<SOperatorDefinition> &operators);
  void createBlackWhiteGroup();
  void createDeGhostGroup();
  void createDepthmapGroup();
  void createSigmoidGroup();
  // Steps shared by a list choice, a slider move and an operator reset.
  void operatorChanged();
  // Notes the replacement of the operator named `hidden` and says so unless
  // the panel's signals are blocked.
  void noteReplacement(const QString &hidden);
  QString m_sReplacementNotice;
  bool rowHasBlock(int row) const;
  // Gradient preset of a combo box entry's data (-1 changes nothing).
  void applyDeGhostGradientPreset(int preset);
  // Hands the deghost settings to the RAW development dialog.
  void copyDeGhostToDialog();
  // Offers the panel's deghost settings to the dialog and takes the
  // dialog's back when it asks (off: withdraws both).
  void linkRawDevelopmentDialog(bool on);
  void selectDeGhostGradientEntry(int index);
  void setDeGhostGradientFlags(int flags);
  // The stored state: writer and reader shared by projects and profiles.
  void writeState(QSettings &settings, bool withProfileName);
  void readState(QSettings &settings, bool withProfileName);
  // The metric combo box and the post-processing panel's copy, silently.
  void setFusionMetricSilently(int index);
  void mirrorProfileIndex(int index);
  void refreshProfileMirror();
  // Says which profile file could not be written, and why.
  void showProfileWriteError(const QString &path, const QString &reason);
  // Ask-to-use-preview-mode question of the searches; true when preview
  // mode was switched on for the search.
  bool enterPreviewModeForSearch(const QString &title, const QString &text);

  std::unique_ptr<MergePanelReader> m_pMergeSource;
};

// The one HDR merge panel (null before it is built and after it is gone).
extern HDROperatorDockWidget *g_pHDROperatorDock;
