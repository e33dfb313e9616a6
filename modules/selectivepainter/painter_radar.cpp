/*
 * Shows a picture fitted and centred in a label, frames the visible part of it, and turns presses,
 * drags and wheel turns into signals. Painting recomputes m_PixmapRect first; the frame and the
 * mouse mapping both work from that rectangle, so until a layout has run, positions map to (-1,
 * -1). No zoom is changed here: the signals ask for it, and the frame follows whatever area
 * OnSetZoomAera last stored.
 */
#include "modules/selectivepainter/painter_radar.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>

#include <algorithm>

#include "kit/geometry_helpers.h"
#include "kit/numeric_helpers.h"
#include "kit/painting_helpers.h"
#include "kit/style_sheets.h"
#include "modules/selectivepainter/selective_painter.h"
#include "services/helper_services.h"

CSePa_Radar::CSePa_Radar(CSelectivePainter *window) : GUI::iCBaseLabel(window), m_pWindow(window) {
  setMouseTracking(true);
  SetMargin(qRound(3.0));
}

void CSePa_Radar::Reset() {
  setPixmap(QPixmap());
  m_bDragging = false;
  m_PixmapRect = QRect();
  m_ZoomArea = QRectF(0.0, 0.0, 1.0, 1.0);
}

void CSePa_Radar::LayoutPixmapRect() {
  // Cleared first, so an early return leaves no rectangle of an older picture behind.
  m_PixmapRect = QRect();
  const QRect inner = InnerRect();
  const QRect picture = PixmapRect();
  if (inner.isEmpty() || picture.isEmpty()) return;
  QRect r(inner.topLeft(), Helper::FitSizeToAspect(inner.size(), picture.size(), 0));
  // Half of the spare room goes before the picture: a 100 x 100 fit in a 200 x 100 inner area
  // moves right by 50 and down by 0.
  r.translate(qRound(std::max(0, inner.width() - r.width()) * 0.5), qRound(std::max(0, inner.height() - r.height()) * 0.5));
  m_PixmapRect = r;
}

QRect CSePa_Radar::ZoomAreaRect(const QRectF &a) const {
  const QRect p = m_PixmapRect;
  if (p.width() <= 1 || p.height() <= 1) return QRect(QPoint(0, 0), QPoint(0, 0));
  // Scaling by extent - 1 puts fraction 0 on the first pixel and 1 on the last: with origin 10 and
  // extent 101, 0.5 gives 60 and 1.0 gives 110.
  auto at = [](int origin, int extent, double f) {
    return origin + qRound(static_cast<float>(static_cast<double>(extent - 1) * f));
  };
  return QRect(QPoint(at(p.left(), p.width(), a.x()), at(p.top(), p.height(), a.y())),
               QPoint(at(p.left(), p.width(), a.x() + a.width()), at(p.top(), p.height(), a.y() + a.height())));
}

QPointF CSePa_Radar::RelativePixmapPos(QPoint p) const {
  const QRect ct = ContentsRect();
  if (m_PixmapRect.isEmpty() || ct.isEmpty()) return QPointF(-1.0, -1.0);
  const QPointF r = RelativePos(p);
  // The range ends are the first and last contents pixel counted from the picture's left edge.
  // Nothing is clamped, so a point beside the picture can give a fraction outside 0 to 1.
  const int x = Helper::Interpolate(-m_PixmapRect.left(), ct.width() - 1 - m_PixmapRect.left(), static_cast<float>(r.x()));
  const int y = Helper::Interpolate(-m_PixmapRect.top(), ct.height() - 1 - m_PixmapRect.top(), static_cast<float>(r.y()));
  return QPointF(static_cast<double>(x) / m_PixmapRect.width(), static_cast<double>(y) / m_PixmapRect.height());
}

void CSePa_Radar::mousePressEvent(QMouseEvent *event) {
  m_bDragging = true;
  emit SigSetZoomCenter(RelativePixmapPos(event->position().toPoint()));
  GUI::iCBaseLabel::mousePressEvent(event);
}

void CSePa_Radar::mouseMoveEvent(QMouseEvent *event) {
  // Mouse tracking also delivers moves with no button held; the flag set by the press filters
  // those out.
  if (m_bDragging) emit SigSetZoomCenter(RelativePixmapPos(event->position().toPoint()));
  GUI::iCBaseLabel::mouseMoveEvent(event);
}

void CSePa_Radar::mouseReleaseEvent(QMouseEvent *event) {
  m_bDragging = false;
  GUI::iCBaseLabel::mouseReleaseEvent(event);
}

void CSePa_Radar::wheelEvent(QWheelEvent *event) {
  emit SigWheel(Helper::WheelDelta(event));
  GUI::iCBaseLabel::wheelEvent(event);
}

void CSePa_Radar::paintEvent(QPaintEvent *) {
  LayoutPixmapRect();
  if (m_PixmapRect.isEmpty() || ContentsRect().isEmpty()) return;
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  bool ok = false;
  const QColor background = GUI::StyleColor(QStringLiteral("STYLE_BACKGROUND"), &ok);
  painter.fillRect(ContentsRect(), ok ? background : QColor(0, 0, 0));
  const QPixmap picture = pixmap();
  if (!picture.isNull()) painter.drawPixmap(m_PixmapRect, picture);
  painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
  const QRect z = ZoomAreaRect(m_ZoomArea);
  // A one pixel pen draws a rectangle one pixel wider and higher than its size, so the corner is
  // pulled in: for columns 10 to 14 the line still ends on 14.
  if (z.isValid() && z.width() >= 5 && z.height() >= 5)
    painter.drawRect(QRect(z.topLeft(), QPoint(z.right() - 1, z.bottom() - 1)));
  else
    GUI::DrawDiagonalCross(painter, QPointF((z.left() + z.right()) / 2, (z.top() + z.bottom()) / 2), 6.0f);
}
