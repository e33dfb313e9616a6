// Stand-in for the operator masks' plane functions (see the header).
#include "engine/framework/seams/operator_mask_seam.h"

#include "engine/core/alloc.h"
#include "engine/core/params.h"
#include "engine/core/state.h"
#include "engine/core/settings.h"
#include "engine/core/taskpool.h"
#include "engine/primitives/blur.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// source and weights hold three values per pixel, destination one.
struct LumContext {
  const uint16_t* source;
  const uint16_t* weights;
  uint16_t* destination;
  int width;
  int64_t wr, wg, wb;  // 14-bit weights, truncated
  bool perPixel;
};
// One context serves every call, so two calls of MP_calcLuminancePlane must not overlap.
LumContext g_lum;

// 0.299 becomes 4898 (4898.8 truncated). Negative weights and NaN give 0, and 65536, a weight of
// 4.0, is the ceiling.
int64_t FixedWeight(float w) {
  const float v = w * 16384.0f;
  return v > 0.0f ? (v < 65536.0f ? static_cast<int64_t>(v) : 65536) : 0;
}

void luminanceRows(TaskFuncParams tp) {
  const LumContext& c = *static_cast<const LumContext*>(tp.context);
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(c.width);
    for (int x = 0; x < c.width; ++x) {
      const size_t i = row + static_cast<size_t>(x);
      const uint16_t* s = c.source + i * 3;
      if (c.perPixel) {
        const uint16_t* w = c.weights + i * 3;
        // Three products of 16-bit values can exceed 32 bits, hence uint64_t. With weights summing
        // to 32767, a grey of 40000 comes out as 39998.
        const uint64_t v = (uint64_t(s[0]) * w[0] + uint64_t(s[1]) * w[1] + uint64_t(s[2]) * w[2]) >> 15;
        c.destination[i] = static_cast<uint16_t>(v > 65535 ? 65535 : v);
      } else {
        // Truncated weights can sum to slightly less than 16384: 0.299, 0.587 and 0.114 give
        // 16382, so white becomes 65527.
        const int64_t v = (c.wr * s[0] + c.wg * s[1] + c.wb * s[2]) >> 14;
        c.destination[i] = static_cast<uint16_t>(v > 65535 ? 65535 : (v > 0 ? v : 0));
      }
    }
  }
}

}  // namespace

void MP_calcLuminancePlane(const uint16_t* source, const uint16_t* weights, uint16_t* destination, int width,
                           int height, const MP_Params* params) {
  if (!source || !destination || !params || width <= 0 || height <= 0) return;
  // The option is read once before the bands start, so all rows use the same kind of weights.
  // Without a weight image the record's weights apply whatever the option says.
  g_lum = {source, weights, destination, width, FixedWeight(params->lumr), FixedWeight(params->lumg),
           FixedWeight(params->lumb),
           weights != nullptr && MP_UI_GetLuminanceAutoPerPixel() > 0};
  TaskFuncParams base;
  std::memset(&base, 0, sizeof base);
  base.context = &g_lum;
  MP_RunThreadRule(luminanceRows, base, height);
}

