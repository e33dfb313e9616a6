/*
 * Builds a per-pixel map of colour proportions and optionally smooths it. MP_TMcalcColmap decodes
 * the option flags, fills the map in row bands, then either blurs it in place or blurs into a
 * scratch plane and mixes sharp and blurred values by a detail plane derived from the source. Jobs
 * get their inputs through file-level context structures that are refilled between stages, so a
 * stage has to be finished before the next one is set up. These contexts and the scratch planes
 * are shared, so two runs must not overlap.
 */
#include "engine/framework/colour_map.h"

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/mask_planes.h"

#include <cstdlib>
#include <cstring>

namespace {

// Engine-wide scratch planes of the pre-pass.
struct Scratch {
  uint16_t* luminance = nullptr;  // Grey16
  uint16_t* detail = nullptr;     // Grey16
  uint16_t* blurred = nullptr;    // RGB48
  uint16_t* intermediate = nullptr;  // RGB48
  int width = 0;
  int height = 0;
};
// Recorded width and height describe the capacity of the planes, not the picture now being
// processed; a smaller picture leaves them as they are.
Scratch g_scratch;

void freeScratch() {
  std::free(g_scratch.luminance);
  std::free(g_scratch.detail);
  std::free(g_scratch.blurred);
  std::free(g_scratch.intermediate);
  g_scratch = Scratch();
}

bool ensureScratch(int width, int height) {
  const uint64_t need = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
  const uint64_t have = static_cast<uint64_t>(g_scratch.width) * static_cast<uint64_t>(g_scratch.height);
  // Capacity is compared by pixel count, not by sides, because the planes are used without
  // padding: planes made for 200 x 100 also serve 100 x 200.
  if (have >= need && g_scratch.luminance) return true;
  freeScratch();
  g_scratch.luminance = static_cast<uint16_t*>(MP_FrameworkAllocArray(need, 2));
  g_scratch.detail = static_cast<uint16_t*>(MP_FrameworkAllocArray(need, 2));
  g_scratch.blurred = static_cast<uint16_t*>(MP_FrameworkAllocArray(need, 6));
  g_scratch.intermediate = static_cast<uint16_t*>(MP_FrameworkAllocArray(need, 6));
  // All four planes or none: a partial set is released, so a non-null luminance plane implies that
  // the other three exist too.
  if (!g_scratch.luminance || !g_scratch.detail || !g_scratch.blurred || !g_scratch.intermediate) {
    freeScratch();
    return false;
  }
  g_scratch.width = width;
  g_scratch.height = height;
  return true;
}

// Returns the position 1..4 of the highest set bit of a four-bit group, or 0 for an empty group.
// For flags 8737 (0x2221) and firstBit 0x100, bit 0x200 is set, so the result is 2.
int highestBit(int flags, int firstBit) {
  int level = 0;
  for (int k = 0; k < 4; ++k)
    if (flags & (firstBit << k)) level = k + 1;
  return level;
}

TaskFuncParams zeroTask() {
  TaskFuncParams t;
  std::memset(&t, 0, sizeof t);
  return t;
}

// ---- proportions ----
struct ProportionJob {
  const uint16_t* source;
  uint16_t* map;
  int width;
  int exponent;
};
ProportionJob g_prop;

inline float power(float x, int k) {
  // An exponent of 1 or less returns x itself; exponent 0 does not get here, since MP_TMcalcColmap
  // returns earlier with the neutral map.
  float y = x;
  for (int i = 1; i < k; ++i) y *= x;
  return y;
}

void proportionRows(TaskFuncParams tp) {
  const ProportionJob& j = *static_cast<const ProportionJob*>(tp.context);
  const float inv = 1.0f / 65535.0f;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t start = static_cast<size_t>(y) * static_cast<size_t>(j.width) * 3;
    const uint16_t* s = j.source + start;
    uint16_t* m = j.map + start;
    for (int x = 0; x < j.width; ++x, s += 3, m += 3) {
      // The offset 0.001 keeps the sum above 0 for a black pixel, which would otherwise divide by
      // zero. Black then has three equal parts and yields 10922 per channel, the same as any grey.
      const float yr = power(s[0] * inv + 0.001f, j.exponent);
      const float yg = power(s[1] * inv + 0.001f, j.exponent);
      const float yb = power(s[2] * inv + 0.001f, j.exponent);
      const float q = 32767.0f / (yr + yg + yb);
      m[0] = static_cast<uint16_t>(yr * q);
      m[1] = static_cast<uint16_t>(yg * q);
      m[2] = static_cast<uint16_t>(yb * q);
    }
  }
}

