#pragma once
// The protect area of the RAW module window: a protect mask (skin tones,
// sky, ...) that the development spares or is limited to, a switch that
// shows the protected area in the preview, and the softening of the mask.
// The window copies the settings into the working record at every update.

#include "kit/collapsible.h"

namespace GUI {
class CComboBox;
class CPushButton;
class CSlider;
}  // namespace GUI

class CRawModuleProtectAera : public HDRCollapsible {
  Q_OBJECT
 public:
  struct SData {
    int iType = 0;  // the mask number of the chosen entry; 0 is none
    bool bShow = false;
    float fSoften = 0.05f;
  };

  explicit CRawModuleProtectAera(QWidget *window);

  void UpdateControls();
  SData &Settings() { return m_Data; }
  const SData &Settings() const { return m_Data; }
  // The mask numbers the catalogue offers (0 included).
  static bool IsKnownType(int type);

  GUI::CComboBox *EffectBox() const { return m_pEffect; }
  GUI::CPushButton *ShowButton() const { return m_pShow; }
  GUI::CSlider *SoftenSlider() const { return m_pSoften; }
  GUI::CPushButton *ResetButton() const { return m_pReset; }

 signals:
  void SigUpdate(quint32 flags);

 public slots:
  void OnEffectSelected(int index);
  void OnShowChanged(bool on);
  void OnSoften();
  void OnResetToDefaults();

 private:
  SData m_Data;
  QWidget *m_pWindow;
  GUI::CComboBox *m_pEffect = nullptr;
  GUI::CPushButton *m_pShow = nullptr;
  GUI::CSlider *m_pSoften = nullptr;
  GUI::CPushButton *m_pReset = nullptr;
};