namespace {

struct DetailContext {
  const uint16_t* source;
  uint16_t* destination;
  int width, height;
  float e, x, bias, sign;
  bool panorama;
};
DetailContext g_detail;

// Reads neighbours from the source while other bands write the destination, so the two planes must
// not be the same.
void detailRows(TaskFuncParams tp) {
  const DetailContext& c = *static_cast<const DetailContext*>(tp.context);
  static const int w3[3] = {1, 2, 1};
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    for (int x = 0; x < c.width; ++x) {
      int values[9], weights[9], n = 0;
      long sum = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        const int yy = y + dy;
        // Rows are never wrapped, not even in panorama mode; a corner pixel without wrapping has 4
        // values, and n is at least 1 because the pixel itself is always present.
        if (yy < 0 || yy >= c.height) continue;
        for (int dx = -1; dx <= 1; ++dx) {
          int xx = x + dx;
          if (c.panorama) {
            // The second modulo keeps the column non-negative: -1 at width 100 becomes 99, and 100
            // becomes 0.
            xx = (xx % c.width + c.width) % c.width;
          } else if (xx < 0 || xx >= c.width) {
            continue;
          }
          values[n] = c.source[static_cast<size_t>(yy) * c.width + xx];
          weights[n] = w3[dy + 1] * w3[dx + 1];
          sum += values[n];
          ++n;
        }
      }
      const double m = static_cast<double>(sum) / n;
      double v = 0.0, wsum = 0.0;
      for (int i = 0; i < n; ++i) {
        v += weights[i] * (values[i] - m) * (values[i] - m);
        wsum += weights[i];
      }
      v /= wsum;
      // The floor e keeps the base above 0, so a flat area does not end at 0: with s = 0, e is
      // 0.0001 and x is 0.8, which gives 41.
      const double base = (v / (65535.0 * 65535.0)) * (1.0 - c.e) + c.e;
      double d = std::floor(65535.0 * std::pow(base, static_cast<double>(c.x)));
      const int own = c.source[static_cast<size_t>(y) * c.width + x];
      // Both signs of the bias only add. A bias of 0.5 lifts an own value of 40000 by 7232, so
      // bright pixels gain; -0.5 lifts 10000 by 22767, so dark pixels gain.
      if (c.bias > 0.0f) d += std::trunc(c.bias * 2.0 * std::max(0, own - 32768));
      else if (c.bias < 0.0f) d += std::trunc(c.bias * (2.0 * std::min(32767, own) - 65534.0));
      d = d > 65535.0 ? 65535.0 : (d > 0.0 ? d : 0.0);
      const int D = static_cast<int>(d);
      // The inversion comes after lift and clamp, so with a negative sign the bias lowers the
      // stored value.
      c.destination[static_cast<size_t>(y) * c.width + x] = static_cast<uint16_t>(c.sign < 0.0f ? 65535 - D : D);
    }
  }
}

struct PlaneContext {
  uint16_t* plane;
  int count;  // values per band row
  // One slot per job, so bands never write the same entry; job indexes must stay below 64.
  int lowest[64], highest[64];
};
PlaneContext g_plane;

void planeExtremes(TaskFuncParams tp) {
  PlaneContext& c = *static_cast<PlaneContext*>(tp.context);
  int lo = 65535, hi = 0;
  for (size_t i = static_cast<size_t>(tp.firstRow) * c.count; i < static_cast<size_t>(tp.endRow) * c.count; ++i) {
    lo = std::min<int>(lo, c.plane[i]);
    hi = std::max<int>(hi, c.plane[i]);
  }
  c.lowest[tp.jobIndex] = lo;
  c.highest[tp.jobIndex] = hi;
}

// Shared by MP_normalizeMaskPlane and MP_calcDetailMapNormalized; each run of fillStretch
// overwrites the whole table.
int32_t g_stretch[65536];

// Needs fillStretch to have finished first. Working in place is fine because each value is mapped
// on its own.
void planeStretch(TaskFuncParams tp) {
  const PlaneContext& c = *static_cast<const PlaneContext*>(tp.context);
  for (size_t i = static_cast<size_t>(tp.firstRow) * c.count; i < static_cast<size_t>(tp.endRow) * c.count; ++i)
    c.plane[i] = static_cast<uint16_t>(g_stretch[c.plane[i]]);
}

// Smallest and largest value of the plane over `jobs` row bands.
void planeRange(uint16_t* plane, int width, int height, int jobs, int* lo, int* hi) {
  // plane and count stay set after the return; MP_normalizeMaskPlane relies on this when it starts
  // planeStretch.
  g_plane.plane = plane;
  g_plane.count = width;
  TaskFuncParams base;
  std::memset(&base, 0, sizeof base);
  base.context = &g_plane;
  // All 64 slots are reset, not just the first `jobs`, because the merge below reads all of them
  // and would otherwise pick up extremes of an earlier plane.
  for (int j = 0; j < 64; ++j) g_plane.lowest[j] = 65535, g_plane.highest[j] = 0;
  MP_RunBands(planeExtremes, base, height, jobs);
  *lo = 65535;
  *hi = 0;
  for (int j = 0; j < 64; ++j) *lo = std::min(*lo, g_plane.lowest[j]), *hi = std::max(*hi, g_plane.highest[j]);
}

void fillStretch(int lo, int hi) {
  for (int i = 0; i < 65536; ++i) {
    // Guards the division: a flat plane has hi equal to lo.
    if (hi <= lo) {
      g_stretch[i] = 65535;
      continue;
    }
    // With lo = 1000 and hi = 3000, 2000 gives 8191 x 4 = 32764 and 3000 gives 65532. The quotient
    // is cut before the multiplication, so results are multiples of 4, and entries below lo turn
    // negative and are held to 0.
    const int v = ((i - lo) * 16383 / (hi - lo)) * 4;
    g_stretch[i] = v > 65535 ? 65535 : (v > 0 ? v : 0);
  }
}

