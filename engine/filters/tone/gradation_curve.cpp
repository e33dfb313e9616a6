/*
 * Turns a parameter row into curve points, the points into lookup tables, and applies such tables
 * to pixels as gains. Callers go through these in that order, then start a gain worker over bands
 * or passes of rows. The workers find everything in the job block: tables in buffer[0], an
 * optional weight map in buffer[1], one or three tables by integer[0], and the rounding path by
 * integer[1]. Table filling has its own file-wide job record, so two fills must not overlap.
 */
#include "engine/filters/tone/gradation_curve.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/state.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/pixel_finish.h"
#include "engine/framework/spline.h"

namespace {

// What the table jobs read: the tables and their points.
struct CurveTableJob {
  // Room for count tables laid end to end, each MP_CURVE_ENTRIES floats long.
  float* tables = nullptr;
  const MP_CurvePoints* points = nullptr;
  int count = 0;
  // True stores curve value divided by input, false the curve value itself.
  bool gain = false;
};
CurveTableJob g_tableJob;

float unitOrZero(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

void curveTableJob(TaskFuncParams task) {
  // Rows in this task are table entries, so each job fills one slice of every table.
  const auto& job = *static_cast<const CurveTableJob*>(task.context);
  const float step = 1.0f / 65535.0f;
  for (int k = 0; k < job.count; ++k) {
    float* table = job.tables + static_cast<size_t>(k) * MP_CURVE_ENTRIES;
    const MP_CurvePoints& q = job.points[k];
    MP_fillSplineLUT(task.firstRow, task.endRow, table, q.x[0], q.x[1], q.x[2], q.x[3], q.x[4], q.x[5], q.y[0],
                     q.y[1], q.y[2], q.y[3], q.y[4], q.y[5]);
    if (!job.gain) continue;
    // Entry 0 would divide by zero and is set to 0 instead.
    for (int i = task.firstRow; i < task.endRow; ++i)
      table[i] = i == 0 ? 0.0f : table[i] / (static_cast<float>(i) * step);
  }
}

// A product on the 16-bit scale, truncated and held to 0..65535 (a
// non-number gives 0).
inline uint16_t sample16(float v) {
  // Both limits are tested before the cast, because converting a float outside the target range is
  // undefined.
  if (!(v > 0.0f)) return 0;
  return v >= 65535.0f ? uint16_t(65535) : static_cast<uint16_t>(v);
}

// The table index of a pixel: its luminance on the 16-bit scale, low 16 bits.
inline int luminanceIndex(const uint16_t* px, const uint16_t* weights, const MP_Params* params) {
  // Map weights count 32767 as 1, so weights of 32767, 0, 0 give the red sample itself. Without a
  // map the record's weights apply to every pixel alike.
  const float r = px[0], g = px[1], b = px[2];
  const float y = weights ? (weights[0] * r + weights[1] * g + weights[2] * b) / 32767.0f
                          : params->lumr * r + params->lumg * g + params->lumb * b;
  return MP_cutToInt(y) & 0xFFFF;
}

struct GainLookup {
  const float* red;
  const float* green;
  const float* blue;
};

// The pointers refer into the caller's tables and own nothing. With a single table all three
// channels share one gain, which keeps their ratios until a sample is clipped or truncated.
inline GainLookup gainTables(const MP_KernelJobBlock& job) {
  const auto* tables = static_cast<const float*>(job.buffer[0]);
  if (job.integer[0] == 0) return {tables, tables, tables};
  return {tables, tables + MP_CURVE_ENTRIES, tables + 2 * MP_CURVE_ENTRIES};
}

}  // namespace

MP_CurvePoints MP_readCurvePoints(const MP_Params* params, int row, bool squared) {
  MP_CurvePoints points{};
  // A missing record or a row out of range yields all-zero points rather than an error.
  if (!params || row < 0 || row >= MP_MAX_PARAMETER) return points;
  for (int k = 0; k < 6; ++k) {
    float x = params->p[row][2 * k], y = params->p[row][2 * k + 1];
    // Squaring comes before the limits, so 0.5 becomes 0.25 and -0.5 becomes 0.25 as well, not 0.
    if (squared) {
      x *= x;
      y *= y;
    }
    points.x[k] = unitOrZero(x);
    points.y[k] = unitOrZero(y);
  }
  // Inner points in increasing x (a stable insertion sort of four).
  for (int k = 2; k <= 4; ++k)
    for (int j = k; j > 1 && points.x[j] < points.x[j - 1]; --j) {
      // x and y move together so each point stays whole. Inner x values 0.2, 0.6, 0.4, 0.8 need
      // one swap; the end points 0 and 5 are never moved.
      std::swap(points.x[j], points.x[j - 1]);
      std::swap(points.y[j], points.y[j - 1]);
    }
  return points;
}

void MP_fillCurveTables(float* tables, const MP_CurvePoints* points, int count, bool gain) {
  // Only the address of the points is stored, so they must outlive the table pass.
  g_tableJob = CurveTableJob{tables, points, count, gain};
  TaskFuncParams base{};
  base.context = &g_tableJob;
  MP_runTablePass(curveTableJob, base, MP_tableJobsCapped(), MP_CURVE_ENTRIES);
}

int MP_curveBandCount(int width, int height, int threads) {
  // Small pictures get fewer bands: with 16 threads, 400 x 300 uses 2, 700 x 700 uses 8 and 1000 x
  // 1000 all 16. The product is formed in 64 bits to avoid overflow.
  const int64_t n = static_cast<int64_t>(width) * height;
  if (threads < 1) threads = 1;
  if (n < 125000 && threads > 2) return 2;
  if (n < 250000 && threads > 4) return 4;
  if (n < 500000) return std::min(threads, 8);
  return threads;
}

void MP_runCurveBands(TaskFunc func, TaskFuncParams base, int width, int height) {
  MP_RunBands(func, base, height, MP_curveBandCount(width, height, MP_tableJobsAll()));
}

void MP_gainRowsFast(TaskFuncParams task) {
  const auto& job = *static_cast<const MP_KernelJobBlock*>(task.context);
  const GainLookup gain = gainTables(job);
  const auto* map = static_cast<const uint16_t*>(job.buffer[1]);
  const bool throughUnit = job.integer[1] != 0;
  const size_t rowWords = static_cast<size_t>(job.width) * 3;
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const size_t start = y * rowWords;
    const uint16_t* in = job.source + start;
    uint16_t* out = job.destination + start;
    // The map has the picture's layout, three words per pixel, so the same offset serves both.
    const uint16_t* weights = map ? map + start : nullptr;
    for (size_t i = 0; i < rowWords; i += 3) {
      const int n = luminanceIndex(in + i, weights ? weights + i : nullptr, task.params);
      // All three products are formed before any sample is written, so the output may overwrite
      // the input.
      const float r = gain.red[n] * in[i], g = gain.green[n] * in[i + 1], b = gain.blue[n] * in[i + 2];
      // Dividing and multiplying back can round the product differently, and after truncation a
      // sample may then differ from the direct path.
      if (throughUnit) {
        out[i] = sample16(std::min(r / 65535.0f, 1.0f) * 65535.0f);
        out[i + 1] = sample16(std::min(g / 65535.0f, 1.0f) * 65535.0f);
        out[i + 2] = sample16(std::min(b / 65535.0f, 1.0f) * 65535.0f);
      } else {
        out[i] = sample16(r);
        out[i + 1] = sample16(g);
        out[i + 2] = sample16(b);
      }
    }
  }
}

void MP_gainRowsFull(TaskFuncParams task) {
  const auto& job = *static_cast<const MP_KernelJobBlock*>(task.context);
  const GainLookup gain = gainTables(job);
  const auto* map = static_cast<const uint16_t*>(job.buffer[1]);
  const MP_Params* params = task.params;
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * job.width;
    for (int x = 0; x < job.width; ++x) {
      const size_t i = (row + x) * 3;
      const uint16_t* in = job.source + i;
      const int n = luminanceIndex(in, map ? map + i : nullptr, params);
      // The lambda ignores the colour it is given and works on the 16-bit samples, as the gains
      // are defined against them. Only the upper end is held to 1 here.
      MP_finishPixel(in, job.destination + i, x, y, job.width, job.height, job.geometryRow, params,
                     job.layerMethod, job.opacity, [&](const MP_Color3&) {
                       return MP_Color3{std::min(gain.red[n] * in[0] / 65535.0f, 1.0f),
                                        std::min(gain.green[n] * in[1] / 65535.0f, 1.0f),
                                        std::min(gain.blue[n] * in[2] / 65535.0f, 1.0f)};
                     });
    }
  }
}
