/*
 * Runs row-based picture jobs on the task pool and, on the calling thread, samples spline curves
 * and fits picture sizes. A picture function checks its arguments, fills a file-level context and
 * hands a row function to one of the pool's rules, which passes it bands from firstRow up to but
 * not including endRow. The bands write disjoint rows, so they need no locks among themselves. The
 * contexts are static, so a job must be finished before its context is filled again.
 */
#include "engine/core/picture_functions.h"

#include "engine/core/table_storage.h"
#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

// ---- copy and grey spread -------------------------------------------------

struct CopyContext {
  const unsigned short *source;
  unsigned short *destination;
  int width;
};
// Used by both the RGB48 copy and the grey spread, so neither may start while the other is still
// running.
CopyContext g_copy;

void copyRows(TaskFuncParams tp) {
  const CopyContext &c = *static_cast<const CopyContext *>(tp.context);
  const size_t row = (size_t)c.width * 3;
  std::memcpy(c.destination + row * tp.firstRow, c.source + row * tp.firstRow,
              row * (size_t)(tp.endRow - tp.firstRow) * sizeof(unsigned short));
}

void greyRows(TaskFuncParams tp) {
  const CopyContext &c = *static_cast<const CopyContext *>(tp.context);
  const size_t w = (size_t)c.width;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const unsigned short *s = c.source + w * y;
    unsigned short *d = c.destination + w * y * 3;
    for (size_t x = 0; x < w; ++x, d += 3) d[0] = d[1] = d[2] = s[x];
  }
}

// Size rule: few bands for small pictures, one wait.
void runSizeRule(TaskFunc func, void *context, int width, int height) {
  TaskFuncParams tp{};
  tp.context = context;
  MP_RunSizeRule(func, tp, width, height);
}

// ---- bilinear Grey16 resampling -------------------------------------------

struct ResampleGreyContext {
  // Positions are in source pixels: target row i reads at y0 + i * stepY. rowLength is the
  // distance between destination row starts in samples, not bytes, and may exceed targetWidth; the
  // samples beyond targetWidth are left as they were.
  const unsigned short *source;
  unsigned short *destination;
  const int *columns;  // left, right, weight per target column
  int targetWidth;
  int targetHeight;
  int rowLength;
  int sourceWidth;
  int sourceHeight;
  float y0;
  float stepY;
};
ResampleGreyContext g_resampleGrey;

inline int clampTo(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Weights are 14-bit fixed point, with 16384 as 1.0. At sy = 2.25 the rows are 2 and 3 and fy is
// 4096, so samples 100 and 200 give (12288 * 100 + 4096 * 200) >> 14 = 125. For weights between 0
// and 16384 the sum stays at or below 16384 * 65535, which still fits a 32-bit int.
void resampleGreyRows(TaskFuncParams tp) {
  const ResampleGreyContext &c = *static_cast<const ResampleGreyContext *>(tp.context);
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    const float sy = c.stepY * (float)i + c.y0;
    const int iy = (int)sy;
    const int top = clampTo(iy, 0, c.sourceHeight - 1);
    // On the last source row both rows are the same one, so the blend returns that row's value
    // instead of reading past the picture.
    const int bottom = clampTo(top + 1, 0, c.sourceHeight - 1);
    const int fy = (int)((sy - (float)iy) * 16384.0f);
    const unsigned short *st = c.source + (size_t)top * c.sourceWidth;
    const unsigned short *sb = c.source + (size_t)bottom * c.sourceWidth;
    unsigned short *d = c.destination + (size_t)i * c.rowLength;
    for (int j = 0; j < c.targetWidth; ++j) {
      const int *e = c.columns + j * 3;
      const int vl = ((16384 - fy) * (int)st[e[0]] + fy * (int)sb[e[0]]) >> 14;
      const int vr = ((16384 - fy) * (int)st[e[1]] + fy * (int)sb[e[1]]) >> 14;
      d[j] = (unsigned short)(((16384 - e[2]) * vl + e[2] * vr) >> 14);
    }
  }
}

// ---- twirl -----------------------------------------------------------------

float (&g_sineTable)[65536] = MP_Table<float[65536]>();

