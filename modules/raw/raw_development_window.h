#pragma once
// The loading options dialog "RAW-Entwicklung": how a newly opened exposure
// series is imported and prepared (scale and resampling filter, colour space,
// white balance, RAW options, denoising, exposure optimisation, alignment and
// deghosting). Its widgets are the settings; their object names are the keys
// of "rawdev.ini" in the per-user data folder, read once at construction and
// written at every end of the dialog.
//
// Other threads never read the widgets: the GUI thread hands them a
// LoadingOptions snapshot (loadingOptions()).

#include <QtCore/QString>
#include <QtWidgets/QLabel>

#include <functional>

#include "kit/dock_dialog_base.h"
#include "kit/spin_boxes.h"

class HDRSlider;
class QVBoxLayout;
struct LoadingOptions;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CPushButton;
}  // namespace GUI

// The colour-temperature strip: a press or a drag reports the temperature
// under the mouse, 1000 K at the left edge and 16500 K at the right edge
// (positions outside give values beyond, which the receiver limits).
class HDRWhiteBalanceLabel : public QLabel {
  Q_OBJECT
 public:
  explicit HDRWhiteBalanceLabel(QWidget *parent) : QLabel(parent) {}
  // The temperature of a horizontal position in a strip of the given width.
  static float kelvinAt(float x, float width);

 signals:
  void valueSelected(float kelvin);

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
};

// The temperature box: reports when it receives the keyboard focus.
class HDRWhiteBalanceSpinBox : public GUI::CSpinBox {
  Q_OBJECT
 public:
  HDRWhiteBalanceSpinBox(QWidget *parent, int min, int max) : GUI::CSpinBox(parent, min, max) {}

 signals:
  void gotFocus();

 protected:
  void focusInEvent(QFocusEvent *event) override;
};

// The deghost settings that the dialog and the HDR merge panel share.
struct SDeGhostSettings {
  bool group = false;
  bool local = true;
  int localMethod = 2;
  float blend = 0.5f;
  float sharpness = 49.0f / 99.0f;
  bool panorama = false;
  int gradientFlags = 0;
  float gradientSize = 49.0f / 99.0f;
  float gradientMinimum = 0.0f;
};

// How the dialog reaches the main window's paint-panorama switch and the HDR
// merge panel. Their owners install the real calls; until then the defaults
// stand: the panel calls do nothing and the paint-panorama action is the
// engine's mode alone.
struct RawDevelopmentLinks {
  // The main window's paint-panorama switch from the engine's panorama mode.
  std::function<void()> setPaintPanoramaActionByMode;
  // Sets the main window's paint-panorama switch and the engine's mode.
  std::function<void(bool)> setPaintPanoramaAction;
  // The HDR merge panel takes the dialog's deghost settings.
  std::function<void()> mirrorDeGhostToOperatorDock;
  // The panel's deghost settings; false without a panel.
  std::function<bool(SDeGhostSettings *)> operatorDockDeGhostSettings;
};
RawDevelopmentLinks &rawDevelopmentLinks();

class HDRRAWDevelopmentWindow : public HDRInfoDialog {
  Q_OBJECT

 public:
  static constexpr int kWhiteBalanceRows = 15;
  static constexpr float kKelvinMin = 1000.0f;
  static constexpr float kKelvinMax = 16500.0f;

  explicit HDRRAWDevelopmentWindow(QWidget *parent);
  ~HDRRAWDevelopmentWindow() override;

  int getImageType() const;
  int getDenoiseQuality() const;
  int getAlignmentQuality() const;
  int getDeGhostGradientFlags() const;
  void saveGroupStates();
  void restoreGroupStates();
  void uncheckAllGroups();
  void copyDeGhostSettingsFromOperatorDock();
  void resetToDefaults();
  void saveSettings(const QString &name);
  void loadSettings(const QString &name);

  // The deghost part of the current state, for the HDR merge panel.
  SDeGhostSettings deGhostSettings() const;
  // Every value the import reads, taken now (GUI thread only). The dialog
  // offers it as the source of CurrentLoadingOptions() while it exists.
  LoadingOptions loadingOptions() const;
  static void installLoadingOptionsProvider(HDRRAWDevelopmentWindow *window);

  // The settings keys in the order in which they are written and read (the
  // file itself lists them in the settings library's order).
  QStringList settingsKeyNames() const;
  // "Lumivane 10/<name>.ini" under the home folder.
  static QString settingsPath(const QString &name);
  // The help text shown in the info dock while the dialog is open.
  static QString helpText();

  bool m_bConfirmed = false;
  float m_fWhiteBalanceKelvin = -1.0f;

  // ---- widgets (object name = member name = settings key) ----
  QGroupBox *m_pImageTypeGroupBox = nullptr;
  GUI::CPushButton *m_pTypButtons[9] = {};