// ---- box blur ----
struct BlurJob {
  const uint16_t* source;
  uint16_t* destination;
  uint64_t* sums;  // three per column, each vertical band uses its own columns
  int width;
  int height;
  int radius;
};
BlurJob g_blur;

inline int clampIndex(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }

// Divides a window sum by its sample count through a reciprocal in 16-bit fixed point, with the
// shift split in two halves. With r = 2 the reciprocal is 16384; four samples of 6400 sum to
// 25600, then 100 after the first shift, and 100 * 16384 >> 8 gives 6400 again. Both the shifts
// and the reciprocal round down, so the result cannot exceed 65535.
inline uint16_t scaled(uint64_t sum, uint64_t reciprocal) {
  return static_cast<uint16_t>((reciprocal * (sum >> 8)) >> 8);
}

void blurRowsJob(TaskFuncParams tp) {
  const BlurJob& j = *static_cast<const BlurJob*>(tp.context);
  const int w = j.width, r = j.radius;
  const uint64_t recip = 65536u / static_cast<uint64_t>(2 * r);
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const uint16_t* in = j.source + static_cast<size_t>(y) * w * 3;
    uint16_t* out = j.destination + static_cast<size_t>(y) * w * 3;
    for (int c = 0; c < 3; ++c) {
      uint64_t s = 0;
      // The window of pixel p runs from p - r + 1 to p + r, which is 2r samples. Positions beyond
      // the border repeat the edge pixel, so the divisor stays the same everywhere.
      for (int q = -r + 1; q <= r; ++q) s += in[clampIndex(q, w) * 3 + c];
      for (int p = 0; p < w; ++p) {
        out[p * 3 + c] = scaled(s, recip);
        // Sliding the window one pixel adds p + 1 + r and drops p - r + 1, so the cost per pixel
        // does not grow with the radius. The input must stay unmodified while the row is
        // processed, hence a separate output image.
        s += in[clampIndex(p + 1 + r, w) * 3 + c];
        s -= in[clampIndex(p - r + 1, w) * 3 + c];
      }
    }
  }
}

void blurColumnsJob(TaskFuncParams tp) {
  const BlurJob& j = *static_cast<const BlurJob*>(tp.context);
  const int w = j.width, h = j.height, r = j.radius;
  const uint64_t recip = 65536u / static_cast<uint64_t>(2 * r);
  // In this job firstRow and endRow hold a range of columns. Each band touches just its own
  // columns of the sums and of the destination, so bands need no locking.
  const int c0 = tp.firstRow, c1 = tp.endRow;
  uint64_t* sums = j.sums + static_cast<size_t>(c0) * 3;
  const size_t stride = static_cast<size_t>(w) * 3;
  const int n = (c1 - c0) * 3;
  for (int k = 0; k < n; ++k) sums[k] = 0;
  for (int q = -r + 1; q <= r; ++q) {
    const uint16_t* row = j.source + clampIndex(q, h) * stride + static_cast<size_t>(c0) * 3;
    for (int k = 0; k < n; ++k) sums[k] += row[k];
  }
  // Works along whole rows, holding one running sum per column and channel, instead of walking
  // down each column separately.
  for (int y = 0; y < h; ++y) {
    uint16_t* out = j.destination + y * stride + static_cast<size_t>(c0) * 3;
    for (int k = 0; k < n; ++k) out[k] = scaled(sums[k], recip);
    const uint16_t* add = j.source + clampIndex(y + 1 + r, h) * stride + static_cast<size_t>(c0) * 3;
    const uint16_t* sub = j.source + clampIndex(y - r + 1, h) * stride + static_cast<size_t>(c0) * 3;
    for (int k = 0; k < n; ++k) sums[k] = sums[k] + add[k] - sub[k];
  }
}

// ---- detail blend ----
struct DetailBlendJob {
  uint16_t* map;
  const uint16_t* blurred;
  const uint16_t* detail;
  int width;
};
DetailBlendJob g_detailBlend;

