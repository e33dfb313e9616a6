// The stencil painter's overview (see the header).
#include "modules/stencil/stencil_radar_view.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QWheelEvent>

#include <algorithm>

#include "kit/geometry_helpers.h"
#include "kit/painting_helpers.h"

namespace {
// Room left free around the drawn image.
constexpr double kBorder = 3.0;
}  // namespace

CStencilPainterRadarLabel::CStencilPainterRadarLabel(QWidget *parent, IStencilRadarOwner *owner)
    : GUI::CBaseLabel(parent), m_pOwner(owner) {
  SetMargin(0.0f);
  // With tracking on, move events arrive even when no button is held, so mouseMoveEvent has to
  // check m_bDragging itself.
  setMouseTracking(true);
  Reset();
}

// Ends a drag and empties the cached rectangles; painting and the coordinate mapping then find no
// image until UpdateGeometry has run again.
void CStencilPainterRadarLabel::Reset() {
  m_bDragging = false;
  m_ContentsRect = m_SourceRect = m_TargetRect = QRectF();
}

// Has to run again after a change of the widget's size or of the image, since painting and mapping
// use only the cached rectangles. They are cleared first, so an early return leaves m_TargetRect
// empty, the sign for "no image" in the other methods.
void CStencilPainterRadarLabel::UpdateGeometry() {
  m_ContentsRect = m_SourceRect = m_TargetRect = QRectF();
  const QRectF contents = ContentsRectF();
  const Helper::SImageRef image = m_pOwner != nullptr ? m_pOwner->RadarImage() : Helper::SImageRef();
  if (contents.width() <= 0.0 || contents.height() <= 0.0 || !image.IsValid()) return;
  m_ContentsRect = contents;
  m_SourceRect = QRectF(0.0, 0.0, image.size.width(), image.size.height());
  const QSizeF room(contents.width() - 2.0 * kBorder, contents.height() - 2.0 * kBorder);
  if (room.width() <= 0.0 || room.height() <= 0.0) return;
  const QSizeF target = Helper::FitSizeToAspectF(room, QSizeF(image.size), 0);
  // Centres the image in the contents: a target of 150 x 100 in contents of 206 x 106 at the
  // origin starts at (28, 3).
  m_TargetRect = QRectF(contents.left() + std::max(0.0, contents.width() - target.width()) / 2.0,
                        contents.top() + std::max(0.0, contents.height() - target.height()) / 2.0, target.width(),
                        target.height());
}

// Clamps to the contents, not to the drawn image, so a point in the free border gives values
// outside 0 to 1: with the image starting at 28 and 150 wide, x = 0 becomes about -0.19. Without
// an image the result is (-1, -1), and the mouse handlers emit that too.
QPointF CStencilPainterRadarLabel::RelPosFromWidget(QPoint point) const {
  if (m_TargetRect.isEmpty()) return QPointF(-1.0, -1.0);
  const double x = std::clamp<double>(point.x(), m_ContentsRect.left(), m_ContentsRect.right());
  const double y = std::clamp<double>(point.y(), m_ContentsRect.top(), m_ContentsRect.bottom());
  return QPointF((x - m_TargetRect.left()) / m_TargetRect.width(), (y - m_TargetRect.top()) / m_TargetRect.height());
}

QRectF CStencilPainterRadarLabel::WidgetRectFromRel(const QRectF &rel) const {
  if (m_TargetRect.isEmpty()) return QRectF();
  const double left = rel.left() * m_TargetRect.width() + m_TargetRect.left();
  const double top = rel.top() * m_TargetRect.height() + m_TargetRect.top();
  const double right = (rel.left() + rel.width()) * m_TargetRect.width() + m_TargetRect.left();
  const double bottom = (rel.top() + rel.height()) * m_TargetRect.height() + m_TargetRect.top();
  return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QRectF CStencilPainterRadarLabel::FrameRect() const {
  if (m_pOwner == nullptr) return QRectF();
  QRectF frame = WidgetRectFromRel(m_pOwner->VisibleRectRel());
  if (frame.isNull()) return frame;
  // A one pixel pen draws its right and bottom lines one pixel beyond the rectangle's size, so an
  // area 40 wide needs a frame of 39. An area narrower than one pixel turns negative here, and
  // paintEvent then compares that size with its limit.
  frame.setWidth(frame.width() - 1.0);
  frame.setHeight(frame.height() - 1.0);
  return frame;
}

void CStencilPainterRadarLabel::mousePressEvent(QMouseEvent *event) {
  m_bDragging = true;
  emit SigSetZoomCenter(RelPosFromWidget(event->position().toPoint()));
  GUI::CBaseLabel::mousePressEvent(event);
}

void CStencilPainterRadarLabel::mouseMoveEvent(QMouseEvent *event) {
  if (m_bDragging) emit SigSetZoomCenter(RelPosFromWidget(event->position().toPoint()));
  GUI::CBaseLabel::mouseMoveEvent(event);
}

void CStencilPainterRadarLabel::mouseReleaseEvent(QMouseEvent *event) {
  m_bDragging = false;
  GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CStencilPainterRadarLabel::wheelEvent(QWheelEvent *event) {
  // The position is in widget pixels here, unlike the relative one of SigSetZoomCenter.
  emit SigWheel(event->angleDelta().y(), event->position().toPoint());
  GUI::CBaseLabel::wheelEvent(event);
}

void CStencilPainterRadarLabel::paintEvent(QPaintEvent *) {
  const QPixmap *pixmap = m_pOwner != nullptr ? m_pOwner->RadarPixmap() : nullptr;
  if (pixmap == nullptr || pixmap->isNull() || m_SourceRect.isEmpty() || m_TargetRect.isEmpty()) return;
  QPainter painter(this);
  // Source mode replaces the pixels beneath, alpha included, instead of blending; the frame is
  // drawn after the switch back to SourceOver.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.fillRect(m_ContentsRect, BackgroundColor());
  painter.drawPixmap(m_TargetRect, *pixmap, m_SourceRect);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setPen(QPen(QColor(255, 255, 255, 255), 1, Qt::SolidLine));
  const QRectF frame = FrameRect();
  // At high zoom the visible part gets too small for a recognisable frame, so a cross marks its
  // centre.
  if (frame.width() >= kSmallestFrame && frame.height() >= kSmallestFrame)
    painter.drawRect(frame);
  else
    GUI::DrawDiagonalCross(painter, frame.center(), kCrossSize);
}
