#include "engine/prepare/raw_geometry.h"

#include <cmath>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/kernel_dispatch.h"
#include "engine/core/params.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/prepare/prepare_memory.h"
#include "engine/primitives/bilinear.h"

namespace {

const float kTwoPi = 6.2831853f;

// The values derived from the rows, for one picture size.
struct Geometry {
  float w = 0, h = 0, m = 0;
  bool distortion = false;
  bool barrel = false;  // p[0] above 0.5
  float D = 10.0f, z = 1.0f;
  float pv = 0, ph = 0;
  float angle = 0;
  float aspect = 0, sx = 0, sy = 0;
  float cx = 0, cy = 0;
  float bv = 0, bh = 0, ev = 0, eh = 0;
};

Geometry derive(int width, int height, const MP_Params *p) {
  Geometry g;
  g.w = static_cast<float>(width);
  g.h = static_cast<float>(height);
  g.m = static_cast<float>(width < height ? width : height);
  const float p0 = p->p[0][0];
  g.distortion = p0 != 0.5f;
  g.barrel = p0 > 0.5f;
  const float a = std::fabs(p0 - 0.5f) * 2.0f;
  g.D = 10.0f - 9.5f * std::pow(a, 0.125f);
  g.z = 1.0f / (0.4f * a * a * a * a + 1.0f);
  if (g.barrel) g.z = 1.0f / g.z;
  g.pv = p->p[1][0] - 0.5f;
  g.ph = p->p[2][0] - 0.5f;
  g.angle = (0.75f - (p->p[3][0] - 0.5f) / 9.0f) * kTwoPi;
  g.aspect = (p->p[5][0] - 0.5f) * 0.4f;
  g.sx = (p->p[6][0] - 0.5f) * 0.4f;
  g.sy = (p->p[6][1] - 0.5f) * 0.4f;
  g.cx = p->p[7][0] * g.w;
  g.cy = p->p[7][1] * g.h;
  g.bv = (0.5f - p->p[9][0]) * 2.0f;
  g.bh = (0.5f - p->p[9][1]) * 2.0f;
  g.ev = (0.5f - p->p[9][2]) * 2.0f;
  g.eh = (0.5f - p->p[9][3]) * 2.0f;
  return g;
}

// Maps output pixel (x, y) backwards into the source; false when the
// position lies outside (not a number counts as outside).
bool mapPixel(const Geometry &g, float Z, int xi, int yi, float *outX, float *outY) {
  const float w = g.w, h = g.h, cx = g.cx, cy = g.cy;
  const float x = static_cast<float>(xi);
  const float y = static_cast<float>(yi);
  float X = x, Y = y;
  // 1. Lens distortion.
  if (g.distortion) {
    const float rx = (x - cx) / g.m;
    const float ry = (y - cy) / g.m;
    const float q = std::sqrt(rx * rx + ry * ry + g.D * g.D);
    const float f = g.barrel ? g.D / q : q / g.D;
    X = (x - w / 2.0f) * f * g.z + w / 2.0f;
    Y = (y - h / 2.0f) * f * g.z + h / 2.0f;
  }
  // 2. Perspective.
  const float a = std::log((Y - cy) / h * g.pv + 1.0f);
  Y = Y - (Y - cy) * a;
  X = X - (X - cx) * a;
  const float b = std::log((X - cx) / w * g.ph + 1.0f);
  const float dx = X - (X - cx) * b - cx;
  const float dy = Y - (Y - cy) * b - cy;
  // 3. Rotation and zoom.
  const float P = std::sqrt(dx * dx + dy * dy) / Z * 0.9995f;
  const float theta = std::atan2(dy, dx);
  X = cx - std::sin(theta + g.angle) * P;
  Y = cy + std::cos(theta + g.angle) * P;
  // 4. Vertical bulge.
  if (g.bv < 0.0f) {
    Y = (2.0f / (2.0f - Y / h) - 1.0f) * (-g.bv) * h + (1.0f + g.bv) * Y;
    const float S = (1.0f - Y / h) * w * 0.25f * (-g.bv);
    X = S + (w - 2.0f * S) * X / w;
  } else if (g.bv > 0.0f) {
    Y = (1.0f - (2.0f / (Y / h + 1.0f) - 1.0f)) * g.bv * h + (1.0f - g.bv) * Y;
    const float S = w * 0.25f * g.bv * Y / h;
    X = S + (w - 2.0f * S) * X / w;
  }
  // 5. Horizontal bulge.
  if (g.bh < 0.0f) {
    X = (2.0f / (2.0f - X / w) - 1.0f) * (-g.bh) * w + (1.0f + g.bh) * X;
    const float S = (1.0f - X / w) * h * 0.25f * (-g.bh);
    Y = S + (h - 2.0f * S) * Y / h;
  } else if (g.bh > 0.0f) {
    X = (1.0f - (2.0f / (X / w + 1.0f) - 1.0f)) * g.bh * w + (1.0f - g.bh) * X;
    const float S = h * 0.25f * g.bh * X / w;
    Y = S + (h - 2.0f * S) * Y / h;
  }
  // 6. Edge compressions.
  if (g.ev < 0.0f)
    Y = h - (1.0f - (-g.ev) * 0.5f) * (h - Y);
  else if (g.ev > 0.0f)
    Y = Y * (1.0f - g.ev * 0.5f);
  if (g.eh < 0.0f)
    X = w - (1.0f - (-g.eh) * 0.5f) * (w - X);
  else if (g.eh > 0.0f)
    X = X * (1.0f - g.eh * 0.5f);
  // 7. Aspect and shift.
  Y = (Y - cy) * (1.0f + g.aspect) + cy - h * g.sy;
  X = (X - cx) / (1.0f + g.aspect) + cx - w * g.sx;
  *outX = X;
  *outY = Y;
  // 8. Inside test, written so that a position that is not a number fails.
  return X >= 0.0f && Y >= 0.0f && X < w - 1.0f && Y < h - 1.0f;
}

struct GeometryContext {
  Geometry g;
  int width = 0;
  int height = 0;
  float zoom = 1.0f;
  const unsigned short *source = nullptr;
  unsigned short *target = nullptr;
  int outside[64] = {};  // border pixels outside, per job of the current pass
};

GeometryContext g_context;

void borderRows(TaskFuncParams task) {
  GeometryContext &c = *static_cast<GeometryContext *>(task.context);
  int count = 0;
  float X, Y;
  for (int y = task.firstRow; y < task.endRow && count == 0; ++y) {
    if (y == 0 || y == c.height - 1) {
      for (int x = 0; x < c.width; ++x)
        if (!mapPixel(c.g, c.zoom, x, y, &X, &Y)) ++count;
    } else {
      if (!mapPixel(c.g, c.zoom, 0, y, &X, &Y)) ++count;
      if (!mapPixel(c.g, c.zoom, c.width - 1, y, &X, &Y)) ++count;
    }
  }
  c.outside[task.jobIndex] = count;
}

// True when some border pixel maps outside the source at zoom Z; the passes
// stop at the first pass that found one.
bool borderLeavesSource(GeometryContext &c, float Z) {
  c.zoom = Z;
  int threads = MP_UI_GetThreadCount();
  if (threads < 1) threads = 1;
  if (threads > 64) threads = 64;
  const int passes = MP_PassCount(c.height, threads);
  TaskFuncParams base{};
  base.context = &c;
  base.jobCount = threads;
  int begin = 0;
  for (int i = 0; i < passes; ++i) {
    std::memset(c.outside, 0, sizeof c.outside);
    for (int j = 1; j <= threads; ++j) {
      const int end = MP_PassTaskEnd(i, j, c.height, threads, passes);
      if (end <= begin) continue;
      base.firstRow = begin;
      base.endRow = end;
      base.jobIndex = j - 1;
      RunTask(borderRows, base);
      begin = end;
    }
    WaitForTasks();
    for (int j = 0; j < threads; ++j)
      if (c.outside[j] != 0) return true;
  }
  return false;
}

float searchFitZoom(GeometryContext &c) {
  float A = 5.01f;
  float step = 5.0f;
  float fit = 5.01f;
  for (int i = 0; i < 20; ++i) {
    if (!borderLeavesSource(c, A)) {
      fit = A;
      A -= step;
    } else {
      A += step;
    }
    step *= 0.5f;
  }
  return fit;
}

void outputRows(TaskFuncParams task) {
  const GeometryContext &c = *static_cast<const GeometryContext *>(task.context);
  float rgb[3];
  for (int y = task.firstRow; y < task.endRow; ++y) {
    unsigned short *out = c.target + static_cast<size_t>(y) * c.width * 3;
    for (int x = 0; x < c.width; ++x, out += 3) {
      float X, Y;
      if (!mapPixel(c.g, c.zoom, x, y, &X, &Y)) {
        out[0] = out[1] = out[2] = 0;
        continue;
      }
      MP_getBilinearPixel16(rgb, X, Y, c.width, c.height, c.source);
      for (int k = 0; k < 3; ++k) out[k] = static_cast<unsigned short>(rgb[k] * 65535.0f);
    }
  }
}

bool autoFitOn(const MP_Params *p) {
  const float v = p->p[8][0];
  return std::isfinite(v) && std::trunc(v) != 0.0f;
}

}  // namespace