// The bands write to work and never to the caller's destination, because a target pixel may read
// any place in the source. phi0 is in radians, twist in radians per source pixel of radius, scale
// divides the radius, and cx and cy are in pixels.
struct TwirlContext {
  const unsigned short *source;
  unsigned short *work;
  int width;
  int height;
  float phi0;
  float twist;
  float scale;
  float cx;
  float cy;
  int wrap;
};
TwirlContext g_twirl;

void sineRows(TaskFuncParams tp) {
  const double step = 2.0 * 3.14159265358979323846 / 65535.0;
  for (int i = tp.firstRow; i < tp.endRow; ++i) g_sineTable[i] = (float)std::sin((double)i * step);
}

// Works backwards from each target pixel: its polar position around the centre is scaled and
// turned, and the source is read at the resulting point. This way each target pixel gets exactly
// one value and no holes appear.
void twirlRows(TaskFuncParams tp) {
  const TwirlContext &c = *static_cast<const TwirlContext *>(tp.context);
  float px[3];
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    unsigned short *d = c.work + (size_t)y * c.width * 3;
    for (int x = 0; x < c.width; ++x, d += 3) {
      const float dx = (float)x - c.cx;
      const float dy = (float)y - c.cy;
      const float r = std::sqrt(dx * dx + dy * dy);
      const float theta = std::atan2(dy, dx);
      const float rho = r * 0.9995f / c.scale;
      // 10430.378 is 65536 / 2pi, so turn counts sine table entries: a quarter turn of pi / 2
      // gives 16384. The mask below folds whole turns away and also works for negative values,
      // where -1 becomes 65535.
      const float turn = (theta + c.phi0 + rho * c.twist) * 10430.378f;
      // A degenerate scale gives no usable turn; such pixels read position 0.
      const int k = std::isfinite(turn) && std::fabs(turn) < 2.0e9f ? ((int)turn) & 0xFFFF : 0;
      const float sx = c.cx - rho * g_sineTable[k];
      // The cosine is the sine a quarter turn, or 16384 entries, further on; the mask wraps the
      // index at the table's end.
      const float sy = rho * g_sineTable[(k + 16384) & 0xFFFF] + c.cy;
      if (c.wrap) {
        MP_getBilinearPixel16Wrap(px, sx, sy, c.width, c.height, c.source);
      } else if (sx >= 0.0f && sx < (float)c.width && sy >= 0.0f && sy < (float)c.height) {
        MP_getBilinearPixel16(px, sx, sy, c.width, c.height, c.source);
      } else {
        // NaN coordinates fail the comparisons above as well, so they end here as black and never
        // reach the sampler.
        d[0] = d[1] = d[2] = 0;
        continue;
      }
      d[0] = (unsigned short)(px[0] * 65535.0f);
      d[1] = (unsigned short)(px[1] * 65535.0f);
      d[2] = (unsigned short)(px[2] * 65535.0f);
    }
  }
}

inline bool finite(float v) { return std::isfinite(v); }

}  // namespace

void MP_MT_CopyRGB48(const unsigned short *source, unsigned short *destination, int width, int height) {
  if (!source || !destination || width <= 0 || height <= 0) return;
  // Besides saving work, this keeps memcpy from being called with overlapping ranges.
  if (source == destination) return;
  g_copy = {source, destination, width};
  runSizeRule(copyRows, &g_copy, width, height);
}

// The buffers must not overlap: the first pixel already writes three samples, which in place would
// destroy grey values 1 and 2 before they are read.
void MP_MT_Grey16ToRGB48(const unsigned short *source, unsigned short *destination, int width, int height) {
  if (!source || !destination || width <= 0 || height <= 0) return;
  g_copy = {source, destination, width};
  runSizeRule(greyRows, &g_copy, width, height);
}