  QGroupBox *m_pScaleGroupBox = nullptr;
  GUI::CDoubleSpinBox *m_pScaleSpinBox = nullptr;
  GUI::CComboBox *m_pScaleComboBox = nullptr;
  QGroupBox *m_pColorspaceGroupBox = nullptr;
  GUI::CComboBox *m_pColorspaceComboBox = nullptr;

  QGroupBox *m_pWhiteBalanceGroupBox = nullptr;
  QListWidget *m_pWhiteBalanceListWidget = nullptr;
  HDRWhiteBalanceSpinBox *m_pWhiteBalanceSpinBox = nullptr;
  HDRWhiteBalanceLabel *m_pWhiteBalanceLabel = nullptr;
  QLabel *m_pWhiteBalanceMinLabel = nullptr;
  QLabel *m_pWhiteBalanceCaptionLabel = nullptr;
  QLabel *m_pWhiteBalanceMaxLabel = nullptr;

  QGroupBox *m_pRAWOptionsGroupBox = nullptr;
  QCheckBox *m_pRAWNormalizeCheckBox = nullptr;
  QCheckBox *m_pRAWjpgprvlumCheckBox = nullptr;
  QCheckBox *m_pRAWOptimizeCheckBox = nullptr;
  QCheckBox *m_pOrientationCheckBox = nullptr;

  QGroupBox *m_pDenoiseGroupBox = nullptr;
  QPushButton *m_pDenoiseQualityButtons[3] = {};
  HDRSlider *m_pDenoiseSlider = nullptr;
  QCheckBox *m_pDenoiseDarkCheckBox = nullptr;
  QCheckBox *m_pDenoiseHotPixelCheckBox = nullptr;

  QGroupBox *m_pOptimizeGroupBox = nullptr;
  QCheckBox *m_pOptimizeExposureCheckBox = nullptr;
  QCheckBox *m_pOptimizeDarkGreyCheckBox = nullptr;
  QCheckBox *m_pOptimizeLightsCheckBox = nullptr;
  QCheckBox *m_pOptimizeUseSensorDataCheckBox = nullptr;

  QGroupBox *m_pAlignmentGroupBox = nullptr;
  QPushButton *m_pAlignmentQualityButtons[5] = {};
  GUI::CComboBox *m_pAlignmentMTBsizeComboBox = nullptr;
  QCheckBox *m_pAlignmentAutoCropCheckBox = nullptr;
  GUI::CComboBox *m_pAlignmentReduceArtifactsComboBox = nullptr;
  QCheckBox *m_pAlignmentDisplacementCheckBox = nullptr;
  QCheckBox *m_pAlignmentRotateCheckBox = nullptr;
  QCheckBox *m_pAlignmentZoomCheckBox = nullptr;
  QCheckBox *m_pAlignmentDetailCheckBox = nullptr;
  QCheckBox *m_pAlignmentMicroDetailsCheckBox = nullptr;
  HDRSlider *m_pAlignmentAccuracySlider = nullptr;
  HDRSlider *m_pAlignmentSearchRadiusSlider = nullptr;
  QCheckBox *m_pAlignmentAlignGeneticCheckBox = nullptr;

  QGroupBox *m_pDeGhostGroupBox = nullptr;
  QCheckBox *m_pDeGhostLocalCheckBox = nullptr;
  GUI::CComboBox *m_pDeGhostLocalComboBox = nullptr;
  HDRSlider *m_pDeGhostBlendSlider = nullptr;
  HDRSlider *m_pDeGhostSlider = nullptr;
  QCheckBox *m_pDeGhostPanoramaCheckBox = nullptr;
  GUI::CPushButton *m_pDeGhostGradientButtons[8] = {};
  HDRSlider *m_pDeGhostGradientSlider = nullptr;
  HDRSlider *m_pDeGhostGradientMinimumSlider = nullptr;

  GUI::CPushButton *m_pDefaultButton = nullptr;
  QCheckBox *m_pShowAgainCheckBox = nullptr;
  GUI::CPushButton *m_pContinueButton = nullptr;

 signals:
  void closed();

 public slots:
  void whiteBalanceSelected(int row);
  void whiteBalanceSelected(float kelvin);
  void whiteBalanceSpinboxUpdated();
  void whiteBalanceSpinboxChanged();
  void alignmentAlgorithmSelected();
  void confirmClicked();
  void defaultClicked();
  void imageTypeClicked();
  void deGhostLocalClicked();
  void denoiseQualityClicked();
  void alignQualityClicked();
  void done(int r) override;

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void buildLeftColumn(QVBoxLayout *column);
  void buildRightColumn(QVBoxLayout *column);
  void buildWhiteBalanceGroup();
  void createWhiteBalanceItem(const QString &text, int kelvin);
  void updateWhiteBalanceStrip(float kelvin);
  void applyLocalDeGhostRule();
  void setMtbSizeFromCombo();
  void mirrorDeGhostToOperatorDock();

  bool m_bGroupStates[6] = {};
  QString m_sSavedInfoText;
};

// The one loading options dialog, null until it is built.
extern HDRRAWDevelopmentWindow *g_pRAWDevelopmentWindow;
