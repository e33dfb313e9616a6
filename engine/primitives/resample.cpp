#include "engine/primitives/resample.h"

#include "engine/engine.h"

#include <cmath>
#include <cstring>
#include <new>

namespace {

// The geometry of one resampling call, in the integer and float forms the
// methods use.
struct Geometry {
  int tw, th, rowLen, sw, sh;
  float twf, thf;
  float x0, y0, x1, y1;
  float sx, sy;
};

bool usable(float v) { return std::isfinite(v) && std::fabs(v) < 1.0e9f; }

// Checks the arguments; false when nothing is to be written.
bool makeGeometry(Geometry &g, float tw, float th, float rowLen, float sw, float sh, float x0, float y0, float x1,
                  float y1, const void *source, const void *target) {
  if (!source || !target) return false;
  for (float v : {tw, th, rowLen, sw, sh, x0, y0, x1, y1})
    if (!usable(v)) return false;
  g.tw = (int)tw;
  g.th = (int)th;
  g.rowLen = (int)rowLen;
  g.sw = (int)sw;
  g.sh = (int)sh;
  if (g.tw <= 0 || g.th <= 0 || g.sw <= 0 || g.sh <= 0 || g.rowLen < g.tw) return false;
  g.twf = tw;
  g.thf = th;
  g.x0 = x0;
  g.y0 = y0;
  g.x1 = x1;
  g.y1 = y1;
  g.sx = (x1 - x0) / tw;
  g.sy = (y1 - y0) / th;
  return true;
}

enum class Method { Copy, Bilinear, Area };

Method chooseMethod(const Geometry &g) {
  if (g.x1 - g.x0 == g.twf && g.y1 - g.y0 == g.thf) {
    // A rectangle reaching outside the source cannot be copied straight; the
    // bilinear method keeps every read inside.
    const int cx = (int)g.x0;
    const int cy = (int)g.y0;
    if (cx >= 0 && cy >= 0 && (long long)cx + g.tw <= g.sw && (long long)cy + g.th <= g.sh) return Method::Copy;
    return Method::Bilinear;
  }
  if (g.sx < 2.0f || g.sy < 2.0f) return Method::Bilinear;
  return Method::Area;
}

void straightCopy(const Geometry &g, const unsigned short *src, unsigned short *dst) {
  const int cx = (int)g.x0;
  const int cy = (int)g.y0;
  for (int i = 0; i < g.th; ++i)
    std::memcpy(dst + (size_t)i * g.rowLen * 3, src + ((size_t)(cy + i) * g.sw + cx) * 3,
                (size_t)g.tw * 6);
}

inline void edgePair(int vi, int n, int &a, int &b) {
  a = vi < 0 ? 0 : (vi >= n ? n - 1 : vi);
  b = a + 1 >= n ? n - 1 : a + 1;
}

// Column table: left, right, weight per target column.
void buildColumns(const Geometry &g, int *table) {
  for (int i = 0; i < g.tw; ++i) {
    const float X = g.sx * (float)i + g.x0;
    const int xi = (int)X;
    int l, r;
    edgePair(xi, g.sw, l, r);
    table[i * 3] = l * 3;
    table[i * 3 + 1] = r * 3;
    table[i * 3 + 2] = (int)((X - (float)xi) * 16384.0f);
  }
}

void bilinearRows(const Geometry &g, const int *columns, const unsigned short *src, unsigned short *dst, int j0,
                  int j1) {
  for (int j = j0; j < j1; ++j) {
    const float Y = (float)j * g.sy + g.y0;
    const int yi = (int)Y;
    int top, bottom;
    edgePair(yi, g.sh, top, bottom);
    const int wy = (int)((Y - (float)yi) * 16384.0f);
    const unsigned short *rt = src + (size_t)top * g.sw * 3;
    const unsigned short *rb = src + (size_t)bottom * g.sw * 3;
    unsigned short *d = dst + (size_t)j * g.rowLen * 3;
    for (int i = 0; i < g.tw; ++i, d += 3) {
      const int *e = columns + i * 3;
      const int wx = e[2];
      for (int c = 0; c < 3; ++c) {
        const int l = ((int)rt[e[0] + c] * (16384 - wy) + (int)rb[e[0] + c] * wy) >> 14;
        const int r = ((int)rt[e[1] + c] * (16384 - wy) + (int)rb[e[1] + c] * wy) >> 14;
        d[c] = (unsigned short)((l * (16384 - wx) + r * wx) >> 14);
      }
    }
  }
}

// Coverage window of target cell k along one axis: source indices first..last
// and the weights of the first and last index.
struct Span {
  int first;
  int last;
  float v0;
  float v1;
};

inline Span coverage(int k, float step, float origin, int n) {
  Span s;
  s.v0 = (float)k * step + origin;
  s.v1 = (float)(k + 1) * step + origin;
  const int a = (int)s.v0;
  const int b = (int)s.v1;
  s.first = a < 0 ? 0 : a;
  s.last = b > n - 1 ? n - 1 : b;
  return s;
}

inline float weightOf(const Span &s, int k) {
  if (k == s.first) return (float)(k + 1) - s.v0;
  if (k == s.last) return s.v1 - (float)k;
  return 1.0f;
}

// The weighted sum and the sum of the weights are kept in double precision:
// each product of a 16-bit sample and a float weight is exact there, so the
// quotient of a window of equal samples comes out as that sample to within a
// tiny error. A float sum, or a float reciprocal of the weight, falls short of
// it often enough that truncating lost one unit (a flat 65535 gave 65534).
// The mean is still truncated; only a shortfall below kAreaTolerance, far
// smaller than one unit and far larger than the rounding error, is taken
// back.
constexpr double kAreaTolerance = 1.0e-4;

void areaRows(const Geometry &g, const unsigned short *src, unsigned short *dst, int j0, int j1) {
  for (int j = j0; j < j1; ++j) {
    const Span ry = coverage(j, g.sy, g.y0, g.sh);
    unsigned short *d = dst + (size_t)j * g.rowLen * 3;
    for (int i = 0; i < g.tw; ++i, d += 3) {
      const Span rx = coverage(i, g.sx, g.x0, g.sw);
      double sum[3] = {0.0, 0.0, 0.0};
      double weight = 0.0;
      for (int k = ry.first; k <= ry.last; ++k) {
        const float wr = weightOf(ry, k);
        const unsigned short *row = src + (size_t)k * g.sw * 3;
        for (int m = rx.first; m <= rx.last; ++m) {
          const double w = (double)(weightOf(rx, m) * wr);
          const unsigned short *p = row + (size_t)m * 3;
          sum[0] += (double)p[0] * w;
          sum[1] += (double)p[1] * w;
          sum[2] += (double)p[2] * w;
          weight += w;
        }
      }
      if (!(weight > 0.0)) {
        d[0] = d[1] = d[2] = 0;
        continue;
      }
      for (int c = 0; c < 3; ++c) {
        const double v = sum[c] / weight + kAreaTolerance;
        d[c] = (unsigned short)(v < 0.0 ? 0.0 : (v > 65535.0 ? 65535.0 : v));
      }
    }
  }
}

// ---- band-parallel entry ---------------------------------------------------

struct ResampleContext {
  Geometry geometry;
  const int *columns;
  const unsigned short *source;
  unsigned short *target;
  Method method;
};
ResampleContext g_resample;

void resampleJob(TaskFuncParams tp) {
  const ResampleContext &c = *static_cast<const ResampleContext *>(tp.context);
  if (c.method == Method::Bilinear)
    bilinearRows(c.geometry, c.columns, c.source, c.target, tp.firstRow, tp.endRow);
  else
    areaRows(c.geometry, c.source, c.target, tp.firstRow, tp.endRow);
}

}  // namespace