void detailBlendRows(TaskFuncParams tp) {
  const DetailBlendJob& j = *static_cast<const DetailBlendJob*>(tp.context);
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t start = static_cast<size_t>(y) * static_cast<size_t>(j.width);
    for (int x = 0; x < j.width; ++x) {
      // Detail is halved to 0..32767 so that it acts as a 1.15 weight and the weighted sum, at
      // most 32767 * 65535, fits 32 bits. Full detail keeps the sharp value (10000 becomes 9999 by
      // truncation), zero detail takes the blurred one.
      const uint32_t d = j.detail[start + x] >> 1;
      uint16_t* m = j.map + (start + x) * 3;
      const uint16_t* b = j.blurred + (start + x) * 3;
      for (int c = 0; c < 3; ++c) m[c] = static_cast<uint16_t>((d * m[c] + (32767u - d) * b[c]) >> 15);
    }
  }
}

// Fills the map with the engine's luminance weights in 1.15 fixed point: the
// luminance a kernel then takes from the map is the one it takes with the
// option off. Weights that are not numbers or below 0 count as 0; when
// nothing positive is left each channel gets a third.
void writeNeutralMap(uint16_t* map, int width, int height) {
  float w[3] = {0.0f, 0.0f, 0.0f};
  MP_UI_GetLuminanceWeights(&w[0], &w[1], &w[2]);
  double sum = 0.0;
  for (float& v : w) {
    // Written as negated comparisons so that a NaN fails them as well. The upper bound keeps out
    // infinities, which would turn the scaling below into a NaN.
    if (!(v > 0.0f) || !(v < 1.0e30f)) v = 0.0f;
    sum += v;
  }
  uint16_t neutral[3] = {10922, 10922, 10922};  // 32767 / 3
  // Weights 0.25, 0.5 and 0.25 become 8191, 16383 and 8191; truncation keeps the total at or below
  // 32767.
  if (sum > 0.0)
    for (int c = 0; c < 3; ++c) neutral[c] = static_cast<uint16_t>(static_cast<double>(w[c]) * (32767.0 / sum));
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  for (size_t i = 0; i < pixels; ++i, map += 3) std::memcpy(map, neutral, sizeof neutral);
}

}  // namespace

MP_ColmapOptions MP_TMdecodeColmapFlags(int flags) {
  MP_ColmapOptions o;
  const int passes = highestBit(flags, 0x10);
  o.passes = passes > 0 ? passes : 1;
  o.exponent = highestBit(flags, 0x100);
  o.blurFactor = 0.025f * static_cast<float>(highestBit(flags, 0x1000));
  o.detailStrength = 0.025f * static_cast<float>(highestBit(flags, 0x10000));
  return o;
}

int MP_TMcolmapBlurRadius(const MP_ColmapOptions& options, float size, int width, int height) {
  const float m = static_cast<float>(width < height ? width : height);
  // For 4000 x 3000 pixels, size 0.25 and blur factor 0.05 this is 37.5, so the radius is 37 and
  // two passes blur with 18 each. The lower limit of one pixel per pass is applied at the return.
  const float r = m * size * options.blurFactor;
  const int radius = (r >= 0.0f && r < 1.0e9f) ? static_cast<int>(r) : 0;  // a non-number gives 0
  return radius > options.passes ? radius : options.passes;
}

int MP_TMblurColmap(int radius, int passes, int width, int height, const uint16_t* source,
                    uint16_t* destination, uint16_t* scratch) {
  if (!scratch || !source || !destination || passes < 1 || width <= 0 || height <= 0) return 0;
  int r = radius / passes;
  if (r <= 0) return 0;
  // Column sums of every vertical band, taken before any band starts so that
  // a failure leaves the destination untouched.
  uint64_t* sums = static_cast<uint64_t*>(MP_FrameworkAllocArray(static_cast<uint64_t>(width) * 3, sizeof(uint64_t)));
  if (!sums) return MP_OUTOFMEMORY;
  const int threads = MP_UI_GetThreadCount() < 1 ? 1 : MP_UI_GetThreadCount();
  for (int i = 0; i < passes; ++i) {
    // The limit depends on the width alone, and a reduced radius stays in force for the remaining
    // passes.
    if (r > width - 1) r = width - 1;
    if (r < 1) break;  // a picture one pixel wide has nothing to blur
    // The first pass reads the source, later passes read the previous result. Rows go into the
    // scratch image and columns come back from it, which is why source and destination may
    // coincide.
    g_blur = {i == 0 ? source : destination, scratch, sums, width, height, r};
    TaskFuncParams base = zeroTask();
    base.context = &g_blur;
    MP_RunBands(blurRowsJob, base, height, threads);
    // The column jobs read what the row jobs wrote, and the context is overwritten here, so the
    // row stage must be complete by now.
    g_blur = {scratch, destination, sums, width, height, r};
    for (int k = 0; k < threads; ++k) {
      // Multiplying in 64 bits avoids overflow for wide pictures. Ten columns on four threads
      // split at 0, 2, 5, 7 and 10; with more threads than columns some bands are empty and are
      // skipped.
      const int c0 = static_cast<int>(static_cast<int64_t>(k) * width / threads);
      const int c1 = static_cast<int>(static_cast<int64_t>(k + 1) * width / threads);
      if (c1 <= c0) continue;
      TaskFuncParams t = zeroTask();
      t.context = &g_blur;
      t.firstRow = c0;
      t.endRow = c1;
      t.jobIndex = k;
      t.jobCount = threads;
      RunTask(blurColumnsJob, t);
    }
    // Needed before the next pass refills g_blur and before the sums are freed, since running jobs
    // still use both.
    WaitForTasks();
  }
  std::free(sums);
  return 0;
}