void planeInvert(TaskFuncParams tp) {
  const PlaneContext& c = *static_cast<const PlaneContext*>(tp.context);
  for (size_t i = static_cast<size_t>(tp.firstRow) * c.count; i < static_cast<size_t>(tp.endRow) * c.count; ++i)
    c.plane[i] = static_cast<uint16_t>(65535 - c.plane[i]);
}

}  // namespace

void MP_calcDetailMap(float sensitivity, float bias, float sign, int, int jobCount, int width, int height,
                      const uint16_t* source, uint16_t* destination, const MP_Params*) {
  if (!source || !destination || width <= 0 || height <= 0) return;
  // A NaN sensitivity ends as 0, while a NaN bias fails the first test below and ends as -1.
  const float s = sensitivity > 0.0f ? (sensitivity < 1.0f ? sensitivity : 1.0f) : 0.0f;
  const float b = bias > -1.0f ? (bias < 1.0f ? bias : 1.0f) : -1.0f;
  // e falls from 0.0001 to 0.000001 and the exponent from 0.8 to about 0.001 as s goes from 0 to
  // 1, so a higher sensitivity lifts weak texture strongly.
  g_detail = {source, destination, width, height, ((1.0f - s) * 0.99f + 0.01f) * 0.0001f,
              0.8f - 0.799f * std::sqrt(s), b == b ? b : 0.0f, sign, MP_UI_GetPanoramaMode() != 0};
  TaskFuncParams base;
  std::memset(&base, 0, sizeof base);
  base.context = &g_detail;
  MP_RunBands(detailRows, base, height, jobCount < 1 ? 1 : (jobCount > 64 ? 64 : jobCount));
}

namespace {

struct BlockContext {
  const uint16_t* source;
  uint16_t* destination;
  int width;
  float exponent, bias, factor;
  float grid[8][8];  // the block-grid term by position inside the block
};
BlockContext g_block;

// The pattern comes from the grid alone and repeats every 8 pixels from the picture's top left;
// the source value matters only when the bias is not 0.
void blockRows(TaskFuncParams tp) {
  const BlockContext& c = *static_cast<const BlockContext*>(tp.context);
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(c.width);
    for (int x = 0; x < c.width; ++x) {
      double d = c.grid[y & 7][x & 7];
      const int own = c.source[row + static_cast<size_t>(x)];
      if (c.bias > 0.0f) d += std::trunc(c.bias * 2.0 * std::max(0, own - 32768));
      else if (c.bias < 0.0f) d += std::trunc(c.bias * (2.0 * std::min(32767, own) - 65534.0));
      d = d > 65535.0 ? 65535.0 : (d > 0.0 ? d : 0.0);
      const int D = static_cast<int>(d);
      c.destination[row + static_cast<size_t>(x)] = static_cast<uint16_t>(c.factor < 0.0f ? 65535 - D : D);
    }
  }
}

}  // namespace

void MP_calcJpgBlockMask(float strength, float bias, float factor, int jobCount, int width, int height,
                         const uint16_t* source, uint16_t* destination, const MP_Params*) {
  if (!source || !destination || width <= 0 || height <= 0) return;
  const float s = strength > 0.0f ? (strength < 1.0f ? strength : 1.0f) : 0.0f;
  const float b = bias > -1.0f ? (bias < 1.0f ? bias : 1.0f) : -1.0f;
  g_block.source = source;
  g_block.destination = destination;
  g_block.width = width;
  // Strength 0 gives exponent 8, which confines high values to the block corners; strength 1 gives
  // 1, a linear rise with the distance.
  g_block.exponent = (1.0f - s) * 7.0f + 1.0f;
  g_block.bias = b == b ? b : 0.0f;
  g_block.factor = factor;
  const float corner = 3.5f * std::sqrt(2.0f);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const float dx = static_cast<float>(x) - 3.5f, dy = static_cast<float>(y) - 3.5f;
      const float r = std::sqrt(dx * dx + dy * dy) / corner;
      // Worked out once for the 64 positions, before the bands start, so no pixel needs its own
      // pow. At strength 1 a corner gets 65535 and the four middle pixels, at 1/7 of the corner
      // distance, get 9362. The limit of 1 absorbs rounding at the corners.
      g_block.grid[y][x] = std::trunc(65535.0f * std::pow(r < 1.0f ? r : 1.0f, g_block.exponent));
    }
  TaskFuncParams base;
  std::memset(&base, 0, sizeof base);
  base.context = &g_block;
  MP_RunBands(blockRows, base, height, jobCount < 1 ? 1 : (jobCount > 64 ? 64 : jobCount));
}

