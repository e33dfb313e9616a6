#pragma once
// Point, rectangle and size geometry. QRect corners are inclusive (width =
// right - left + 1); a rectangle is valid when right >= left and bottom >= top.

#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QRectF>
#include <QtCore/QSize>
#include <QtCore/QSizeF>

namespace Helper {

float Distance(QPointF a, QPointF b);
float DistanceSquared(QPointF a, QPointF b);

// Direction from `from` to `to` in degrees, y axis up, 0 to the right,
// counter-clockwise, in 0..360; 0 for equal points.
float AngleBetweenPoints(QPointF from, QPointF to);

QPoint MinPoint(QPoint a, QPoint b);
QPoint MaxPoint(QPoint a, QPoint b);
QPoint BoundPoint(QPoint v, QPoint a, QPoint b);
QPointF BoundPointF(QPointF v, QPointF a, QPointF b);

// r's left and right clamped between bounds.left and bounds.right, top and
// bottom between bounds.top and bounds.bottom; in place.
void BoundRect(QRect &r, const QRect &bounds);

// Rounded half away from zero, or truncated toward zero.
QPoint ToPoint(QPointF p, bool rounded);

// r valid and p.x < r.width, p.y < r.height (no lower bound on p).
bool IsPointInsideSize(QRect r, QPoint p);
// 0 <= p < s in both coordinates.
bool IsPointInSize(QPoint p, QSize s);
bool IsPointInsideSizeF(QRectF r, QPointF p);
bool RectFitsSize(QRect r, QSize s);
bool IsEqualPointF(QPointF a, QPointF b);

// Size adjusted to the aspect of `aspect`: mode 1 keeps the width, mode 2 the
// height, any other mode fits inside. Unchanged when a side is not positive.
QSizeF FitSizeToAspectF(QSizeF size, QSizeF aspect, int mode);
QSize FitSizeToAspect(QSize size, QSize aspect, int mode);

}  // namespace Helper
