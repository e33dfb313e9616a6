#pragma once
// The colour wheel of a layer's source section: a ring of all hues (around
// the ring) and saturations (inner to outer edge) with the layer's source
// range outlined on it. An inactive layer's wheel is shown in grey.

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

namespace ColorModule {

class CColorLayer;

class CColorImage : public QWidget {
  Q_OBJECT

 public:
  // A square of side `side` (> 0).
  CColorImage(CColorLayer *layer, int side, QWidget *parent);
  ~CColorImage() override;

  // The window prepares every wheel when it opens and releases them when it
  // closes; the number of prepared wheels never goes below 0.
  void Init();
  void Uninit();
  bool IsInitialised() const { return m_bInit; }
  static int InitCount();

  // Builds the wheel picture anew; true when it changed.
  bool UpdateImage();
  // The grey picture of an inactive layer is made again on the next paint.
  void ClearGreyReady() { m_bGreyReady = false; }
  const QImage &Image() const { return m_Image; }

  // Position on the wheel of a hue (0..1 of the circle) and saturation.
  QPointF PointOf(float hue, float sat) const;

 signals:
  void SigUpdate(uint flags);

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  CColorLayer *m_pLayer;
  int m_iSide;
  bool m_bInit = false;
  bool m_bGreyReady = false;
  QImage m_Image;
  QImage m_Grey;
  QImage m_Wheel;
};

}  // namespace ColorModule
