// Stand-in for the artistic filters' Mandelbrot fractal (see the header).
#include "engine/core/seams/artistic_seam.h"

#include <algorithm>
#include <cmath>

#include "engine/core/params.h"
#include "engine/core/types.h"

namespace {
// Triangle wave of period 2 between 1 (at even t) and 0 (at odd t).
double Triangle(double t) {
  double u = std::fmod(t, 2.0);
  // fmod keeps the sign of t, so negative values are shifted up by one period: t = -0.5 becomes
  // 1.5, folds to 0.5 and returns 0.5.
  if (u < 0) u += 2.0;
  if (u > 1.0) u = 2.0 - u;
  return 1.0 - u;
}
}  // namespace

int MP_calcPixelMandelbrot(int width, int height, unsigned short *source,
                           unsigned short *destination, int sourceBytesPerPixel,
                           int destinationBytesPerPixel, MP_Params *params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const auto &p = params->p;
  // A setting of 0 gives 16 iterations, a setting of 1 gives 10000.
  const int maxIter = static_cast<int>(p[0][0] * 9984.0f + 16.0f);
  // The cube spreads the low zooms over most of the range: 0 gives zoom 1, 0.5 about 813, 1 gives
  // 6500.
  const double zoom = (std::pow(p[1][0], 3.0) * 649900.0 + 100.0) / 100.0;
  const double offset = p[2][0] * 2.0;
  const double spread = 64.0 + std::pow(std::max(p[3][0], 0.0f), 1.5) * 1024.0;
  const double twirl = 0.2 + p[4][0] * 1.6;
  // Samples per axis, so the work per pixel grows with its square. The 0.001 keeps float rounding
  // from truncating to the next lower count, and the lower bound of 1 protects the divisions by
  // alias.
  const int alias = std::max(1, static_cast<int>(p[5][0] * 9.0f + 1.0f + 0.001f));
  const double ratio = static_cast<double>(width) / height;
  const double px = p[6][0] * 3.3 - 2.3;
  const double py = p[6][1] * 3.3 / ratio - 1.65 / ratio;
  const double col[3] = {p[7][2] + 0.001, p[7][3] + 0.001, p[7][4] + 0.001};
  double v = std::max({col[0], col[1], col[2]});
  if (v <= 0) v = 0.001;
  const double cxMin = px - 1.65 / zoom;
  const double cyMin = py - 1.65 / ratio / zoom;
  const double dX = 2.0 * 1.65 / zoom / width;
  const double dY = 2.0 * 1.65 / ratio / zoom / height;
  // Red and blue get opposite band widths around green; at twirl 1 (setting 0.5) all three agree
  // and the bands keep one hue.
  const double spreads[3] = {spread * twirl, spread, spread * (2.0 - twirl)};
  // Row 8: layer method (slot 0) and opacity in percent (slot 1); this least
  // form fades the fractal over the picture by the opacity only.
  const double opacity = std::clamp(static_cast<double>(p[8][1]) / 100.0, 0.0, 1.0);

  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      double sum[3] = {0, 0, 0};
      for (int sy = 0; sy < alias; ++sy) {
        for (int sx = 0; sx < alias; ++sx) {
          double cy = cyMin + (y + static_cast<double>(sy) / alias) * dY;
          // Snaps the row nearest the real axis onto it, where zy stays exactly 0; a rounding
          // remainder would let points of the set's thin needle escape.
          if (std::fabs(cy) < dY / 2) cy = 0;
          const double cx = cxMin + (x + static_cast<double>(sx) / alias) * dX;
          double zx = 0, zy = 0, zx2 = 0, zy2 = 0;
          double savedX = 1, savedY = 1;
          int counter = 0, period = 1, iter = 0;
          while (iter < maxIter && zx2 + zy2 < 4.0) {
            zy = 2.0 * zx * zy + cy;
            zx = zx2 - zy2 + cx;
            zx2 = zx * zx;
            zy2 = zy * zy;
            // Compares with a saved earlier point; coming back to it means the orbit repeats and
            // can never escape, which spares the remaining iterations.
            if (std::fabs(zx - savedX) < 1e-8 && std::fabs(zy - savedY) < 1e-8) {
              iter = maxIter + 1;  // periodic orbit: inside the set
              break;
            }
            // The saved point is renewed after 1, 2, 3 and more steps, so the window grows until
            // it spans a cycle of any length the iteration limit allows.
            if (++counter == period) {
              counter = 0;
              ++period;
              savedX = zx;
              savedY = zy;
            }
            ++iter;
          }
          // Points that reached the limit or were found periodic add nothing, so the inside of the
          // set is black.
          if (iter < maxIter) {
            for (int k = 0; k < 3; ++k) sum[k] += col[k] / v * Triangle(iter / spreads[k] + offset);
          }
        }
      }
      const size_t index = (static_cast<size_t>(y) * width + x) * 3;
      const unsigned short *in = source + index;
      unsigned short *out = destination + index;
      for (int k = 0; k < 3; ++k) {
        const double effect = std::clamp(sum[k] / (alias * alias), 0.0, 1.0);
        // Each source channel is read before the same channel is written, which is what lets both
        // pictures share one buffer.
        const double c = (1.0 - opacity) * (in[k] / 65535.0) + opacity * effect;
        out[k] = static_cast<unsigned short>(std::clamp(c, 0.0, 1.0) * 65535.0);
      }
    }
  }
  return MP_SUCCESS;
}
