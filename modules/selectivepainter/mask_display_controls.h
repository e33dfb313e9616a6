#pragma once
// How the selected mask is shown over the canvas: the overlay opacity (a
// slider, and two keys that force it to fully transparent or, with Shift,
// fully opaque until pressed again) and one of eight overlay colours. The
// opacity and colour are stored with the project.

#include <QtGui/QColor>

#include <array>

#include "modules/selectivepainter/control_base.h"

class QButtonGroup;
class QSettings;
class QShortcut;
class ShortcutSettings;

namespace GUI {
class CPushButton;
class CSlider;
}  // namespace GUI

class CSePa_MaskDisplayControls : public CSePa_ControlBase {
  Q_OBJECT

 public:
  static constexpr int ColorCount = 8;
  static constexpr int DefaultColor = 3;
  static constexpr float DefaultOpacity = 0.5f;

  explicit CSePa_MaskDisplayControls(CSelectivePainter *window);

  static int OpacitySliderWidth();
  // The overlay colour of an index; white outside 0..7.
  static QColor ColorOf(int index);
  QColor MaskColor() const { return ColorOf(m_iMaskColor); }

  float MaskOpacity() const { return m_fMaskOpacity; }
  int MaskColorIndex() const { return m_iMaskColor; }
  bool IsOverwriteOn() const { return m_bOverwrite; }
  float OverwriteOpacity() const { return m_fOverwrite; }
  // The opacity the canvas draws the overlay with.
  float OverlayOpacity() const { return m_bOverwrite ? m_fOverwrite : m_fMaskOpacity; }

  // Opacity 0.5, no forced opacity, colour 3.
  void Reset();
  // The slider from the opacity (disabled while forced), its groove in the
  // mask colour.
  void Update();
  void UpdateOpacityGroove();
  // "toggleMaskOpacity": the key forces transparency, Shift with it opacity.
  void InitShortcuts(ShortcutSettings *settings);

  // The group "MaskDisplayControls"; loaded values are kept in range (the
  // opacity within 0..1, the colour index within 0..7).
  void tSave(QSettings *settings) const;
  void tLoad(QSettings *settings);

  GUI::CSlider *OpacitySlider() const { return m_pOpacity; }
  GUI::CPushButton *ColorButton(int index) const { return m_ColorButtons[static_cast<size_t>(index)]; }
  QShortcut *OverwriteMinShortcut() const { return m_pMinShortcut; }
  QShortcut *OverwriteMaxShortcut() const { return m_pMaxShortcut; }

 signals:
  void SigUpdate(quint32 flags);

 public slots:
  void OnMaskOpacity();
  void OnOpacityOverwriteMin();
  void OnOpacityOverwriteMax();
  void OnMaskColorChanged(int id);

 private:
  void Overwrite(float value);
  void ApplyColor();

  GUI::CSlider *m_pOpacity = nullptr;
  std::array<GUI::CPushButton *, ColorCount> m_ColorButtons{};
  QButtonGroup *m_pColorGroup = nullptr;
  QShortcut *m_pMinShortcut = nullptr;
  QShortcut *m_pMaxShortcut = nullptr;
  float m_fMaskOpacity = DefaultOpacity;
  float m_fOverwrite = 0.0f;
  bool m_bOverwrite = false;
  int m_iMaskColor = DefaultColor;
};
