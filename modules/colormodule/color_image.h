#pragma once
// The colour wheel of a layer's source section: a ring of all hues (around
// the ring, red at the top, growing clockwise) and saturations 0.1 (inner
// edge) to 1 (outer edge), shaded where the layer's source range selects.
// The user drags the hue handles, the two saturation rings or the whole
// selection; a double click on a ring resets it. An inactive layer's wheel is
// shown in grey. All wheels share one pixel buffer and their base pictures,
// which live while at least one wheel is prepared.

#include <QtCore/QPointF>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include "kit/labels_frames.h"

namespace ColorModule {

class CColorLayer;

class CColorImage : public GUI::CBaseLabel {
  Q_OBJECT

 public:
  // Elements under the pointer and being dragged.
  enum EElement { eNONE = 0, eHUE_MIN = 1, eHUE_MAX = 2, eSAT_MIN = 3, eSAT_MAX = 4, eSELECTION = 5 };
  static constexpr float kInnerRadius = 50.0f;

  // A square of side `side`; a side that is not positive throws
  // Helper::CExceptionInvalidParameter.
  CColorImage(CColorLayer *layer, int side, QWidget *parent);
  ~CColorImage() override;

  // The window prepares every wheel when it opens and releases them when it
  // closes; the shared pictures are freed with the last one.
  void Init();
  void Uninit();
  bool IsInitialised() const { return m_bInit; }
  static int InitCount();
  static bool SharedResourcesExist();

  // Outer radius round(S / 2) - 6 of a wheel of side S.
  static float OuterRadius(int side);
  // Saturation 0.1 .. 1 on the radii 50 .. R (below 0.1 on the inner edge), and back.
  static float SatToRadius(float sat, int side);
  static float RadiusToSat(float radius, int side);
  // Hue 0 at the top, growing clockwise; angles counter-clockwise from the
  // positive x axis in degrees.
  static float HueToAngle(float hue);
  static float AngleToHue(float angle);
  QPointF PointOf(float hue, float sat) const;

  // The limits as a drag sets them: the hue width stays within 0.05 .. 0.5
  // (a handle dragged past the other one leaves the smallest range), the
  // saturation band at least 0.2 wide with its lower limit at least 0.1.
  // True when the limit changed.
  bool SetHueMin(float hue);
  bool SetHueMax(float hue);
  bool SetSatMin(float sat);
  bool SetSatMax(float sat);
  void MoveSelection(float hue, float sat);

  bool UpdateHover();
  bool ApplyDrag();
  bool CreateBackgroundImage();
  // Renders the wheel anew for the layer's range; true when it did.
  bool UpdateImage();
  // The grey picture of an inactive layer is made again on the next paint.
  void ClearGreyReady() { m_bGreyReady = false; }
  int HoverId() const { return m_iHover; }
  int DragId() const { return m_iDrag; }
  const QImage &Image() const { return m_Image; }

 signals:
  void SigUpdate(uint flags);

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  QPointF Centre() const;
  QPointF SelectionCentre() const;
  float HueWidth() const;
  bool IsNearHueHandle(QPointF p, float tolerance, float hue) const;
  bool IsInHueSector(QPointF p) const;
  bool IsNearSatRing(QPointF p, float tolerance, float sat) const;
  bool IsInSatBand(QPointF p) const;
  bool RealtimeUpdate() const;
  // The wheel with its outline; an active layer's over its background, an
  // inactive one's on transparent for greying.
  void DrawWheel(QPainter &painter, bool active);

  CColorLayer *m_pLayer;
  int m_iSide;
  bool m_bInit = false;
  bool m_bInside = false;
  bool m_bGreyReady = false;
  QPointF m_Mouse;
  int m_iHover = eNONE;
  int m_iDrag = eNONE;
  float m_fAngleOffset = 0.0f;
  float m_fLengthOffset = 0.0f;
  float m_fHalfHueWidth = 0.0f;
  float m_fHalfSatWidth = 0.0f;
  QImage m_Image;
  QImage m_Grey;
};

}  // namespace ColorModule