int MP_TMcalcColmap(float size, const uint16_t* source, uint16_t* map, int width, int height, int, int) {
  if (!source || !map) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const MP_ColmapOptions o = MP_TMdecodeColmapFlags(MP_UI_GetLuminanceAutoPerPixel());
  if (o.exponent == 0) {
    // No exponent chosen: there are no proportions to build, but the caller
    // reads the map as its per-pixel weights, so it gets the neutral one
    // rather than the stale content of its buffer.
    writeNeutralMap(map, width, height);
    return MP_SUCCESS;
  }

  g_prop = {source, map, width, o.exponent};
  TaskFuncParams base = zeroTask();
  base.context = &g_prop;
  MP_RunThreadRule(proportionRows, base, height);

  if (o.blurFactor <= 0.0f) return MP_SUCCESS;
  // The proportions are already in the map at this point, so a failure here still leaves the
  // caller a usable unblurred map.
  if (!ensureScratch(width, height)) return MP_OUTOFMEMORY;
  const int radius = MP_TMcolmapBlurRadius(o, size, width, height);
  if (o.detailStrength <= 0.0f)
    return MP_TMblurColmap(radius, o.passes, width, height, map, map, g_scratch.intermediate);

  // A minimal parameter record for the luminance and detail helpers: everything is zero except the
  // neutral step and scaling, the exponent, the engine's weights and the picture size.
  MP_Params rec;
  std::memset(&rec, 0, sizeof rec);
  rec.loopstep = 1;
  rec.previewscalingfactor = 1.0f;
  rec.kernel_exponent = 2.0f;
  MP_UI_GetLuminanceWeights(&rec.lumr, &rec.lumg, &rec.lumb);
  rec.panoramamode = MP_UI_GetPanoramaMode();
  rec.width = width;
  rec.height = height;
  MP_calcLuminancePlane(source, map, g_scratch.luminance, width, height, &rec);
  MP_calcDetailMap(0.5f, 0, 1.0f, MP_UI_GetThreadCount(), width, height, g_scratch.luminance,
                   g_scratch.detail, &rec);
  const float m = static_cast<float>(width < height ? width : height);
  if (m * o.detailStrength >= 0.001f) {
    MP_normalizeMaskPlane(g_scratch.detail, width, height, &rec);
    MP_blurMaskPlaneWithBuffer(g_scratch.detail, width, height, m * o.detailStrength, g_scratch.intermediate);
  }
  MP_normalizeMaskPlane(g_scratch.detail, width, height, &rec);
  if (radius / o.passes < 1) return MP_SUCCESS;
  // Blurs into a plane of its own because the mix below needs the sharp map next to the blurred
  // one; the map is untouched until then.
  const int blurred = MP_TMblurColmap(radius, o.passes, width, height, map, g_scratch.blurred, g_scratch.intermediate);
  if (blurred != 0) return blurred;

  g_detailBlend = {map, g_scratch.blurred, g_scratch.detail, width};
  base = zeroTask();
  base.context = &g_detailBlend;
  MP_RunThreadRule(detailBlendRows, base, height);
  return MP_SUCCESS;
}

void MP_free_TMcalcColmap() { freeScratch(); }
