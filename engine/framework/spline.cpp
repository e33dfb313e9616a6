/*
 * Fits a natural cubic spline through six curve points and evaluates it directly, from stored
 * coefficients or into a look-up table. Each fit goes through solve, and each lookup through
 * evaluate, so the three forms follow the same curve. The threaded fill passes its input through
 * one file-wide job record, so two such fills must not overlap. Each of its bands solves the
 * spline again for itself and then writes only its own entries.
 */
#include "engine/framework/spline.h"

#include "engine/core/taskpool.h"
#include "engine/framework/layer_blend.h"

#include <cmath>
#include <cstring>

namespace {

// Knots, values and segment coefficients, 1-based (index 0 unused).
struct Spline {
  float X[7], a[7], b[7], c[7], d[7];
};

inline float finiteOr0(float v) { return std::isfinite(v) ? v : 0.0f; }

void solve(float x2, float x3, float x4, float x5, float y1, float y2, float y3, float y4, float y5, float y6,
           Spline& s) {
  // The outer knots lie just outside 0..1, so inputs 0 and 1 fall inside a segment.
  const float X[7] = {0.0f, -0.01f, x2, x3, x4, x5, 1.01f};
  const float Y[7] = {0.0f, y1, y2, y3, y4, y5, y6};
  float T[7] = {}, Ta[7] = {}, Tl[7] = {}, Tu[7] = {}, Tz[7] = {};
  for (int i = 1; i <= 5; ++i) {
    T[i] = X[i + 1] - X[i];
    if (T[i] == 0.0f) T[i] = 0.001f;  // coincident knots: no division by 0 below
  }
  for (int i = 2; i <= 5; ++i)
    Ta[i] = 3.0f * (Y[i + 1] * T[i - 1] - Y[i] * (X[i + 1] - X[i - 1]) + Y[i - 1] * T[i]) / (T[i] * T[i - 1]);
  // Start values of the natural end condition; they make c[1] come out as 0, as c[6] is set below.
  Tl[1] = 1.0f;
  Tu[1] = 0.0f;
  Tz[1] = 0.0f;
  for (int i = 2; i <= 5; ++i) {
    // Forward sweep of the tridiagonal system. Each row uses the results of the row before, so the
    // order matters.
    Tl[i] = 2.0f * (X[i + 1] - X[i - 1]) - T[i - 1] * Tu[i - 1];
    if (Tl[i] == 0.0f) Tl[i] = 0.001f;
    Tu[i] = T[i] / Tl[i];
    Tz[i] = (Ta[i] - T[i - 1] * Tz[i - 1]) / Tl[i];
  }
  float c[7] = {};
  c[6] = 0.0f;
  // Back substitution, from the last knot down because c[j] needs c[j + 1].
  for (int j = 5; j >= 1; --j) c[j] = Tz[j] - Tu[j] * c[j + 1];
  for (int i = 0; i < 7; ++i) {
    s.X[i] = X[i];
    s.a[i] = Y[i];
    s.b[i] = 0.0f;
    s.c[i] = 0.0f;
    s.d[i] = 0.0f;
  }
  for (int j = 1; j <= 5; ++j) {
    s.b[j] = finiteOr0((Y[j + 1] - Y[j]) / T[j] - T[j] * (c[j + 1] + 2.0f * c[j]) / 3.0f);
    s.c[j] = finiteOr0(c[j]);
    s.d[j] = finiteOr0((c[j + 1] - c[j]) / (3.0f * T[j]));
  }
}

inline float evaluate(const float* X, const float* a, const float* b, const float* c, const float* d, float x) {
  // The last knot not above x wins. Inputs below the first knot extend segment 1, and from 1.01 on
  // the coefficients of index 6 are 0, so the curve stays at y6.
  int idx = 1;
  for (int i = 2; i <= 6; ++i)
    if (x >= X[i]) idx = i;
  const float t = x - X[idx];
  return finiteOr0(((d[idx] * t + c[idx]) * t + b[idx]) * t + a[idx]);
}

// Job context of MP_MT_fillSplineLUT: the table and the six points.
struct LutJob {
  float* table;
  float pts[12];
};
LutJob g_lutJob;

void fillLutJob(TaskFuncParams tp) {
  const LutJob& j = *static_cast<const LutJob*>(tp.context);
  const float* q = j.pts;
  // The points are stored as x, y pairs, while the function takes all x first and then all y,
  // hence even slots before odd ones.
  MP_fillSplineLUT(tp.firstRow, tp.endRow, j.table, q[0], q[2], q[4], q[6], q[8], q[10], q[1], q[3], q[5], q[7],
                   q[9], q[11]);
}

}  // namespace

float MP_cubicSpline(float x, float, float x2, float x3, float x4, float x5, float, float y1, float y2, float y3,
                     float y4, float y5, float y6, int clampResult) {
  if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6) return y1;
  Spline s;
  solve(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6, s);
  const float y = evaluate(s.X, s.a, s.b, s.c, s.d, x);
  return clampResult ? MP_clampUnitF(y) : y;
}

void MP_calcSplineCoefficients(float x2, float x3, float x4, float x5, float, float y1, float y2, float y3, float y4,
                               float y5, float y6, MP_Params* params) {
  if (!params) return;
  Spline s;
  solve(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6, s);
  params->xp[0] = -0.02f;
  for (int i = 1; i <= 6; ++i) params->xp[i] = s.X[i];
  for (int i = 0; i < 7; ++i) {
    params->a[i] = i == 0 ? 0.0f : s.a[i];
    params->b[i] = s.b[i];
    params->c[i] = s.c[i];
    params->d[i] = s.d[i];
  }
}

float MP_cubicSplineFromCoefficients(float x, const MP_Params* params) {
  return MP_clampUnitF(evaluate(params->xp, params->a, params->b, params->c, params->d, x));
}

int MP_fillSplineLUT(int start, int end, float* table, float, float x2, float x3, float x4, float x5, float,
                     float y1, float y2, float y3, float y4, float y5, float y6) {
  if (!table || start >= end) return 0;
  if (start < 0) start = 0;
  if (end > MP_SPLINE_LUT_ENTRIES) end = MP_SPLINE_LUT_ENTRIES;
  Spline s;
  solve(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6, s);
  const float k = 1.0f / 65535.0f;
  for (int i = start; i < end; ++i)
    table[i] = MP_clampUnitF(evaluate(s.X, s.a, s.b, s.c, s.d, static_cast<float>(i) * k));
  return 0;
}

void MP_MT_fillSplineLUT(float* table, const MP_Params* params, int splineRow) {
  if (!table || !params || splineRow < 0 || splineRow >= MP_MAX_PARAMETER) return;
  g_lutJob.table = table;
  // The bands read this copy of the six points, not the record.
  std::memcpy(g_lutJob.pts, params->p[splineRow], sizeof g_lutJob.pts);
  TaskFuncParams base;
  std::memset(&base, 0, sizeof base);
  base.context = &g_lutJob;
  MP_RunTableRule(fillLutJob, base, MP_SPLINE_LUT_ENTRIES);
}
