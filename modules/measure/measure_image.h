#pragma once
// The measure module's image view and its overview.
//
// The view shows the post-processing result or, while the module shows the
// reference image, the reference image of the current profile, zoomable from
// the fitted picture (zoom 1) up to MaxZoomFactor(). Each of the two images
// keeps its own zoom factor and centre. Centres and zoom areas are relative
// to the image (0..1). Measuring lines are drawn over the picture; a press
// near a point or a line selects it and a drag moves it.
//
// The overview shows the whole image with a frame around the part the view
// shows; pressing or dragging in it centres the view there and its wheel
// zooms the view.

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include "kit/image_buffers.h"
#include "kit/labels_frames.h"
#include "modules/measure/measure_elements.h"

class CMeasureModule;
class QLabel;

namespace MeasureModule {

class CImageControls;
class CRadarControls;

class CImage : public GUI::CBaseLabel {
  Q_OBJECT

 public:
  explicit CImage(CImageControls *owner);
  ~CImage() override;

  // ---- zoom ----
  void SetZoomParamRel(QPointF centre, float factor);
  void UpdateLayout();
  float MeanScale(QSizeF size) const;
  float ZoomFactorForPixelScale(float pixels) const;
  float MaxZoomFactor() const;
  float ZoomRel() const;
  void SetZoomRel(float fraction);

  // ---- positions (widget coordinates in, relative image coordinates out) ----
  bool IsOnImage(QPointF p) const;
  QPointF ImagePosRel(QPointF p) const;

  // ---- the module's update ----
  bool UpdateDisplayImage();
  void Update(uint uiUpdateFlags);

  // ---- elements ----
  void AddElement();
  CElement ActiveElement() const;
  const QList<CElement> &Elements() const { return m_Elements; }
  // Selects the element's line (or its start or end point with `point` 1 or
  // 2) and clears every other selection; an index outside the list clears all.
  void SelectElement(int index, int point = 0);

  // ---- the image on display ----
  // The reference image while the module shows it, else the post-processing
  // result; invalid when there is none.
  Helper::SImageRef SourceImage();
  // The current profile's reference image, read from its file at every call.
  Helper::SImageRef ReferenceImage();
  bool LoadReferenceImage();
  bool LoadReferenceImage(const QString &path, bool showProgress);
  bool LoadReferenceImageOfProfile(const QString &path);

  // ---- state, for the controls and the painting ----
  bool ShowsReference() const;
  float ZoomFactor() const { return m_fZoom[Current()]; }
  QPointF ZoomCenter() const { return m_ZoomCenter[Current()]; }
  QRectF ZoomArea() const { return m_ZoomArea[Current()]; }
  // The state kept for the result image (false) or the reference image (true).
  float ZoomFactorOf(bool reference) const { return m_fZoom[reference ? 1 : 0]; }
  QPointF ZoomCenterOf(bool reference) const { return m_ZoomCenter[reference ? 1 : 0]; }
  const QImage &DisplayImage() const { return m_DisplayImage; }
  QRectF ImageRect() const { return m_ImageRect; }
  QPointF ImageOffset() const { return m_ImageOffset; }
  QPointF FitRatio() const { return m_FitRatio; }
  float DisplayScale() const { return m_fDisplayScale; }
  float FitScale() const { return m_fFitScale; }
  float GridSpacing() const { return m_fGridSpacing; }
  QPointF GridSpacingRel() const { return m_GridSpacingRel; }
  QLabel *CursorLabel() const { return m_pCursorLabel; }
  CImageControls *Owner() const { return m_pOwner; }

 signals:
  void SigUpdate(uint uiUpdateFlags);
  void SigSetZoomArea(QRectF fRectZoomAreaRel);
  void SigMouseColor(bool bValid, QColor color);
  void SigSetSrcColor(QColor color, QPointF fPntPosRel);
  void SigSetDstColor(QColor color, QPointF fPntPosRel);

 public slots:
  void OnSetZoomCenter(QPointF fPntCenterRel);
  void OnDoubleClick(QPointF rfPntPos);
  void OnWheel(int iDelta);
  void OnZoomIn();
  void OnZoomOut();
  void OnZoom1To1();

 protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;

 private:
  int Current() const { return ShowsReference() ? 1 : 0; }
  CMeasureModule *Module() const;
  QPointF ToWidget(QPointF rel) const;
  void PaintGrid(QPainter &painter) const;
  void PaintElements(QPainter &painter) const;

  CImageControls *m_pOwner;
  Helper::CARGB32Buffer m_Display;
  Helper::CRGB48Buffer m_Reference;
  QImage m_DisplayImage;
  float m_fDisplayScale = 1.0f;
  float m_fFitScale = 1.0f;
  QPointF m_ImageOffset{0.0, 0.0};
  QPointF m_FitRatio{1.0, 1.0};
  QRectF m_ImageRect{0.0, 0.0, 0.0, 0.0};
  QLabel *m_pCursorLabel = nullptr;
  float m_fZoom[2] = {1.0f, 1.0f};
  QPointF m_ZoomCenter[2] = {QPointF(0.5, 0.5), QPointF(0.5, 0.5)};
  QRectF m_ZoomArea[2];
  float m_fGridSpacing = 0.0f;
  QPointF m_GridSpacingRel{0.0, 0.0};
  QList<CElement> m_Elements;
  // The pointer drag: the element, the part (0 line, 1 start, 2 end) and
  // where the last move ended, relative to the image.
  int m_iDragElement = -1;
  int m_iDragPart = 0;
  QPointF m_DragLast;
};

class CRadarImage : public GUI::CBaseLabel {
  Q_OBJECT

 public:
  explicit CRadarImage(CRadarControls *owner);
  ~CRadarImage() override;

  bool UpdateImage();
  void UpdateLayout();

  const QImage &OverviewImage() const { return m_Image; }
  QRectF ImageRect() const { return m_ImageRect; }
  QRectF ZoomArea() const { return m_ZoomArea; }

 signals:
  void SigUpdate(uint uiUpdateFlags);
  void SigWheel(int iDelta);
  void SigSetZoomCenter(QPointF fPntCenterRel);

 public slots:
  void OnSetZoomArea(QRectF fRectZoomAreaRel);

 protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;

 private:
  void CentreAt(QPointF pos);

  CRadarControls *m_pOwner;
  Helper::CARGB32Buffer m_Pixels;
  QImage m_Image;
  QRectF m_ImageRect{0.0, 0.0, 0.0, 0.0};
  QRectF m_ZoomArea{0.0, 0.0, 1.0, 1.0};
  bool m_bDragging = false;
};

}  // namespace MeasureModule