void MP_MT_ResampleGrey16Bilinear(float targetWidth, float targetHeight, float targetRowLength, float sourceWidth,
                                  float sourceHeight, float x0, float y0, float x1, float y1,
                                  const unsigned short *source, unsigned short *destination) {
  if (!source || !destination) return;
  // Converting a float outside the int range is undefined, so this test has to come before the
  // casts; 2.0e9 lies just below the int limit of 2,147,483,647.
  for (float v : {targetWidth, targetHeight, targetRowLength, sourceWidth, sourceHeight, x0, y0, x1, y1})
    if (!finite(v) || std::fabs(v) > 2.0e9f) return;
  const int tw = (int)targetWidth;
  const int th = (int)targetHeight;
  const int sw = (int)sourceWidth;
  const int sh = (int)sourceHeight;
  if (tw <= 0 || th <= 0 || sw <= 0 || sh <= 0) return;

  // The column table is the same for every band: built once here, before
  // any task starts, so that a failed allocation writes nothing at all.
  int *columns = new (std::nothrow) int[(size_t)tw * 3];
  if (!columns) return;
  // Column j reads at x0 + j * stepX, so x1 itself is not reached: 0..100 spread over 50 columns
  // gives a step of 2 and a last position of 98.
  const float stepX = (x1 - x0) / targetWidth;
  for (int j = 0; j < tw; ++j) {
    const float sx = stepX * (float)j + x0;
    const int ix = (int)sx;
    const int left = clampTo(ix, 0, sw - 1);
    columns[j * 3] = left;
    columns[j * 3 + 1] = clampTo(left + 1, 0, sw - 1);
    columns[j * 3 + 2] = (int)((sx - (float)ix) * 16384.0f);
  }

  g_resampleGrey = {source, destination, columns, tw, th, (int)targetRowLength, sw, sh, y0, (y1 - y0) / targetHeight};
  TaskFuncParams tp{};
  tp.context = &g_resampleGrey;
  MP_RunThreadRule(resampleGreyRows, tp, th);
  // The bands read this table through the context, so it may be freed only after the run above.
  delete[] columns;
}

// Computes nothing itself; MP_TwirlImage refills the table on each run that gets its working
// memory.
const float *MP_GetTwirlSineTable() { return g_sineTable; }

int MP_TwirlImage(int width, int height, const unsigned short *source, unsigned short *destination, float angle,
                  float twist, float scale, float centreX, float centreY, int wrap) {
  if (!source || !destination) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const size_t count = (size_t)width * height * 3;
  size_t bytes = 0;
  if (__builtin_mul_overflow(count, sizeof(unsigned short), &bytes)) return MP_OUTOFMEMORY;
  unsigned short *work = static_cast<unsigned short *>(std::malloc(bytes));
  if (!work) return MP_OUTOFMEMORY;

  // The sine table in one band per thread, then the rows by the pass rule.
  TaskFuncParams tp{};
  MP_RunThreadRule(sineRows, tp, 65536);

  const float twoPi = 6.28318530717958647692f;
  // An angle of 0.5 gives phi0 = -pi / 2, which cancels the quarter turn built into the sine and
  // cosine use in twirlRows. With twist 0.5 and scale 0 the picture then stays as it is, except
  // that radii shrink by the factor 0.9995. A twist of 0 gives 0.005 radians per pixel, or one
  // radian at a source radius of 200.
  g_twirl = {source,  work, width, height, (angle - 0.75f) * twoPi, (1.0f - twist - 0.5f) * 0.01f, scale + 1.0f,
             centreX * (float)width, centreY * (float)height, wrap};
  tp.context = &g_twirl;
  MP_RunPassRule(twirlRows, tp, height, false);

  // The rows needed the whole source unchanged until now; copying at the end is what lets
  // destination be the same buffer.
  std::memcpy(destination, work, bytes);
  std::free(work);
  return MP_SUCCESS;
}