bool MP_RAWGeometryMap(int width, int height, const MP_Params *params, float zoom, int x, int y, float *sourceX,
                       float *sourceY) {
  float X = 0, Y = 0;
  const bool inside = params && width > 0 && height > 0 &&
                      mapPixel(derive(width, height, params), zoom, x, y, &X, &Y);
  if (sourceX) *sourceX = X;
  if (sourceY) *sourceY = Y;
  return inside;
}

float MP_RAWGeometryFitZoom(int width, int height, const MP_Params *params) {
  if (!params || width <= 0 || height <= 0) return 5.01f;
  GeometryContext &c = g_context;
  c = GeometryContext{};
  c.g = derive(width, height, params);
  c.width = width;
  c.height = height;
  return searchFitZoom(c);
}

int MP_calcPixelRAWGeometry(int width, int height, unsigned short *source, unsigned short *destination,
                            int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params *params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  size_t bytes = 0;
  if (!MP_PixelBytes(width, height, 6, &bytes)) return MP_SUCCESS;
  if (sourceBytesPerPixel != 6 || destinationBytesPerPixel != 6) {
    MP_CopyKernelIdentity(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel);
    return MP_SUCCESS;
  }
  auto *scratch = static_cast<unsigned short *>(lmv::prepare::Scratch(bytes));
  if (!scratch) return MP_OUTOFMEMORY;

  GeometryContext &c = g_context;
  c = GeometryContext{};
  c.g = derive(width, height, params);
  c.width = width;
  c.height = height;
  c.source = source;
  c.target = scratch;
  const float extra = params->p[4][0];
  c.zoom = (autoFitOn(params) ? searchFitZoom(c) : 1.0f) + extra;

  TaskFuncParams base{};
  base.params = params;
  base.context = &c;
  MP_RunPassRule(outputRows, base, height, true);
  std::memcpy(destination, scratch, bytes);
  return MP_SUCCESS;
}
