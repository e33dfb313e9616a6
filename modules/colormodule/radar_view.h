#pragma once
// The colour module's navigator: a small copy of the module's input image
// with a white frame around the part the image view shows (an X where that
// part is smaller than 5 x 5 pixels). Pressing or dragging in it centres the
// view there, the wheel over it zooms the view; below it a 1:1 button and a
// logarithmic zoom slider.

#include <QtCore/QRectF>
#include <QtGui/QImage>

#include "kit/image_buffers.h"
#include "modules/colormodule/base_controls.h"

class HDRCollapsible;

namespace ColorModule {

class CRadarControls;

class CRadarImage : public GUI::CBaseLabel {
  Q_OBJECT

 public:
  static constexpr float kMargin = 3.0f;
  // Frames with a side below this many pixels are marked with an X.
  static constexpr double kSmallestFrame = 5.0;

  explicit CRadarImage(CRadarControls *owner);
  ~CRadarImage() override;

  void InitView();
  // Resamples the module's input image to the widget; nothing without one.
  // Throws Helper::CExceptionInvalidParameter when the fitted size is below 1.
  void CreateImage();
  void CleanUp();

  const QImage &RadarImage() const { return m_Image; }
  QRectF ImageRect() const { return m_ImageRect; }
  QRectF ZoomArea() const { return m_ZoomArea; }
  // The frame of the zoom area in widget coordinates (empty when the image
  // rectangle has no room for one).
  QRectF FrameRect() const;

 signals:
  void SigUpdate(uint flags);
  void SigWheel(int delta);
  void SigSetZoomCenter(QPointF centre);

 public slots:
  void OnSetZoomArea(QRectF area);

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

 private:
  void UpdateImageRect();
  QPointF ToImagePosRel(QPointF pos) const;

  CRadarControls *m_pOwner;
  bool m_bDragging = false;
  Helper::CARGB32Buffer m_Pixels;
  QImage m_Image;
  QRectF m_ImageRect;
  QRectF m_ZoomArea{0, 0, 1, 1};
};

class CRadarControls : public CControlBase<GUI::CGlobalSectionFrame> {
  Q_OBJECT

 public:
  explicit CRadarControls(CColorModule *window);
  ~CRadarControls() override;

  void Init() { m_pImage->InitView(); }
  void CleanUp() { m_pImage->CleanUp(); }
  void Reset();
  // The 1:1 button and the slider follow the image view's zoom.
  void UpdateZoomControls();

  HDRCollapsible *Section() const { return m_pSection; }
  CRadarImage *Image() const { return m_pImage; }
  GUI::CSlider *ZoomSlider() const { return m_pSlider; }
  GUI::CPushButton *OneToOneButton() const { return m_pOneToOne; }

 signals:
  void SigUpdate(uint flags);

 public slots:
  void OnUpdate(uint flags) { emit SigUpdate(flags); }
  void OnZoom();

 private:
  HDRCollapsible *m_pSection = nullptr;
  CRadarImage *m_pImage = nullptr;
  GUI::CPushButton *m_pOneToOne = nullptr;
  GUI::CSlider *m_pSlider = nullptr;
};

}  // namespace ColorModule
