#pragma once
// Colour arithmetic and whole-image painters (checkerboard, colour wheel,
// grey conversion) on 32-bit images.

#include <QtCore/QPair>
#include <QtGui/QColor>

class QImage;
class QPixmap;

namespace Helper {

// Per channel from + (to - from) t, rounded and clamped between the two values.
QColor InterpolateColor(const QColor &from, const QColor &to, float t);
// Per channel InterpolateTriangle: `from` at both ends, `to` at t = 0.5.
QColor InterpolateColorTriangle(const QColor &from, const QColor &to, float t);
// |dr| + |dg| + |db| of the 8-bit channels; alpha ignored.
int ColorDistance(const QColor &a, const QColor &b);
// The colour scaled so its largest RGB channel is 1 (alpha unchanged).
QColor MaximizeColorBrightness(const QColor &c);

}  // namespace Helper

namespace GUI {

bool IsPixmapValid(const QPixmap *p);

// Fills the image with `base`, then squares of side max(width, height) / count
// (at least 16 px) in `squares` where row + column is odd. False and the image
// untouched for a null image, count <= 0 or an invalid colour.
bool PaintCheckerboard(QImage &image, int count, const QColor &base, const QColor &squares);

// Saturation at the outer radius (first) and at the inner radius (second).
using SaturationPair = QPair<float, float>;

// Paints an HSV colour wheel into a 32-bit image; false (image untouched) for
// a null or non-32-bit image or when the radii leave no ring.
bool PaintColorWheel(QImage &image, float margin, float innerRadius, SaturationPair saturation, float value,
                     bool clear, bool opaque);

// Every pixel to the grey (11 R + 16 G + 5 B) >> 5, alpha kept. False for a
// null image; an image whose rows are not exactly 4 x width bytes is left as it is.
bool ConvertImageToGrey(QImage &image);

}  // namespace GUI