void MP_ResampleRGB48(float targetWidth, float targetHeight, float targetRowLength, float sourceWidth,
                      float sourceHeight, float x0, float y0, float x1, float y1, const unsigned short *source,
                      unsigned short *target) {
  Geometry g;
  if (!makeGeometry(g, targetWidth, targetHeight, targetRowLength, sourceWidth, sourceHeight, x0, y0, x1, y1,
                    source, target))
    return;
  switch (chooseMethod(g)) {
    case Method::Copy:
      straightCopy(g, source, target);
      break;
    case Method::Bilinear: {
      int *columns = new (std::nothrow) int[(size_t)g.tw * 3];
      if (!columns) return;
      buildColumns(g, columns);
      bilinearRows(g, columns, source, target, 0, g.th);
      delete[] columns;
      break;
    }
    case Method::Area:
      areaRows(g, source, target, 0, g.th);
      break;
  }
}

void MP_MT_ResampleRGB48(float targetWidth, float targetHeight, float targetRowLength, float sourceWidth,
                         float sourceHeight, float x0, float y0, float x1, float y1, const unsigned short *source,
                         unsigned short *target) {
  Geometry g;
  if (!makeGeometry(g, targetWidth, targetHeight, targetRowLength, sourceWidth, sourceHeight, x0, y0, x1, y1,
                    source, target))
    return;
  const Method method = chooseMethod(g);
  if (method == Method::Copy) {
    straightCopy(g, source, target);
    return;
  }
  // Every band reads the same column table: it is built once, before any
  // job starts, so that a failed allocation leaves the target untouched.
  int *columns = nullptr;
  if (method == Method::Bilinear) {
    columns = new (std::nothrow) int[(size_t)g.tw * 3];
    if (!columns) return;
    buildColumns(g, columns);
  }
  g_resample = ResampleContext{g, columns, source, target, method};
  TaskFuncParams tp{};
  tp.context = &g_resample;
  MP_RunThreadRule(resampleJob, tp, g.th);
  delete[] columns;
}

