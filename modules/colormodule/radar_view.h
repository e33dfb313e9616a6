#pragma once
// The colour module's navigator: a thumbnail of the source image with the
// frame of the part the image view shows, a logarithmic zoom slider and a
// 1:1 button. A click on the thumbnail centres the view there; the wheel
// over it zooms the view.

#include <QtCore/QRectF>
#include <QtGui/QImage>

#include "modules/colormodule/base_controls.h"

class HDRCollapsible;
class QSlider;

namespace ColorModule {

class CRadarImage : public QWidget {
  Q_OBJECT

 public:
  explicit CRadarImage(QWidget *parent);
  void SetThumbnail(const QImage &image);
  void SetArea(const QRectF &area);
  const QImage &Thumbnail() const { return m_Thumbnail; }
  QRectF Area() const { return m_Area; }
  // Where the thumbnail lies in the widget (empty without one).
  QRectF ThumbnailRect() const;

 signals:
  void SigSetZoomCenter(QPointF centre);
  void SigWheel(int delta);

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;

 private:
  void CentreAt(QPointF pos);
  QImage m_Thumbnail;
  QRectF m_Area;
};

class CRadarControls : public CControlBase<GUI::CGlobalSectionFrame> {
  Q_OBJECT

 public:
  explicit CRadarControls(CColorModule *window);
  void Init();
  void CleanUp();
  void RebuildThumbnail();
  // The zoom slider and the 1:1 button follow the image view.
  void RefreshZoomControls();
  void Reset();
  HDRCollapsible *Section() const { return m_pSection; }
  CRadarImage *Image() const { return m_pImage; }
  QSlider *ZoomSlider() const { return m_pSlider; }
  GUI::CPushButton *OneToOneButton() const { return m_pOneToOne; }

 signals:
  void SigUpdate(uint flags);
  void SigWheel(int delta);
  void SigSetZoomCenter(QPointF centre);
  void SigSetZoomSlider(float v);
  void SigZoom1To1();

 public slots:
  void OnSetZoomArea(QRectF area);

 private:
  HDRCollapsible *m_pSection = nullptr;
  CRadarImage *m_pImage = nullptr;
  QSlider *m_pSlider = nullptr;
  GUI::CPushButton *m_pOneToOne = nullptr;
};

}  // namespace ColorModule
