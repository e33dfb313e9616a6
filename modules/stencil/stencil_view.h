#pragma once
// The stencil painter's large view: the image with the corrections applied,
// zoomed and panned, every stencil drawn as a destination circle, a dashed
// source circle and a line between them, and the mouse rules that create,
// select and drag stencils. The list itself (CStencilList) is the view's
// other half; the view hands it the image size and the displayed rectangle.
//
// Mouse: a left press in the new-stencil mode places one stencil and drags it
// until the release; a left press on a stencil grabs the handle under the
// pointer, elsewhere it pans; the release searches the moved stencil's source
// again. The right button shows the image without corrections while held.
// A double click on a source switches its automatic search, elsewhere it
// returns to the whole image. Stencils can only be edited while the smallest
// radius covers at least 6 view pixels.

#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QRectF>

#include "kit/image_buffers.h"
#include "kit/labels_frames.h"
#include "modules/stencil/stencil_list.h"

class QPainter;
class QPixmap;

// What the view reads of its window, besides what the list reads.
class IStencilViewOwner : public IStencilListOwner {
 public:
  // The preview with the corrections as a pixmap of the image's size; null
  // without one.
  virtual const QPixmap *ViewPixmap() = 0;
  // The pointer is over the window: the stencils are drawn only then.
  virtual bool MouseInside() const = 0;
  // The next left press places a new stencil.
  virtual bool NewStencilMode() const = 0;
  // Every source circle is drawn, not only those of the hovered and the
  // selected stencil.
  virtual bool ShowSources() const = 0;
};

class CStencilLabel : public GUI::CBaseLabel, public CStencilList {
  Q_OBJECT

 public:
  // The smallest stencil radius must cover this many view pixels for editing.
  static constexpr float kSmallestRadius = 0.009f;
  static constexpr float kEditablePixels = 6.0f;
  static constexpr float kWheelStep = 1.1f;

  CStencilLabel(QWidget *parent, IStencilViewOwner *owner);

  // Zoom 1, centre (0.5, 0.5), not panning, pointer outside, rectangles
  // empty; the stencils stay.
  void Reset();
  // Source and target rectangles, fit ratios and the centre range; clamps
  // the zoom centre and hands the rectangles to the list.
  void UpdateGeometry();
  // The point as fractions of the image; (-1, -1) while nothing is laid out.
  QPointF ImagePosFromWidget(QPoint point) const;
  bool IsEditable() const;

  float Zoom() const { return m_fZoom; }
  float GetMaxZoom() const;
  void SetZoom(float zoom);
  void ZoomBy(float factor);
  // The zoom at which the smallest radius covers 6 view pixels (at least 1).
  float GetFitZoom() const;
  void ZoomToFit();
  // The zoom slider's logarithmic position, 0..1.
  void SetZoomFraction(float fraction);
  float GetZoomFraction() const;
  // The part of the image on screen, as fractions.
  QRectF GetVisibleRectRel() const;

  QPointF ZoomCenter() const { return m_ZoomCenter; }
  QRectF CenterRange() const { return m_CenterRange; }
  QRectF SourceRect() const { return m_SourceRect; }
  QRectF TargetRect() const { return m_TargetRect; }
  bool IsPanning() const { return m_bPanning; }
  bool IsPointerInside() const { return m_bPointerInside; }
  bool ShowsUncorrected() const { return m_bShowUncorrected; }

  // Hover test and dragging of every handle at a pointer position (view
  // pixels and image fractions): the topmost stencil under the pointer wins.
  void TrackHandles(QPoint point, const QPointF &imagePos, bool leftButton);
  // Releases the grabbed flag of every handle (deselects).
  void ReleaseGrabs();

 signals:
  void SigUpdate();
  void SigSetNewStencil(bool on);
  void SigToggleBestMatch();
  void SigCreatePixmap();

 public slots:
  void OnSetZoomCenter(QPointF centre);
  void OnWheel(int delta, QPoint position);
  void OnZoomIn();
  void OnZoomOut();

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void NotifyCreatePixmap() override;

 private:
  QSize OwnerImageSize() const;
  bool HasImage() const;
  QSizeF FittedSize() const;
  void StorePointer(QPoint point);
  void TrackHandle(CStencilHandle &handle, QPoint point, const QPointF &imagePos, bool leftButton);
  void Grab(CStencil &stencil, const QPointF &imagePos, bool leftButton);
  void DrawStencils(QPainter &painter);
  void DrawStencil(QPainter &painter, const CStencil &stencil);
  void DrawHandle(QPainter &painter, const CStencilHandle &handle, const QColor &colour);
  void DrawNewStencilCursor(QPainter &painter);
  QColor PenColour(const CStencil &stencil) const;

  IStencilViewOwner *m_pOwner;
  float m_fZoom = 1.0f;
  bool m_bPanning = false;
  bool m_bPointerInside = false;
  bool m_bShowUncorrected = false;
  QPointF m_ZoomCenter{0.5, 0.5};
  double m_dFitRatioX = 1.0;
  double m_dFitRatioY = 1.0;
  QPointF m_LastPointer;  // fractions of the contents rectangle
  QPoint m_LastPointerPixel;
  QPointF m_PanAnchor;
  QRectF m_SourceRect;
  QRectF m_TargetRect;
  QRectF m_CenterRange;
  QPointF m_PointerImagePos;
};