namespace {

// The area reduction of target rows j0..j1 - 1 and columns i0..i1 - 1.
void areaReduceGrey16(const Geometry &g, const unsigned short *source, unsigned short *target, int j0, int j1, int i0,
                      int i1) {
  const int hy = (int)(g.sy * 0.5f);
  const int hx = (int)(g.sx * 0.5f);
  const short *src = reinterpret_cast<const short *>(source);
  for (int j = j0; j < j1; ++j) {
    const int cy = (int)g.y0 + (int)((float)j * g.sy);
    const int r0 = cy - hy < 0 ? 0 : cy - hy;
    const int r1 = cy + hy > g.sh - 1 ? g.sh - 1 : cy + hy;
    unsigned short *d = target + (size_t)j * g.rowLen;
    for (int i = i0; i < i1; ++i) {
      const int cx = (int)g.x0 + (int)((float)i * g.sx);
      const int c0 = cx - hx < 0 ? 0 : cx - hx;
      const int c1 = cx + hx > g.sw - 1 ? g.sw - 1 : cx + hx;
      long long sum = 0;
      long long n = 0;
      for (int k = r0; k <= r1; ++k) {
        const short *row = src + (size_t)k * g.sw;
        for (int m = c0; m <= c1; ++m) sum += row[m];
        n += c1 >= c0 ? c1 - c0 + 1 : 0;
      }
      if (n <= 0) {
        d[i] = 0;
        continue;
      }
      // The integer quotient truncates towards zero exactly; a float
      // reciprocal times the sum fell short of the mean of equal samples (a
      // flat plane lost one unit at some window sizes).
      d[i] = (unsigned short)(int)(sum / n);
    }
  }
}

// The first and one past the last target index (of count, start origin,
// step) whose window of half width half reaches into lo..hi - 1 of a
// source axis of size n; first == end when none does. The window centres
// never decrease along the axis, so the indices that reach form one run.
void reachingRun(int count, float origin, float step, int half, int n, int lo, int hi, int &first, int &end) {
  first = end = 0;
  bool found = false;
  for (int i = 0; i < count; ++i) {
    const int c = (int)origin + (int)((float)i * step);
    const int a = c - half < 0 ? 0 : c - half;
    const int b = c + half > n - 1 ? n - 1 : c + half;
    if (a < hi && b >= lo) {
      if (!found) first = i;
      found = true;
      end = i + 1;
    }
  }
}

}  // namespace

void MP_ResampleGrey16Area(float targetWidth, float targetHeight, float targetRowLength, float sourceWidth,
                           float sourceHeight, float x0, float y0, float x1, float y1, const unsigned short *source,
                           unsigned short *target) {
  Geometry g;
  if (!makeGeometry(g, targetWidth, targetHeight, targetRowLength, sourceWidth, sourceHeight, x0, y0, x1, y1,
                    source, target))
    return;
  areaReduceGrey16(g, source, target, 0, g.th, 0, g.tw);
}

void MP_ResampleGrey16AreaRegion(float targetWidth, float targetHeight, float targetRowLength, float sourceWidth,
                                 float sourceHeight, float x0, float y0, float x1, float y1,
                                 const unsigned short *source, unsigned short *target, int left, int top, int right,
                                 int bottom) {
  Geometry g;
  if (!makeGeometry(g, targetWidth, targetHeight, targetRowLength, sourceWidth, sourceHeight, x0, y0, x1, y1,
                    source, target))
    return;
  if (right <= left || bottom <= top) return;
  int j0, j1, i0, i1;
  reachingRun(g.th, g.y0, g.sy, (int)(g.sy * 0.5f), g.sh, top, bottom, j0, j1);
  reachingRun(g.tw, g.x0, g.sx, (int)(g.sx * 0.5f), g.sw, left, right, i0, i1);
  if (j1 > j0 && i1 > i0) areaReduceGrey16(g, source, target, j0, j1, i0, i1);
}

void MP_UI_FitToMegapixels(float width, float height, float megapixels, float *outWidth, float *outHeight,
                           float *outScale) {
  if (!(width > 0.0f) || !(height > 0.0f) || !std::isfinite(width) || !std::isfinite(height) ||
      !std::isfinite(megapixels))
    return;
  const float budget = megapixels * 1000000.0f;
  float w = width;
  float h = height;
  if (width * height > budget) {
    float f = 1.0f;
    for (;;) {
      if (f < 0.0002f) break;
      w = f * width;
      h = f * height;
      f = f - 0.0001f;
      if (h * w <= budget) break;
    }
  }
  if (outWidth) *outWidth = (float)(int)w;
  if (outHeight) *outHeight = (float)(int)h;
  const float scale = w / width;
  if (outScale) *outScale = scale;
  MP_UI_SetPreviewScalingFactor(scale < 0.0f ? 0.0f : (scale > 1.0f ? 1.0f : scale));
}
