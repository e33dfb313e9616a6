#pragma once
// The stencil painter's overview: the whole image without corrections,
// centred in the widget, with a white frame around the part the large view
// shows (a small cross where that part is too small for a frame). Pressing
// or dragging moves the large view's zoom centre to the pointer; the wheel
// zooms the large view.

#include <QtCore/QPointF>
#include <QtCore/QRectF>

#include "kit/image_buffers.h"
#include "kit/labels_frames.h"

class QPixmap;

// What the overview reads of its window.
class IStencilRadarOwner {
 public:
  virtual ~IStencilRadarOwner() = default;
  // The image the window was opened on (invalid while it is hidden).
  virtual Helper::SImageRef RadarImage() const = 0;
  // The plain image as a pixmap of the image's size; null without one.
  virtual const QPixmap *RadarPixmap() = 0;
  // The part of the image the large view shows, as fractions.
  virtual QRectF VisibleRectRel() const = 0;
};

class CStencilPainterRadarLabel : public GUI::CBaseLabel {
  Q_OBJECT

 public:
  // Frames narrower or lower than this many pixels become a cross.
  static constexpr double kSmallestFrame = 5.0;
  static constexpr float kCrossSize = 6.0f;

  CStencilPainterRadarLabel(QWidget *parent, IStencilRadarOwner *owner);

  // Not dragging, rectangles empty.
  void Reset();
  // The contents, source and target rectangles from the widget and the image.
  void UpdateGeometry();
  // The point as fractions of the drawn image (outside 0..1 beside it);
  // (-1, -1) while nothing is drawn.
  QPointF RelPosFromWidget(QPoint point) const;
  // A rectangle of image fractions in widget pixels; empty while nothing is drawn.
  QRectF WidgetRectFromRel(const QRectF &rel) const;
  // The frame as painted (its right and bottom edges one pixel in).
  QRectF FrameRect() const;

  QRectF ContentsRect() const { return m_ContentsRect; }
  QRectF SourceRect() const { return m_SourceRect; }
  QRectF TargetRect() const { return m_TargetRect; }
  bool IsDragging() const { return m_bDragging; }

 signals:
  void SigUpdate();
  void SigSetZoomCenter(QPointF centre);
  void SigWheel(int delta, QPoint position);

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

 private:
  IStencilRadarOwner *m_pOwner;
  bool m_bDragging = false;
  QRectF m_ContentsRect;
  QRectF m_SourceRect;
  QRectF m_TargetRect;
};
