#pragma once
// The three custom rows of the RAW panel: the white-balance colour picker
// (its pipette starts colour picking on the preview, the picked colour lands
// in the three white-balance spin boxes), the horizon picker around the
// rotation slider, and the grid control whose switch, size and visibility the
// preview's grid follows. The grid values belong to the control, not to the
// working record: profiles and projects never hold them.

#include <QtGui/QColor>
#include <QtGui/QPixmap>

#include "modules/raw/raw_controls.h"

class QLabel;

namespace GUI {
class CPushButton;
class CSlider;
}  // namespace GUI

class CRawModuleColorPicker : public CRawModuleCustomControl {
  Q_OBJECT
 public:
  CRawModuleColorPicker(CRawModuleControls *panel, int group, const SRawModuleCustomControlDesc &desc);

  void ResetControl() override {}
  void UpdateControl() override;

  GUI::CPushButton *PipetteButton() const { return m_pPipette; }
  GUI::CPushButton *ResetButton() const { return m_pReset; }
  QColor SwatchColor() const { return m_Colour; }

 signals:
  void SigControlUpdate();
  void SigPickColor(bool on);

 public slots:
  void OnControlUpdated();
  void OnPickColor(bool on);
  void OnSetColor(QColor colour);
  void OnResetColor();

 private:
  CRawModuleSpinBox *SpinBox(int item) const;

  CRawModuleControls *m_pPanel;
  GUI::CPushButton *m_pPipette = nullptr;
  GUI::CPushButton *m_pReset = nullptr;
  QLabel *m_pSwatch = nullptr;
  QPixmap m_SwatchPixmap;
  QColor m_Colour;
};

class CRawModuleRotatePicker : public CRawModuleCustomControl {
  Q_OBJECT
 public:
  CRawModuleRotatePicker(CRawModuleControls *panel, int group, const SRawModuleCustomControlDesc &desc);

  void ResetControl() override;
  void UpdateControl() override;

  bool ShowAngle() const { return m_bShowAngle; }
  int LineWidth() const { return m_iLineWidth; }
  GUI::CPushButton *HorizonButton() const { return m_pHorizon; }
  GUI::CPushButton *AngleButton() const { return m_pAngle; }

 signals:
  void SigUpdate(quint32 flags);
  void SigControlUpdate();
  void SigPickRotate(bool on);

 public slots:
  void OnControlUpdated();
  void OnPickRotate(bool on);
  void OnSetRotate(int rotation);
  void OnRotateCircle(bool on);

 private:
  bool m_bShowAngle = true;
  int m_iLineWidth = 1;
  CRawModuleControls *m_pPanel;
  GUI::CPushButton *m_pHorizon = nullptr;
  GUI::CPushButton *m_pAngle = nullptr;
};

class CRawModuleGridControl : public CRawModuleCustomControl {
  Q_OBJECT
 public:
  CRawModuleGridControl(CRawModuleControls *panel, int group, const SRawModuleCustomControlDesc &desc);

  void ResetControl() override;
  void UpdateControl() override;

  bool IsGridEnabled() const { return m_bEnabled; }
  float GridSize() const { return m_fSize; }
  float GridVisibility() const { return m_fVisibility; }
  GUI::CPushButton *GridButton() const { return m_pGridButton; }
  GUI::CSlider *SizeSlider() const { return m_pSizeSlider; }
  GUI::CSlider *VisibilitySlider() const { return m_pVisibilitySlider; }

 signals:
  void SigUpdate(quint32 flags);

 public slots:
  void OnGridEnable(bool on);
  void OnGridSize();
  void OnGridOpacity();

 private:
  bool m_bEnabled = false;
  float m_fSize = 0.5f;
  float m_fVisibility = 0.5f;
  QWidget *m_pParent;
  GUI::CPushButton *m_pGridButton = nullptr;
  GUI::CSlider *m_pSizeSlider = nullptr;
  GUI::CSlider *m_pVisibilitySlider = nullptr;
};
