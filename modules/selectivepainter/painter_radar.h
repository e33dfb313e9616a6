#pragma once
// The radar of the selective painter window: the whole current image small,
// with the part the canvas shows framed (a small diagonal cross when that
// part is less than 5 x 5 radar pixels). Pressing or dragging moves the
// canvas's zoom centre, the wheel zooms the canvas.

#include <QtCore/QPointF>
#include <QtCore/QRectF>

#include "kit/labels_frames.h"

class CSelectivePainter;

class CSePa_Radar : public GUI::iCBaseLabel {
  Q_OBJECT

 public:
  explicit CSePa_Radar(CSelectivePainter *window);

  void Reset();
  void LayoutPixmapRect();
  // The frame of a visible area (fractions of the image) in radar pixels;
  // all zero while the picture is 1 pixel or less on a side.
  QRect ZoomAreaRect(const QRectF &area) const;
  // A point as fractions of the picture; (-1, -1) without a picture.
  QPointF RelativePixmapPos(QPoint p) const;
  QRect PixmapArea() const { return m_PixmapRect; }
  QRectF ZoomArea() const { return m_ZoomArea; }

 signals:
  void SigUpdate(quint32 flags);
  void SigSetZoomCenter(const QPointF &centre);
  void SigWheel(int delta);

 public slots:
  void OnSetZoomAera(const QRectF &area) { m_ZoomArea = area; }

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

 private:
  CSelectivePainter *m_pWindow;
  bool m_bDragging = false;
  QRect m_PixmapRect;
  QRectF m_ZoomArea{0.0, 0.0, 1.0, 1.0};
};
