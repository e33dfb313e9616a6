/*
 * Draws lines, arcs, circles, crosses, polygons and frames with the caller's painter. The shadowed
 * variants share one sequence: a ShadowPen saves the painter, the figure is drawn one pixel right
 * and down in a dark colour, UseOwnPen() switches back, and the figure is drawn again on top. The
 * order matters because the second pass must cover the first. The plain circle, arc and cross
 * functions change no painter state and use the pen already set.
 */
#include "kit/painting_helpers.h"

#include <QtCore/QLineF>
#include <QtCore/QRectF>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtGui/QPolygon>

#include "kit/numeric_helpers.h"

namespace GUI {

namespace {
const QColor kShadowColour(46, 46, 46);

// Saves the painter state and switches to the shadow pen; restores on destruction.
class ShadowPen {
 public:
  // The caller's pen is copied first, so the shadow keeps its style and caps.
  ShadowPen(QPainter &painter, int penWidth) : m_painter(painter), m_ownPen(painter.pen()) {
    m_painter.save();
    QPen shadow = m_ownPen;
    shadow.setColor(kShadowColour);
    // The width applies to the shadow alone; the figure keeps the caller's width. Zero or less
    // leaves both equal.
    if (penWidth > 0) shadow.setWidth(penWidth);
    m_painter.setPen(shadow);
  }
  ~ShadowPen() { m_painter.restore(); }
  ShadowPen(const ShadowPen &) = delete;
  ShadowPen &operator=(const ShadowPen &) = delete;

  // Switches from the shadow to the painter's own pen for the figure itself.
  void UseOwnPen() { m_painter.setPen(m_ownPen); }

 private:
  QPainter &m_painter;
  QPen m_ownPen;
};

QRect SquareAround(QPoint c, int r, int shift) {
  // Both corners are inclusive, so the side is 2r + 1: radius 5 around (10, 10) spans 5 to 15,
  // with the centre on a pixel.
  return QRect(QPoint(c.x() - r + shift, c.y() - r + shift), QPoint(c.x() + r + shift, c.y() + r + shift));
}

QPointF RoundedPoint(QPointF pos) {
  return QPointF(Helper::RoundToInt(static_cast<float>(pos.x())), Helper::RoundToInt(static_cast<float>(pos.y())));
}

// Edges are inclusive, so a rectangle one pixel wide, where right equals left, is valid.
bool IsValidRect(const QRect &r) { return r.right() >= r.left() && r.bottom() >= r.top(); }
}  // namespace

void DrawPolygon(QPainter &painter, const QPoint *points, unsigned count) {
  painter.save();
  if (points != nullptr && count > 0) {
    QPolygon polygon(static_cast<int>(count));
    for (unsigned i = 0; i < count; ++i) polygon[static_cast<int>(i)] = points[i];
    // With the odd-even rule, areas that the outline encloses twice stay unfilled.
    painter.drawPolygon(polygon, Qt::OddEvenFill);
  }
  painter.restore();
}

void DrawLineWithShadow(QPainter &painter, QLine line, int penWidth) {
  ShadowPen shadow(painter, penWidth);
  painter.drawLine(line.translated(1, 1));
  shadow.UseOwnPen();
  painter.drawLine(line);
}

void DrawArc(QPainter &painter, QPoint centre, int r, int startDeg, int spanDeg) {
  if (r < 1) return;
  // QPainter measures arcs in sixteenths of a degree, counter-clockwise from three o'clock: 90
  // degrees become 1440.
  painter.drawArc(SquareAround(centre, r, 0), startDeg * 16, spanDeg * 16);
}

void DrawArcWithShadow(QPainter &painter, QPoint centre, int r, int startDeg, int spanDeg, int penWidth) {
  ShadowPen shadow(painter, penWidth);
  // Same limit as in DrawArc(), so shadow and figure are skipped together.
  if (r > 0) painter.drawArc(SquareAround(centre, r, 1), startDeg * 16, spanDeg * 16);
  shadow.UseOwnPen();
  DrawArc(painter, centre, r, startDeg, spanDeg);
}

void DrawRectArcWithShadow(QPainter &painter, QRect rect, int startDeg, int spanDeg, int penWidth) {
  ShadowPen shadow(painter, penWidth);
  painter.drawArc(rect.translated(1, 1), startDeg * 16, spanDeg * 16);
  shadow.UseOwnPen();
  painter.drawArc(rect, startDeg * 16, spanDeg * 16);
}

void DrawCircle(QPainter &painter, QPoint centre, int r) {
  if (r <= 0) return;
  painter.drawEllipse(SquareAround(centre, r, 0));
}

void DrawCircleF(QPainter &painter, QPointF centre, float r) {
  if (!(r > 0.0f)) return;
  // The side is exactly 2r, one less than in the integer version.
  painter.drawEllipse(QRectF(centre.x() - r, centre.y() - r, 2.0 * r, 2.0 * r));
}

void DrawArcF(QPainter &painter, QPointF centre, float r, float startDeg, float spanDeg) {
  if (!(r > 0.0f)) return;
  // Rounding after the scaling keeps fractions of a degree: 10.1 degrees become 161.6 and then
  // 162.
  painter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2.0 * r, 2.0 * r), Helper::RoundToInt(startDeg * 16.0f),
                  Helper::RoundToInt(spanDeg * 16.0f));
}

