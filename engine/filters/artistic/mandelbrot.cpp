/*
 * Renders the fractal into a buffer of its own and copies it to the destination when the run was
 * not cancelled. The kernel turns the sliders into a view rectangle, colour periods and channel
 * weights in a MandelbrotJob, which the row workers only read. For each pixel Fractal averages
 * several subsamples, taking an iteration count from Escape and a brightness from Triangle.
 * MandelbrotRows either writes that colour directly or passes it through the layer and geometry
 * blend.
 */
#include "engine/filters/artistic/mandelbrot.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/core/alloc.h"
#include "engine/core/params.h"
#include "engine/core/picture_functions.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr int kIterationRow = 0;
constexpr int kZoomRow = 1;
constexpr int kOffsetRow = 2;
constexpr int kSpreadRow = 3;
constexpr int kTwirlRow = 4;
constexpr int kAliasRow = 5;
constexpr int kPositionRow = 6;
constexpr int kColourRow = 7;
constexpr int kLayerRow = 8;
constexpr int kGeometryRow = 9;
constexpr int kPasses = 8;

// The art block must stay the first member: the job template receives its address, and
// MandelbrotRows casts that back to a MandelbrotJob.
struct MandelbrotJob {
  ArtJobBlock art;
  int maxIter = 16;
  int alias = 1;
  double offset = 0.0;
  double period[3] = {1.0, 1.0, 1.0};  // spread * twirl, spread, spread * (2 - twirl)
  double weight[3] = {1.0, 1.0, 1.0};  // colour channel / largest channel
  double cxMin = 0.0;
  double cyMin = 0.0;
  double dX = 0.0;
  double dY = 0.0;
};

// Triangle wave: 1 at even t, 0 at odd t.
double Triangle(double t) {
  // fmod keeps the sign of t, so negative values are shifted by one full wave: t = -0.5 becomes
  // 1.5, is folded to 0.5 and returns 0.5.
  double u = std::fmod(t, 2.0);
  if (u < 0.0) u += 2.0;
  if (u > 1.0) u = 2.0 - u;
  return 1.0 - u;
}

// Iterations until the orbit of c leaves the radius 2, maxIter + 1 for an
// orbit found periodic, maxIter when the iterations run out.
int Escape(double cx, double cy, int maxIter) {
  double zx = 0.0, zy = 0.0, zx2 = 0.0, zy2 = 0.0;
  double savedX = 1.0, savedY = 1.0;
  int counter = 0, period = 1, iter = 0;
  while (iter < maxIter && zx2 + zy2 < 4.0) {
    // zy has to be computed before zx, because it needs the old zx; the new zx comes from the
    // squares of the previous round.
    zy = 2.0 * zx * zy + cy;
    zx = zx2 - zy2 + cx;
    zx2 = zx * zx;
    zy2 = zy * zy;
    if (std::fabs(zx - savedX) < 1e-8 && std::fabs(zy - savedY) < 1e-8) return maxIter + 1;
    // The comparison point is renewed after 1, 3, 6, 10, ... iterations. The growing gaps let
    // longer cycles be caught, which spares points inside the set the full count. For c = 0 the
    // second iteration already matches the saved point.
    if (++counter == period) {
      counter = 0;
      ++period;
      savedX = zx;
      savedY = zy;
    }
    ++iter;
  }
  return iter;
}

MP_Color3 Fractal(const MandelbrotJob& job, int x, int y) {
  const int a = job.alias;
  double sum[3] = {0.0, 0.0, 0.0};
  for (int sy = 0; sy < a; ++sy) {
    double cy = job.cyMin + (static_cast<double>(y) + static_cast<double>(sy) / a) * job.dY;
    // The real axis is hit exactly, which keeps the picture symmetric.
    if (std::fabs(cy) < job.dY / 2.0) cy = 0.0;
    for (int sx = 0; sx < a; ++sx) {
      const double cx = job.cxMin + (static_cast<double>(x) + static_cast<double>(sx) / a) * job.dX;
      const int iter = Escape(cx, cy, job.maxIter);
      if (iter >= job.maxIter) continue;  // inside the set: black
      for (int k = 0; k < 3; ++k) sum[k] += job.weight[k] * Triangle(iter / job.period[k] + job.offset);
    }
  }
  // Black subsamples still count in the divisor, which smooths the border of the set: with alias 2
  // and one of four subsamples inside, the pixel gets three quarters of the brightness that four
  // equal outer subsamples would give.
  const double n = static_cast<double>(a) * a;
  return {static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n), static_cast<float>(sum[2] / n)};
}