void MP_calcDetailMapNormalized(float sensitivity, float bias, float sign, int flag, int jobCount, int width,
                                int height, const uint16_t* source, uint16_t* destination, const MP_Params* params) {
  if (!source || !destination || width <= 0 || height <= 0) return;
  MP_calcDetailMap(sensitivity, bias, sign, flag, jobCount, width, height, source, destination, params);
  int lo = 0, hi = 0;
  // The range is taken from the finished, possibly inverted map. The band count follows the
  // height, not jobCount, and stays within the 64 slots.
  planeRange(destination, width, height, std::min(64, height), &lo, &hi);
  fillStretch(lo, hi);
}

// Points at the shared table itself, so its contents change with the next normalising call; apply
// or copy it before then.
const int32_t* MP_maskStretchTable() { return g_stretch; }

void MP_normalizeMaskPlane(uint16_t* plane, int width, int height, const MP_Params*) {
  if (!plane || width <= 0 || height <= 0) return;
  // At least one job, at most one per row, and never more than the 64 slots of PlaneContext.
  const int jobs = std::min(64, std::max(1, std::min(height, MP_UI_GetThreadCount())));
  int lo = 0, hi = 0;
  planeRange(plane, width, height, jobs, &lo, &hi);
  fillStretch(lo, hi);
  // Comes after fillStretch on purpose: the table is then 65535 throughout, and applying it would
  // turn a flat plane white.
  if (hi <= lo) return;
  TaskFuncParams base;
  std::memset(&base, 0, sizeof base);
  base.context = &g_plane;
  MP_RunBands(planeStretch, base, height, jobs);
}

void MP_invertMaskPlane(uint16_t* plane, int width, int height, int flag, const MP_Params*) {
  if (!plane || flag == 0 || width <= 0 || height <= 0) return;
  g_plane.plane = plane;
  g_plane.count = width;
  TaskFuncParams base;
  std::memset(&base, 0, sizeof base);
  base.context = &g_plane;
  // No limit of 64 is needed here, because planeInvert does not touch the per-job slots.
  MP_RunBands(planeInvert, base, height, std::max(1, std::min(height, MP_UI_GetThreadCount())));
}

// The plane stays as it was when the radius is below 1 or NaN, or when the temporary plane cannot
// be allocated; the caller is not told.
void MP_blurMaskPlane(uint16_t* plane, int width, int height, float radius) {
  if (!plane || width <= 0 || height <= 0 || !(radius >= 1.0f)) return;
  void* temporary = MP_AllocPixels(width, height, 2);
  if (temporary == nullptr) return;
  MP_blurMaskPlaneWithBuffer(plane, width, height, radius, temporary);
  std::free(temporary);
}

void MP_blurMaskPlaneWithBuffer(uint16_t* plane, int width, int height, float radius, void* scratch) {
  if (!plane || !scratch || width <= 0 || height <= 0 || !(radius >= 1.0f)) return;
  // The fraction is dropped: 1.9 blurs with radius 1 in one pass, 2.9 with a total of 2 in two
  // passes. The cap keeps huge or infinite radii within int range for the cast.
  const int total = radius > 1.0e6f ? 1000000 : static_cast<int>(radius);
  const int passes = total > 1 ? 2 : 1;
  if (MP_UI_GetPanoramaMode() != 0) {
    // Single-threaded, wrapping around the picture's edges.
    MP_Params rec;
    std::memset(&rec, 0, sizeof rec);
    // Radius and pass count travel in the first entries of a local record that is otherwise zero;
    // the scratch buffer is not used on this path.
    rec.p[0][0] = static_cast<float>(total);
    rec.p[1][0] = static_cast<float>(passes);
    MP_BlurGrey16WrapSteps(width, height, plane, plane, 2, 2, &rec);
    return;
  }
  MP_MT_BlurUnsignedShortBufferKernelSizeTemp(total, passes, width, height, plane, plane, 2, 2, scratch);
}
