/*
 * Implements the point, rectangle and size arithmetic on plain values, without shared state. The
 * clamping functions all go through ClampInterval, one coordinate at a time, and the two aspect
 * functions follow the same case split, one keeping fractions and the other rounding to whole
 * pixels. Ratios and distances are computed in float even where the input holds doubles.
 */
#include "kit/geometry_helpers.h"

#include <cmath>

#include "kit/numeric_helpers.h"

namespace Helper {

namespace {
constexpr float kFloatEpsilon = 1.1920929e-6f;
constexpr float kDegreesPerRadian = 57.29578f;

// QRect stores an empty width as right = left - 1, so a rectangle of width or height 0 fails this
// test.
bool IsValidRect(const QRect &r) { return r.right() >= r.left() && r.bottom() >= r.top(); }
}  // namespace

float DistanceSquared(QPointF a, QPointF b) {
  const float dx = static_cast<float>(b.x() - a.x());
  const float dy = static_cast<float>(b.y() - a.y());
  return dx * dx + dy * dy;
}

float Distance(QPointF a, QPointF b) { return std::sqrt(DistanceSquared(a, b)); }

float AngleBetweenPoints(QPointF from, QPointF to) {
  const double dx = to.x() - from.x();
  const double dy = to.y() - from.y();
  // Without a direction atan2 would only reflect the signs of the zeros, so coinciding points get
  // a fixed 0.
  if (std::fabs(dx) <= 1e-12 && std::fabs(dy) <= 1e-12) return 0.0f;
  // Screen y grows downward, hence the minus: from (0, 0) to (0, -10) the call is atan2(10, 0),
  // which is 90 degrees, straight up.
  return WrapAngle(static_cast<float>(std::atan2(-dy, dx)) * kDegreesPerRadian);
}

QPoint MinPoint(QPoint a, QPoint b) { return QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())); }

QPoint MaxPoint(QPoint a, QPoint b) { return QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())); }

QPoint BoundPoint(QPoint v, QPoint a, QPoint b) {
  return QPoint(ClampInterval(v.x(), a.x(), b.x()), ClampInterval(v.y(), a.y(), b.y()));
}

QPointF BoundPointF(QPointF v, QPointF a, QPointF b) {
  return QPointF(ClampInterval(v.x(), a.x(), b.x()), ClampInterval(v.y(), a.y(), b.y()));
}

void BoundRect(QRect &r, const QRect &bounds) {
  const int left = ClampInterval(r.left(), bounds.left(), bounds.right());
  const int right = ClampInterval(r.right(), bounds.left(), bounds.right());
  const int top = ClampInterval(r.top(), bounds.top(), bounds.bottom());
  const int bottom = ClampInterval(r.bottom(), bounds.top(), bounds.bottom());
  r.setCoords(left, top, right, bottom);
}

QPoint ToPoint(QPointF p, bool rounded) {
  if (rounded) return QPoint(RoundToInt(static_cast<float>(p.x())), RoundToInt(static_cast<float>(p.y())));
  return QPoint(static_cast<int>(p.x()), static_cast<int>(p.y()));
}

bool IsPointInsideSize(QRect r, QPoint p) { return IsValidRect(r) && p.x() < r.width() && p.y() < r.height(); }

bool IsPointInSize(QPoint p, QSize s) {
  return 0 <= p.x() && p.x() <= s.width() - 1 && 0 <= p.y() && p.y() <= s.height() - 1;
}

bool IsPointInsideSizeF(QRectF r, QPointF p) {
  return r.width() > 0 && r.height() > 0 && p.x() >= 0 && p.y() >= 0 && p.x() < r.width() && p.y() < r.height();
}

bool RectFitsSize(QRect r, QSize s) { return IsValidRect(r) && r.width() >= s.width() && r.height() >= s.height(); }

bool IsEqualPointF(QPointF a, QPointF b) {
  return std::fabs(static_cast<float>(a.x()) - static_cast<float>(b.x())) < kFloatEpsilon &&
         std::fabs(static_cast<float>(a.y()) - static_cast<float>(b.y())) < kFloatEpsilon;
}

QSizeF FitSizeToAspectF(QSizeF size, QSizeF aspect, int mode) {
  if (size.width() <= 0 || size.height() <= 0 || aspect.width() <= 0 || aspect.height() <= 0) return size;
  const float r = static_cast<float>(aspect.width()) / static_cast<float>(aspect.height());
  QSizeF out = size;
  if (mode == 1) {
    out.setHeight(size.width() / r);
  } else if (mode == 2) {
    out.setWidth(size.height() * r);
  } else {
    // The side that is too long for the wanted ratio gets shortened: 300 x 200 at 1:1 has 1.5
    // against 1 and becomes 200 x 200. Equal ratios leave the size untouched.
    const float current = static_cast<float>(size.width()) / static_cast<float>(size.height());
    if (r < current)
      out.setWidth(size.height() * r);
    else if (r > current)
      out.setHeight(size.width() / r);
  }
  return out;
}

QSize FitSizeToAspect(QSize size, QSize aspect, int mode) {
  if (size.width() <= 0 || size.height() <= 0 || aspect.width() <= 0 || aspect.height() <= 0) return size;
  const float r = static_cast<float>(aspect.width()) / static_cast<float>(aspect.height());
  double w = size.width();
  double h = size.height();
  if (mode == 1) {
    h = w / r;
  } else if (mode == 2) {
    w = h * r;
  } else {
    const float current = static_cast<float>(size.width()) / static_cast<float>(size.height());
    if (r < current)
      w = h * r;
    else if (r > current)
      h = w / r;
  }
  // Rounding waits until here so that the division works on fractions: 100 x 50 at 3:2 in mode 1
  // gives a height of 66.67, hence 67.
  return QSize(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
}

}  // namespace Helper