void DrawCircleWithShadow(QPainter &painter, QPoint centre, int r, int penWidth) {
  if (r <= 0) return;
  ShadowPen shadow(painter, penWidth);
  // Only the pen differs for the shadow, so a brush set by the caller fills this circle too.
  painter.drawEllipse(SquareAround(centre, r, 1));
  shadow.UseOwnPen();
  DrawCircle(painter, centre, r);
}

void DrawCross(QPainter &painter, QPointF pos, float size) {
  // Rounding puts the centre on whole coordinates: (10.5, 4.2) becomes (11, 4).
  const QPointF p = RoundedPoint(pos);
  // size is the full length of each stroke, half to either side of the centre.
  const double h = size / 2.0f;
  painter.drawLine(QLineF(p.x() - h, p.y(), p.x() + h, p.y()));
  painter.drawLine(QLineF(p.x(), p.y() - h, p.x(), p.y() + h));
}

void DrawDiagonalCross(QPainter &painter, QPointF pos, float size) {
  const QPointF p = RoundedPoint(pos);
  const double h = size / 2.0f;
  // Here size is the side of the enclosing square, so the strokes are longer than in DrawCross().
  painter.drawLine(QLineF(p.x() - h, p.y() - h, p.x() + h, p.y() + h));
  painter.drawLine(QLineF(p.x() + h, p.y() - h, p.x() - h, p.y() + h));
}

void DrawCrossWithShadow(QPainter &painter, QPointF pos, float size, int penWidth) {
  ShadowPen shadow(painter, penWidth);
  DrawCross(painter, pos + QPointF(1, 1), size);
  shadow.UseOwnPen();
  DrawCross(painter, pos, size);
}

void DrawDiagonalCrossWithShadow(QPainter &painter, QPointF pos, float size, int penWidth) {
  ShadowPen shadow(painter, penWidth);
  DrawDiagonalCross(painter, pos + QPointF(1, 1), size);
  shadow.UseOwnPen();
  DrawDiagonalCross(painter, pos, size);
}

void DrawRectOutline(QPainter &painter, QRect rect, QColor colour) {
  painter.save();
  if (IsValidRect(rect)) {
    painter.setPen(QPen(colour, 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height. Shrinking by
    // one keeps it inside: for 0..9 the rectangle passed is 0..8 and the outline ends at 9.
    painter.drawRect(QRect(QPoint(rect.left(), rect.top()), QPoint(rect.right() - 1, rect.bottom() - 1)));
  }
  painter.restore();
}

void DrawBevelFrame(QPainter &painter, QRect rect, QColor topLeft, QColor bottomRight) {
  painter.save();
  if (IsValidRect(rect)) {
    painter.setPen(QPen(bottomRight));
    painter.drawLine(QPoint(rect.right(), rect.bottom()), QPoint(rect.right(), rect.top()));
    painter.drawLine(QPoint(rect.right(), rect.bottom()), QPoint(rect.left(), rect.bottom()));
    // Drawn second, so the top right and bottom left corners, which both pairs of lines share,
    // take the topLeft colour.
    painter.setPen(QPen(topLeft));
    painter.drawLine(QPoint(rect.left(), rect.top()), QPoint(rect.right(), rect.top()));
    painter.drawLine(QPoint(rect.left(), rect.top()), QPoint(rect.left(), rect.bottom()));
  }
  painter.restore();
}

}  // namespace GUI