void MP_CalcSplineCurve(float xStart, float xEnd, int sampleCount, float *valuesOut, int pointCount,
                        const float *xs, const float *ys) {
  if (!valuesOut || sampleCount < 0) return;
  const int n = pointCount;
  if (n < 2 || !xs || !ys) {
    // Without two points there is no curve: a single point gives a constant.
    float v = (n == 1 && xs && ys && std::isfinite(ys[0]) && ys[0] > 0.0f) ? ys[0] : 0.0f;
    for (int m = 0; m <= sampleCount; ++m) valuesOut[m] = v;
    return;
  }
  // 1-based working arrays over the points, zeroed as fresh ones would be.
  // The fusion evaluates four curves per pixel: the memory is kept per thread
  // between calls rather than allocated each time (only an unusually long
  // list of points gets memory of its own for the call).
  const size_t span = (size_t)n + 2;
  constexpr size_t kKeptPoints = 1024;
  thread_local std::vector<float> kept;
  std::vector<float> own;
  std::vector<float> &work = span <= kKeptPoints + 2 ? kept : own;
  if (work.size() < 10 * span) work.resize(10 * span);
  std::fill_n(work.begin(), 10 * span, 0.0f);
  // The ten arrays are slices of one block. They are taken after the resize, which may move the
  // memory.
  float *X = work.data(), *Y = X + span, *h = Y + span, *alpha = h + span, *l = alpha + span, *mu = l + span,
        *z = mu + span, *b = z + span, *c = b + span, *d = c + span;
  for (int i = 1; i <= n; ++i) {
    X[i] = xs[i - 1];
    Y[i] = ys[i - 1];
  }
  // Coincident knots would divide by zero; such an interval counts as 0.001.
  for (int i = 1; i <= n - 1; ++i) {
    h[i] = X[i + 1] - X[i];
    if (h[i] == 0.0f) h[i] = 0.001f;
  }
  for (int i = 2; i <= n - 1; ++i)
    alpha[i] = 3.0f * (Y[i + 1] * h[i - 1] - (X[i + 1] - X[i - 1]) * Y[i] + h[i] * Y[i - 1]) / (h[i] * h[i - 1]);
  l[1] = 1.0f;
  mu[1] = 0.0f;
  z[1] = 0.0f;
  // Forward sweep of the tridiagonal system for the quadratic terms; each row uses l, mu and z of
  // the row before. A zero pivot is replaced by 0.001 so that the division stays finite.
  for (int i = 2; i <= n - 1; ++i) {
    l[i] = 2.0f * (X[i + 1] - X[i - 1]) - h[i - 1] * mu[i - 1];
    if (l[i] == 0.0f) l[i] = 0.001f;
    mu[i] = h[i] / l[i];
    z[i] = (alpha[i] - h[i - 1] * z[i - 1]) / l[i];
  }
  c[n] = 0.0f;
  // Back substitution needs c[j + 1], hence the descending order. c is 0 at both ends, which makes
  // the spline natural. With only the points (0, 0) and (1, 1), c and d are 0 and b is 1: a
  // straight line.
  for (int j = n - 1; j >= 1; --j) {
    c[j] = z[j] - mu[j] * c[j + 1];
    b[j] = (Y[j + 1] - Y[j]) / h[j] - (2.0f * c[j] + c[j + 1]) * h[j] * 0.333333f;
    d[j] = (c[j + 1] - c[j]) / h[j] * 0.333333f;
  }

  const float step = (xEnd - xStart) * (1.0f / (float)sampleCount);
  float x = xStart;
  // The piece index only moves forward, so the samples must ascend. It stops at n - 1, the last
  // piece; positions outside the knots continue the first or last piece.
  int i = 1;
  for (int m = 0; m <= sampleCount; ++m) {
    while (i < n - 1 && x >= X[i + 1]) ++i;
    const float u = x - X[i];
    const float v = ((d[i] * u + c[i]) * u + b[i]) * u + Y[i];
    // Only the lower side is limited: a curve that overshoots its highest point keeps the larger
    // value.
    valuesOut[m] = std::isfinite(v) ? (v > 0.0f ? v : 0.0f) : 0.0f;
    x = x + step;
  }
}

// A source of 6000 x 4000 in a box of 1500 x 1500 has the larger aspect, so the width binds and
// the height becomes 0.25 * 4000 = 1000. In a box of 3000 x 1000 the height binds and the width
// becomes 1500.
bool FitSizeIntoBounds(int &width, int &height, int sourceWidth, int sourceHeight) {
  // Taken first because width and height are overwritten below. It is also true for a box such as
  // 800 x 0, which still yields the source size.
  const bool box = width > 0 || height > 0;
  if (width > 0 && width <= sourceWidth && height > 0 && height <= sourceHeight) {
    const float boxAspect = static_cast<float>(width) / static_cast<float>(height);
    const float sourceAspect = static_cast<float>(sourceWidth) / static_cast<float>(sourceHeight);
    if (boxAspect >= sourceAspect)
      width = static_cast<int>(static_cast<float>(height) / static_cast<float>(sourceHeight) *
                               static_cast<float>(sourceWidth));
    else
      height = static_cast<int>(static_cast<float>(width) / static_cast<float>(sourceWidth) *
                                static_cast<float>(sourceHeight));
  } else {
    width = sourceWidth;
    height = sourceHeight;
  }
  return box;
}
