/*
 * Mixes and compares colours and paints or converts whole images in place. The colour functions
 * work on QColor values and return new ones, while the image functions check their arguments first
 * and report through a bool. The wheel and the grey conversion write 32-bit pixels directly
 * through scanLine(), which detaches a shared image, so other copies of it keep their content. The
 * checkerboard goes through QPainter instead.
 */
#include "kit/color_image_helpers.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <algorithm>
#include <cmath>

#include "kit/numeric_helpers.h"

namespace Helper {

namespace {
// Clamping keeps a t outside 0 to 1 from overshooting: from 10 to 20, t = 0.5 gives 15, and t = 2
// gives 30, which is cut to 20.
int InterpolateChannel(int from, int to, float t) {
  const float v = static_cast<float>(from) + static_cast<float>(to - from) * t;
  return ClampInterval(RoundToInt(v), from, to);
}
}  // namespace

QColor InterpolateColor(const QColor &from, const QColor &to, float t) {
  const int a = InterpolateChannel(from.alpha(), to.alpha(), t);
  const int b = InterpolateChannel(from.blue(), to.blue(), t);
  const int g = InterpolateChannel(from.green(), to.green(), t);
  const int r = InterpolateChannel(from.red(), to.red(), t);
  QColor out;
  out.setRgb(r, g, b, a);
  return out;
}

QColor InterpolateColorTriangle(const QColor &from, const QColor &to, float t) {
  int r0 = 0, g0 = 0, b0 = 0, a0 = 0, r1 = 0, g1 = 0, b1 = 0, a1 = 0;
  from.getRgb(&r0, &g0, &b0, &a0);
  to.getRgb(&r1, &g1, &b1, &a1);
  QColor out;
  out.setRgb(InterpolateTriangle(r0, r1, t), InterpolateTriangle(g0, g1, t), InterpolateTriangle(b0, b1, t),
             InterpolateTriangle(a0, a1, t));
  return out;
}

// Ranges from 0 for equal RGB channels to 765 (3 x 255) between black and white.
int ColorDistance(const QColor &a, const QColor &b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

QColor MaximizeColorBrightness(const QColor &c) {
  QColor out = c;
  // Colours held in another model, such as HSV, differ from their RGB conversion and come back
  // unchanged.
  if (!c.isValid() || c.toRgb() != c) return out;  // RGB colours only
  const float m = static_cast<float>(std::max({c.redF(), c.greenF(), c.blueF()}));
  // Black has no channel to scale by and would divide by zero. As an example of the scaling, (0.2,
  // 0.4, 0.1) has m = 0.4 and becomes (0.5, 1, 0.25).
  if (!(m > 0.0f)) return out;
  out.setRedF(ClampInterval(static_cast<float>(c.redF()) / m, 0.0f, 1.0f));
  out.setGreenF(ClampInterval(static_cast<float>(c.greenF()) / m, 0.0f, 1.0f));
  out.setBlueF(ClampInterval(static_cast<float>(c.blueF()) / m, 0.0f, 1.0f));
  return out;
}

}  // namespace Helper

namespace GUI {

bool IsPixmapValid(const QPixmap *p) { return p != nullptr && !p->isNull(); }

bool PaintCheckerboard(QImage &image, int count, const QColor &base, const QColor &squares) {
  if (image.isNull() || count <= 0 || !base.isValid() || !squares.isValid()) return false;
  const int width = image.width();
  const int height = image.height();
  // For 200 x 100 pixels and a count of 20, the side would be 10 and is raised to 16; the loops
  // then stop at the image edge, after 13 columns and 7 rows.
  const float side = std::max(static_cast<float>(std::max(width, height)) / static_cast<float>(count), 16.0f);
  QPainter painter(&image);
  // Source mode replaces pixels instead of blending, so translucent colours arrive with their own
  // alpha.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(image.rect(), base);
  for (int i = 0; i < count; ++i) {
    const float top = static_cast<float>(i) * side;
    if (top >= static_cast<float>(height)) break;
    for (int j = 0; j < count; ++j) {
      if ((i + j) % 2 == 0) continue;
      const float left = static_cast<float>(j) * side;
      if (left >= static_cast<float>(width)) break;
      // The last column and row get one extra pixel, so that rounding of a fractional side leaves
      // no strip of base colour at the edge.
      const float w = side + (j == count - 1 ? 1.0f : 0.0f);
      const float h = side + (i == count - 1 ? 1.0f : 0.0f);
      painter.fillRect(QRectF(left, top, w, h), squares);
    }
  }
  return true;
}

bool PaintColorWheel(QImage &image, float margin, float innerRadius, SaturationPair saturation, float value,
                     bool clear, bool opaque) {
  // Written as a negated comparison so that NaN becomes 0 along with negative radii.
  if (!(innerRadius > 0.0f)) innerRadius = 0.0f;
  const float outerSat = Helper::ClampInterval(saturation.first, 0.0f, 1.0f);
  const float innerSat = Helper::ClampInterval(saturation.second, 0.0f, 1.0f);
  value = Helper::ClampInterval(value, 0.0f, 1.0f);
  if (image.isNull() || image.depth() != 32) return false;
  const int width = image.width();
  const int height = image.height();
  // A 100 x 100 image with margin 5 gives R = 45 around the centre (50, 50).
  const float R = static_cast<float>(Helper::RoundToInt(static_cast<float>(std::min(width, height)) * 0.5f)) -
                  std::max(margin, 0.0f);
  if (!(R > 0.0f) || !(innerRadius <= R)) return false;
  const int cx = Helper::RoundToInt(static_cast<float>(width) * 0.5f);
  const int cy = Helper::RoundToInt(static_cast<float>(height) * 0.5f);
  // Comes after the checks, so a refused call leaves the image untouched. Without clear, pixels
  // outside the ring keep their content, and opaque has no effect.
  if (clear) image.fill(qRgba(0, 0, 0, opaque ? 255 : 0));
  for (int y = 0; y < height; ++y) {
    QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const float dy = static_cast<float>(cy - y);
      const float dx = static_cast<float>(cx - x);
      const float d = std::sqrt(dy * dy + dx * dx);
      if (d < innerRadius || d > R) continue;
      // Runs from 0 at the inner radius to 1 at R; with radii 15 and 45, a distance of 30 gives
      // 0.5, halfway between the two saturations. Equal radii would divide by zero and use 0.
      float f = R > innerRadius ? (d - innerRadius) / (R - innerRadius) : 0.0f;
      f = Helper::ClampInterval(f, 0.0f, 1.0f);
      const float s = Helper::ClampInterval(innerSat + (outerSat - innerSat) * f, innerSat, outerSat);
      float hue = 0.0f;
      // The centre pixel has no direction and keeps hue 0.
      if (!(std::fabs(dy) <= 1e-12f && std::fabs(dx) <= 1e-12f)) {
        const float theta = Helper::WrapAngle(
            static_cast<float>(std::atan2(static_cast<double>(y - cy), static_cast<double>(cx - x)) * 180.0 / M_PI));
        // Turns the wheel so that red is at the top. A pixel straight to the right has theta 180,
        // hence 360 - 180 - 90 = 90 and hue 0.25.
        const float hueAngle = Helper::WrapAngle(360.0f - theta - 90.0f);
        hue = Helper::ClampInterval(hueAngle / 360.0f, 0.0f, 1.0f);
      }
      line[x] = QColor::fromHsvF(hue, s, value, 1.0f).rgba();
    }
  }
  return true;
}

bool ConvertImageToGrey(QImage &image) {
  if (image.isNull()) return false;
  // Skipped images also return true, so the result does not tell whether pixels were converted.
  if (image.bytesPerLine() != 4 * static_cast<qsizetype>(image.width())) return true;
  for (int y = 0; y < image.height(); ++y) {
    QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      // The weights add up to 32, so the shift by 5 divides by their sum: white stays 255 and pure
      // red becomes 2805 >> 5 = 87.
      const int g = (11 * qRed(p) + 16 * qGreen(p) + 5 * qBlue(p)) >> 5;
      line[x] = qRgba(g, g, g, qAlpha(p));
    }
  }
  return true;
}

}  // namespace GUI
