#pragma once
// The top of the painter window's right-hand column: the radar in a
// collapsible section (its open state is kept under "SelectivePainter/Radar"
// between openings), the 1:1 button and the logarithmic zoom slider.

#include "modules/selectivepainter/control_base.h"

class HDRCollapsible;
class CSePa_Radar;

namespace GUI {
class CPushButton;
class CSlider;
}  // namespace GUI

class CSePa_MainControls : public CSePa_ControlBase {
  Q_OBJECT

 public:
  explicit CSePa_MainControls(CSelectivePainter *window);

  // Panel width minus the margins: the radar's width.
  static int PanelInnerWidth();
  static int ZoomSliderWidth();

  // An opening starts: empty radar, section opened as it was left.
  void Init();
  // An opening ends: the section's state is kept, the radar emptied.
  void Release();
  // Bit 2 rebuilds the radar picture; the slider follows the canvas; the
  // panel works only in image mode.
  void Update(quint32 flags);
  void UpdateRadarImage();

  CSePa_Radar *Radar() const { return m_pRadar; }
  HDRCollapsible *RadarSection() const { return m_pSection; }
  GUI::CPushButton *OneToOneButton() const { return m_pOneToOne; }
  GUI::CSlider *ZoomSlider() const { return m_pZoom; }

 signals:
  void SigUpdate(quint32 flags);

 public slots:
  void OnZoom();

 private:
  HDRCollapsible *m_pSection = nullptr;
  CSePa_Radar *m_pRadar = nullptr;
  GUI::CPushButton *m_pOneToOne = nullptr;
  GUI::CSlider *m_pZoom = nullptr;
};