template <bool Masked>
void MandelbrotRows(TaskFuncParams tp) {
  const MandelbrotJob& job = *static_cast<const MandelbrotJob*>(tp.context);
  const ArtJobBlock& b = job.art;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * b.width * 3;
    for (int x = 0; x < b.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3;
      if constexpr (Masked) {
        MP_finishPixel(b.sourceImage + i, b.destination + i, x, y, b.width, b.height, b.geometryRow, tp.params,
                       b.layerMethod, b.opacity, [&](const MP_Color3&) { return Fractal(job, x, y); });
      } else {
        MP_writePixel16(b.destination + i, Fractal(job, x, y));
      }
    }
  }
}

// A slider value; a non-number (a damaged preset) reads as 0.
float Slider(const MP_Params* params, int row, int slot = 0) {
  // Only a non-number differs from itself.
  const float v = params->p[row][slot];
  return v == v ? v : 0.0f;
}

}  // namespace

int MP_calcPixelMandelbrot(int width, int height, unsigned short* source, unsigned short* destination,
                           int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  // The passes draw into a picture of their own, which reaches the
  // destination only when the run was not cancelled.
  const std::unique_ptr<unsigned short, decltype(&std::free)> output(
      static_cast<unsigned short*>(MP_AllocPixels(width, height, 6)), &std::free);
  if (!output) return MP_OUTOFMEMORY;

  MandelbrotJob job;
  job.art.width = width;
  job.art.height = height;
  job.art.sourceImage = source;
  job.art.destination = output.get();
  job.art.geometryRow = kGeometryRow;
  MP_artReadLayerRow(job.art, params, kLayerRow);

  // Sliders outside 0..1 (a damaged preset) are held to the slider range, so
  // the iteration and subsample counts stay bounded.
  job.maxIter = static_cast<int>(MP_artFraction(Slider(params, kIterationRow)) * 9984.0f + 16.0f);
  // The cube gives fine control at low zoom: a slider of 0 gives 1, 0.5 gives about 813 and 1
  // gives 6500.
  const double z = MP_artFraction(Slider(params, kZoomRow));
  const double zoom = (z * z * z * 649900.0 + 100.0) / 100.0;
  job.offset = Slider(params, kOffsetRow) * 2.0;
  const double spread = 64.0 + std::pow(static_cast<double>(MP_artFraction(Slider(params, kSpreadRow))), 1.5) * 1024.0;
  // Twirl runs from 0.2 to 1.8, so 2 - twirl stays in the same range and no period can reach zero.
  // At a slider of 0.5 all three periods are equal and the channels cycle together.
  const double twirl = 0.2 + MP_artFraction(Slider(params, kTwirlRow)) * 1.6;
  job.period[0] = spread * twirl;
  job.period[1] = spread;
  job.period[2] = spread * (2.0 - twirl);
  // The extra 0.001 keeps a value that rounding left just below a whole number from being cut to
  // the next lower count.
  job.alias = static_cast<int>(MP_artFraction(Slider(params, kAliasRow)) * 9.0f + 1.0f + 0.001f);

  const double r = static_cast<double>(width) / static_cast<double>(height);
  // At zoom 1 a horizontal position of 0.5 centres the view on -0.65, so it spans -2.3 to 1.0.
  const double px = Slider(params, kPositionRow, 0) * 3.3 - 2.3;
  const double py = Slider(params, kPositionRow, 1) * 3.3 / r - 1.65 / r;
  // The small addition keeps the largest channel above zero for black; its three equal values then
  // give weights of 1, the same as white.
  const double col[3] = {Slider(params, kColourRow, 2) + 0.001, Slider(params, kColourRow, 3) + 0.001,
                         Slider(params, kColourRow, 4) + 0.001};
  double v = col[0] > col[1] ? col[0] : col[1];
  if (col[2] > v) v = col[2];
  if (!(v > 0.0)) v = 0.001;
  for (int k = 0; k < 3; ++k) job.weight[k] = col[k] / v;
  job.cxMin = px - 1.65 / zoom;
  job.cyMin = py - 1.65 / r / zoom;
  // With r = width / height both steps come to 3.3 / zoom / width, so the fractal is not
  // stretched.
  job.dX = 2.0 * 1.65 / zoom / width;
  job.dY = 2.0 * 1.65 / r / zoom / height;

  const bool blend = MP_artNeedsBlend(job.art, params);
  TaskFuncParams tp = MP_kernelJobTemplate(&job.art, params);
  MP_RunPasses(blend ? MandelbrotRows<true> : MandelbrotRows<false>, tp, height, kPasses, 1, MP_artThreadCount());
  if (!MP_KernelRunWasCancelled()) MP_MT_CopyRGB48(output.get(), destination, width, height);
  return MP_SUCCESS;
}
