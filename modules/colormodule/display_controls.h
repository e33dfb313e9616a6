#pragma once
// The colour module's display settings: real-time update of wheel drags,
// the colour of the modified-area overlay (eight colours) and of the
// pickable-colour overlay (black or white). The window stores the three
// values in the group "DisplayControls" of its project file.

#include <QtGui/QColor>

#include "modules/colormodule/base_controls.h"

class HDRCollapsible;
class QSettings;

namespace GUI {
class CButtonGroup;
}

namespace ColorModule {

class CDisplayControls : public CControlBase<GUI::CGlobalSectionFrame> {
  Q_OBJECT

 public:
  static constexpr int kMaskColors = 8;

  explicit CDisplayControls(CColorModule *window);

  bool m_bRealtimeUpdate = true;
  int m_iMMColor = 0;
  int m_iPMColor = 0;

  // The opaque overlay colour of an index (white for an unknown index).
  static QColor ModifiedMaskColorOf(int index);
  QColor ModifiedMaskColor() const { return ModifiedMaskColorOf(m_iMMColor); }
  // Black, or white when m_iPMColor is 1.
  QColor PickableMaskColor() const;

  // Back to a new project: real time on, both colours 0, section closed.
  void Reset();
  void UpdateControls();
  // The group "DisplayControls": each value read defaults to the current
  // one; a colour number outside its choices is clamped to them, a value
  // that is no number (or NaN) keeps the current one.
  void Save(QSettings &settings) const;
  void Load(QSettings &settings);

  HDRCollapsible *Section() const { return m_pSection; }
  GUI::CPushButton *RealtimeButton() const { return m_pRealtimeButton; }
  GUI::CPushButton *PickableMaskButton() const { return m_pPMButton; }
  GUI::CPushButton *MaskColorButton(int index) const;

 signals:
  void SigUpdate(uint flags);

 public slots:
  void OnRealtimeUpdate(bool on);
  void OnMMColorChanged(int index);
  void OnPMColorChanged(bool checked);

 private:
  HDRCollapsible *m_pSection = nullptr;
  GUI::CPushButton *m_pRealtimeButton = nullptr;
  GUI::CPushButton *m_pPMButton = nullptr;
  GUI::CPushButton *m_pMMButtons[kMaskColors] = {};
  GUI::CButtonGroup *m_pGroup = nullptr;
};

}  // namespace ColorModule
