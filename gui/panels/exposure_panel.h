#pragma once
// The exposure series panel: one box per image of the current series (19
// fixed boxes, the series' own limit), above them the global weight presets,
// the master-image selection mode and the analysis commands. It keeps no
// exposure data of its own; the series model reads its master mode and
// weight preset back through ExposurePanelHost. It also owns the
// weight-paint colours: up to three exposures marked red, green and blue.
//
// Files: exposure_panel.cpp (layout, presets, master modes, series display,
// project keys) and exposure_panel_colours.cpp (weight-paint colours).

#include <QtCore/QString>

#include <array>

#include "kit/dock_dialog_base.h"
#include "model/hosts/panel_hosts.h"
#include "model/project_registry.h"

class QLabel;
class CExposure;
class CExposureSeries;
class HDRExposureGroupBox;
namespace GUI {
class CComboBox;
class CPushButton;
}  // namespace GUI

class HDRExposureDockWidget : public HDRDockWidget, public IProject, public ExposurePanelHost {
  Q_OBJECT

 public:
  static constexpr int kBoxes = 19;

  HDRExposureDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags);
  ~HDRExposureDockWidget() override;

  void infoText(QString &text) override;
  // Project key "ExposureDock/Preset": the preset selector's index.
  void SaveProject(QSettings &settings, const QString &folder) override;
  void LoadProject(QSettings &settings, const QString &folder) override;
  // What the series model reads.
  int masterMode() const override;
  int weightPresetIndex() const override;

  // Brings the boxes into line with the series; with pixmapsOnly only the
  // thumbnails are drawn again.
  void setExposureSeries(CExposureSeries *series, bool pixmapsOnly);
  void ClearAllSelectedExposureDockStates(CExposureSeries *series);
  // 0..18, -1 for an object that is none of the boxes.
  int indexOfGroupBox(const QObject *box) const;
  void scrollToTop();
  // "MasterMode" of "mastermode.ini" in the per-user data folder.
  void saveMasterMode();
  void loadMasterMode();

  // Weight-paint colours (exposure_panel_colours.cpp).
  void resetWeightColors();
  // The exposure of the first box carrying colour index (0 red, 1 green,
  // 2 blue); null when no box with an exposure carries it.
  CExposure *getExposureByWeightColor(int index) const;
  // Green on the active exposure nearest the master, red on the next active
  // one before it, blue on the next active one after it. A series without a
  // master is centred on its middle position (count / 2), as the weight
  // preset "Master dominant" is.
  void autoAssignWeightColors();
  // With weight-map editing on, the main window takes the colours again.
  void refreshPaintColours();

  HDRExposureGroupBox *groupBox(int i) const { return (i >= 0 && i < kBoxes) ? m_pGroupBoxes[i] : nullptr; }
  int boxesInUse() const { return m_iBoxesInUse; }

  // Parts, for inspection.
  GUI::CComboBox *m_pWeightPresetComboBox = nullptr;
  // Equal, Master, Darks, Midtones, Lights (presets 1, 5, 6, 7, 8).
  std::array<GUI::CPushButton *, 5> m_pWeightPresetButtons{};
  // Master modes 1..6.
  std::array<GUI::CPushButton *, 6> m_pMasterModeButtons{};
  GUI::CPushButton *m_pResetAnalyseButton = nullptr;
  GUI::CPushButton *m_pAnalyseButton = nullptr;

 signals:
  void weightColorSelected();

 public slots:
  void resetLabelHighlights();
  void invertOrder();
  void removeUnused();
  void removeUnusedClear();
  void skipImagesNone();
  void skipImagesSecond();
  void skipImagesThird();
  void resetAnalyseExposureSeries();
  void analyseExposureSeries();
  void selectWeightColor();
  void comboBoxIndexChanged(int index);
  void weightPresetButtonClicked();
  void masterModeButtonClicked();
  void ResetPresetToIndex(int index);
  void GetAnalyseExposureValues(float *blurFactor, float *darkLevel, float *brightLevel);
  void SetWeightPresetButtonByComboBoxIndex();

 private:
  // The kept title (plain and highlighted forms follow it).
  void setTitleText(const QString &text);

  std::array<HDRExposureGroupBox *, kBoxes> m_pGroupBoxes{};
  int m_iBoxesInUse = 0;
  double m_dStartTime = 0.0;
};

// The preset of weight preset button 0..4, and the button of a preset (-1: none).
int WeightPresetOfButton(int button);
int WeightPresetButtonOf(int preset);
