// Grey16 mask-plane operations and the operator-mask blend (see the header).
#include "engine/framework/mask_planes.h"

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/taskpool.h"
#include "engine/primitives/blur.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The job of the operation that runs now; bands only read it, apart from
// their own slot of the minimum and maximum arrays.
struct PlaneJob {
  // RGB triples for the luminance pass, a single luminance plane for the detail and block maps.
  const uint16_t* source;
  const uint16_t* weights;
  // The plane being written; for stretch, invert, lift and combine it is read as well.
  uint16_t* plane;
  const uint16_t* mask;
  uint16_t* image;
  const uint16_t* snapshot;
  int width, height;
  // Channel weights in 14-bit fixed point, where 16384 stands for 1.
  int64_t wr, wg, wb;
  bool perPixel, panorama;
  float u, e, amount, sign, coverage;
  // Display strength in 0..16384.
  int strength;
  // One slot per band, indexed by jobIndex, so bands need no lock. The 64 slots are the reason
  // band counts are held to 64.
  int lowest[64], highest[64];
};
// Shared by all operations here, so two of them must not run at the same time. Each public
// operation clears it before filling in its own fields.
PlaneJob g_job;

int32_t (&g_stretch)[65536] = MP_Table<int32_t[65536]>();

TaskFuncParams Base() {
  TaskFuncParams base;
  std::memset(&base, 0, sizeof base);
  base.context = &g_job;
  return base;
}

// Small pictures get fewer bands. The tests run from the smallest area upwards so that the
// tightest limit wins: 16 bands become 8 at 600 x 400 and 12 at 800 x 600, while 6 stay 6.
int Capped(int n, int width, int height) {
  const int64_t p = static_cast<int64_t>(width) * height;
  if (n > 8 && p < 250000) return 8;
  if (n > 12 && p < 500000) return 12;
  if (n > 16 && p < 1000000) return 16;
  if (n > 32 && p < 1500000) return 32;
  return n;
}

int PlaneBands(int width, int height) { return Capped(std::clamp(MP_UI_GetThreadCount(), 1, 64), width, height); }

void ResetExtremes() {
  // Every slot gets the neutral pair, because a run may use fewer than 64 bands and the unused
  // slots are still read by Extremes.
  for (int j = 0; j < 64; ++j) g_job.lowest[j] = 65535, g_job.highest[j] = 0;
}

void Extremes(int* lo, int* hi) {
  *lo = 65535;
  *hi = 0;
  // If no band reported anything, lo stays above hi; FillStretch treats that like a flat plane.
  for (int j = 0; j < 64; ++j) *lo = std::min(*lo, g_job.lowest[j]), *hi = std::max(*hi, g_job.highest[j]);
}

// Widens before multiplying: row 50000 at width 50000 is beyond a 32-bit int.
size_t Index(int row, int width) { return static_cast<size_t>(row) * static_cast<size_t>(width); }

float Unit(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }  // a non-number gives 0
// A non-number fails both comparisons with -1 and ends as 0, which means no luminance addition.
float Amount(float v) { return v > -1.0f ? (v < 1.0f ? v : 1.0f) : (v <= -1.0f ? -1.0f : 0.0f); }

int64_t FixedWeight(float w) {
  const float v = w * 16384.0f;
  // Truncates: 0.299 becomes 4898. Negative weights and non-numbers count as 0, and the cap
  // corresponds to a weight of 4.
  return v > 0.0f ? (v < 65536.0f ? static_cast<int64_t>(v) : 65536) : 0;
}

void LuminanceRows(TaskFuncParams tp) {
  const PlaneJob& c = *static_cast<const PlaneJob*>(tp.context);
  for (size_t i = Index(tp.firstRow, c.width); i < Index(tp.endRow, c.width); ++i) {
    const uint16_t* s = c.source + i * 3;
    int64_t v;
    if (c.perPixel) {
      const uint16_t* w = c.weights + i * 3;
      // Per-pixel weights are scaled so that 32768 stands for 1, hence the shift by 15 where the
      // fixed weights use 14. The sums are 64-bit because three products of 16-bit values can
      // exceed 32 bits.
      v = (int64_t(s[0]) * w[0] + int64_t(s[1]) * w[1] + int64_t(s[2]) * w[2]) >> 15;
    } else {
      v = (c.wr * s[0] + c.wg * s[1] + c.wb * s[2]) >> 14;
    }
    // Weights that sum to more than 1 could pass the 16-bit range, and the cast alone would wrap
    // such a pixel to dark.
    c.plane[i] = static_cast<uint16_t>(std::clamp<int64_t>(v, 0, 65535));
  }
}

void ExtremeRows(TaskFuncParams tp) {
  PlaneJob& c = *static_cast<PlaneJob*>(tp.context);
  // Local values are gathered first and stored once at the end, which keeps the bands from writing
  // to neighbouring slots for each pixel.
  int lo = 65535, hi = 0;
  for (size_t i = Index(tp.firstRow, c.width); i < Index(tp.endRow, c.width); ++i) {
    lo = std::min<int>(lo, c.plane[i]);
    hi = std::max<int>(hi, c.plane[i]);
  }
  c.lowest[tp.jobIndex] = lo;
  c.highest[tp.jobIndex] = hi;
}

void StretchRows(TaskFuncParams tp) {
  const PlaneJob& c = *static_cast<const PlaneJob*>(tp.context);
  for (size_t i = Index(tp.firstRow, c.width); i < Index(tp.endRow, c.width); ++i)
    c.plane[i] = static_cast<uint16_t>(g_stretch[c.plane[i]]);
}

void TableRange(TaskFuncParams tp) {
  // Here the rows of a band are table indices; value1 and value2 carry the lowest and highest
  // value of the plane.
  const int lo = tp.value1, span = tp.value2 - tp.value1;
  for (int i = tp.firstRow; i < tp.endRow; ++i) {
    // A flat plane has no range to stretch, and the division below would be by zero.
    if (span <= 0) {
      g_stretch[i] = 65535;
      continue;
    }
    // Works in 14-bit steps times 4, so the highest value maps to 65532. With lo = 1000 and hi =
    // 3000, index 2000 gives 1000 * 16383 / 2000 = 8191, times 4 = 32764. Indices below lo turn
    // negative and clamp to 0.
    g_stretch[i] = std::clamp(((i - lo) * 16383 / span) * 4, 0, 65535);
  }
}

void FillStretch(int lo, int hi, int jobs) {
  TaskFuncParams base = Base();
  base.value1 = lo;
  // An empty or flat range becomes a span of 0, which fills the table with 65535.
  base.value2 = hi > lo ? hi : lo;
  MP_RunBands(TableRange, base, 65536, std::max(1, jobs));
}

void InvertRows(TaskFuncParams tp) {
  const PlaneJob& c = *static_cast<const PlaneJob*>(tp.context);
  for (size_t i = Index(tp.firstRow, c.width); i < Index(tp.endRow, c.width); ++i)
    c.plane[i] = static_cast<uint16_t>(65535 - c.plane[i]);
}

void LiftRows(TaskFuncParams tp) {
  const PlaneJob& c = *static_cast<const PlaneJob*>(tp.context);
  // Scaling by the coverage and adding the rest keeps 65535 in place and raises the low end:
  // coverage 0.75 turns 0 into 16383. The minimum guards the cast against rounding above the
  // range.
  const float add = (1.0f - c.coverage) * 65535.0f;
  for (size_t i = Index(tp.firstRow, c.width); i < Index(tp.endRow, c.width); ++i)
    c.plane[i] = static_cast<uint16_t>(std::min(65535.0f, static_cast<float>(c.plane[i]) * c.coverage + add));
}

void CombineRows(TaskFuncParams tp) {
  const PlaneJob& c = *static_cast<const PlaneJob*>(tp.context);
  for (size_t i = Index(tp.firstRow, c.width); i < Index(tp.endRow, c.width); ++i)
    c.plane[i] = std::min(c.plane[i], c.mask[i]);
}

void ShowRows(TaskFuncParams tp) {
  const PlaneJob& c = *static_cast<const PlaneJob*>(tp.context);
  // At full strength keep is 0 and the mask replaces the picture as grey. At 8192, a sample of
  // 40000 over a mask of 20000 shows 30000. The two weights sum to 16384, so the products fit an
  // int.
  const int s = c.strength, keep = 16384 - s;
  for (size_t i = Index(tp.firstRow, c.width); i < Index(tp.endRow, c.width); ++i) {
    const int m = c.mask[i] * s;
    uint16_t* px = c.image + i * 3;
    for (int k = 0; k < 3; ++k) px[k] = static_cast<uint16_t>((px[k] * keep + m) >> 14);
  }
}

void BlendRows(TaskFuncParams tp) {
  const PlaneJob& c = *static_cast<const PlaneJob*>(tp.context);
  for (size_t i = Index(tp.firstRow, c.width); i < Index(tp.endRow, c.width); ++i) {
    // The mask is reduced to 14 bits. Values below 4 give back the snapshot exactly, while a full
    // mask weighs 16383 and still keeps one part in 16384 of it: 65535 over a black snapshot ends
    // at 65531.
    const int m = c.mask[i] >> 2, keep = 16384 - m;
    uint16_t* r = c.image + i * 3;
    const uint16_t* s = c.snapshot + i * 3;
    for (int k = 0; k < 3; ++k) r[k] = static_cast<uint16_t>((m * r[k] + keep * s[k]) >> 14);
  }
}

// Response, luminance add and sign of one map value.
uint16_t Store(float response, int luminance, float amount, float sign) {
  // The response must already be in 0..1. The luminance is added before the sign is applied, so
  // with a negative sign the addition lowers the stored value. A response of 0.25 without addition
  // gives 16383, or 49152 when negated.
  const int value = MP_maskLuminanceAdd(static_cast<int>(response * 65535.0f), amount, luminance);
  return static_cast<uint16_t>(sign < 0.0f ? 65535 - value : value);
}

// Weighted deviation of the 3 x 3 neighbourhood of (x, y).
float Deviation(const PlaneJob& c, int x, int y) {
  static const int w3[3] = {1, 2, 1};
  const int W = c.width, H = c.height;
  const uint16_t* src = c.source;
  if (x > 0 && x < W - 1) {
    // At the top and bottom the nearest row is repeated, which keeps nine samples and the fixed
    // divisors valid.
    const size_t rows[3] = {Index(y > 0 ? y - 1 : y, W), Index(y, W), Index(y < H - 1 ? y + 1 : y, W)};
    float sum = 0.0f;
    for (int r = 0; r < 3; ++r)
      for (int d = -1; d <= 1; ++d) sum += src[rows[r] + x + d];
    const float mean = sum * 0.11111111f;
    float v = 0.0f;
    for (int r = 0; r < 3; ++r)
      for (int d = -1; d <= 1; ++d) {
        const float dev = mean - src[rows[r] + x + d];
        v += static_cast<float>(w3[r] * w3[d + 1]) * dev * dev;
      }
    return v * 0.0625f;
  }
  // The first and last column gather just the neighbours that exist, so the sums are divided by
  // what was really collected. A corner without wrap has four samples with weights 4, 2, 2 and 1.
  float values[9];
  int weights[9], n = 0;
  float sum = 0.0f;
  for (int dy = -1; dy <= 1; ++dy) {
    const int yy = y + dy;
    if (yy < 0 || yy >= H) continue;
    for (int dx = -1; dx <= 1; ++dx) {
      int xx = x + dx;
      if (c.panorama && W > 1) {
        // In a panorama the left and right borders touch: column -1 becomes W - 1.
        xx = (xx + W) % W;
      } else if (xx < 0 || xx >= W) {
        continue;
      }
      values[n] = src[Index(yy, W) + xx];
      weights[n] = w3[dy + 1] * w3[dx + 1];
      sum += values[n];
      ++n;
    }
  }
  // The mean is unweighted; the 1-2-1 weights apply to the squared deviations alone. n is at least
  // 1, as the centre itself is always inside the picture.
  const float mean = sum / static_cast<float>(n);
  float v = 0.0f, wsum = 0.0f;
  for (int i = 0; i < n; ++i) {
    v += weights[i] * (mean - values[i]) * (mean - values[i]);
    wsum += weights[i];
  }
  return v / wsum;
}

void DetailRows(TaskFuncParams tp) {
  PlaneJob& c = *static_cast<PlaneJob*>(tp.context);
  int lo = 65535, hi = 0;
  // Brings the squared 16-bit deviation to 0..1 before the power.
  const float scale = 1.0f / (65535.0f * 65535.0f);
  const int W = c.width, H = c.height;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    // Rows above and below are read while the output is written, so source and destination must be
    // separate planes.
    const uint16_t* up = c.source + Index(y > 0 ? y - 1 : y, W);
    const uint16_t* mid = c.source + Index(y, W);
    const uint16_t* down = c.source + Index(y < H - 1 ? y + 1 : y, W);
    for (int x = 0; x < W; ++x) {
      float V;
      if (x > 0 && x < W - 1) {
        // The inner columns, written out (as Deviation).
        const float a0 = up[x - 1], a1 = up[x], a2 = up[x + 1];
        const float b0 = mid[x - 1], b1 = mid[x], b2 = mid[x + 1];
        const float d0 = down[x - 1], d1 = down[x], d2 = down[x + 1];
        // Grouping and weights have to stay in step with Deviation, or the border columns would
        // differ visibly from the rest.
        const float mean = (((a0 + a1 + a2) + (b0 + b1 + b2)) + (d0 + d1 + d2)) * 0.11111111f;
        auto sq = [mean](float v) { return (mean - v) * (mean - v); };
        V = (sq(a0) + 2.0f * sq(a1) + sq(a2) + 2.0f * sq(b0) + 4.0f * sq(b1) + 2.0f * sq(b2) + sq(d0) +
             2.0f * sq(d1) + sq(d2)) * 0.0625f;
      } else {
        V = Deviation(c, x, y);
      }
      // Flat areas have V = 0, so the floor u decides their value. At sensitivity 0.25, e is 0.4
      // and a deviation of 1 percent of full scale gives about 0.03.
      const float R = std::pow(V * scale * (1.0f - c.u) + c.u, c.e);
      const size_t i = Index(y, c.width) + x;
      const uint16_t v = Store(std::min(R, 1.0f), c.source[i], c.amount, c.sign);
      c.plane[i] = v;
      lo = std::min<int>(lo, v);
      hi = std::max<int>(hi, v);
    }
  }
  c.lowest[tp.jobIndex] = lo;
  c.highest[tp.jobIndex] = hi;
}

void BlockRows(TaskFuncParams tp) {
  const PlaneJob& c = *static_cast<const PlaneJob*>(tp.context);
  float grid[8][8];
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const float dx = static_cast<float>(x) - 3.5f, dy = static_cast<float>(y) - 3.5f;
      // Distance from the centre of an 8 x 8 block, with the corner at 3.5, 3.5 scaled to 1. The
      // middle of a block edge lies at 0.71; exponent 8 pushes it down to 0.07, so the mask
      // shrinks towards the corners.
      grid[y][x] = std::pow(std::sqrt((dx * dx + dy * dy) / 24.5f), c.e);
    }
  for (int y = tp.firstRow; y < tp.endRow; ++y)
    for (int x = 0; x < c.width; ++x) {
      const size_t i = Index(y, c.width) + x;
      // The grid is anchored at the picture's top left corner; the picture itself enters through
      // the luminance addition alone.
      c.plane[i] = Store(grid[y & 7][x & 7], c.source[i], c.amount, c.sign);
    }
}

bool Valid(const void* a, int width, int height) { return a != nullptr && width > 0 && height > 0; }

void StartMap(float sensitivity, float amount, float sign, int width, int height, const uint16_t* source,
              uint16_t* destination) {
  const float s = Unit(sensitivity);
  g_job = PlaneJob{};
  g_job.source = source;
  g_job.plane = destination;
  g_job.width = width;
  g_job.height = height;
  g_job.u = ((1.0f - s) * 0.99f + 0.01f) * 0.0001f;
  // Falls from 0.8 at sensitivity 0 to 0.001 at 1. The smaller the exponent, the weaker the
  // texture that still counts as detail.
  g_job.e = 0.8f - 0.799f * std::sqrt(s);
  g_job.amount = Amount(amount);
  g_job.sign = sign;
  g_job.panorama = MP_UI_GetPanoramaMode() != 0;
  // Must follow the clearing of the job, which sets the lowest values to 0 and would make each
  // minimum 0.
  ResetExtremes();
}

}  // namespace

int MP_maskLuminanceAdd(int value, float amount, int luminance) {
  float add = 0.0f;
  // Positive amounts raise bright pixels only: luminance 49152 at amount 0.5 adds 2 * 16384 * 0.5
  // = 16384.
  if (amount > 0.0f) add = 2.0f * static_cast<float>(std::max(0, luminance - 32768));
  else if (amount < 0.0f) add = 2.0f * static_cast<float>(std::min(32767, luminance)) - 65534.0f;
  const int v = value + static_cast<int>(add * amount);
  return std::clamp(v, 0, 65535);
}

void MP_calcLuminancePlane(const uint16_t* source, const uint16_t* weights, uint16_t* destination, int width,
                           int height, const MP_Params* params) {
  if (!source || !Valid(destination, width, height) || !params) return;
  g_job = PlaneJob{};
  g_job.source = source;
  g_job.weights = weights;
  g_job.plane = destination;
  g_job.width = width;
  g_job.wr = FixedWeight(params->lumr);
  g_job.wg = FixedWeight(params->lumg);
  g_job.wb = FixedWeight(params->lumb);
  // Both conditions are needed; with the setting off, weights that were handed in are ignored.
  g_job.perPixel = weights != nullptr && MP_UI_GetLuminanceAutoPerPixel() > 0;
  MP_RunBands(LuminanceRows, Base(), height, PlaneBands(width, height));
}

void MP_blurMaskPlane(uint16_t* plane, int width, int height, float radius) {
  // Written as a negated comparison so that a non-number is refused too.
  if (!Valid(plane, width, height) || !(radius >= 1.0f)) return;
  // Limited before the cast, since converting a float beyond the int range is undefined.
  const int total = radius > 1.0e6f ? 1000000 : static_cast<int>(radius);
  const int passes = radius > 1.0f ? 2 : 1;
  if (MP_UI_GetPanoramaMode() != 0) {
    // The plane stands in as scratch only to pass the null check; the wrapping branch does not
    // touch it.
    MP_blurMaskPlaneWithBuffer(plane, width, height, radius, plane);
    return;
  }
  MP_MT_BlurUnsignedShortBufferKernelSize(total, passes, width, height, plane, plane, 2, 2);
}

void MP_blurMaskPlaneWithBuffer(uint16_t* plane, int width, int height, float radius, void* scratch) {
  if (!Valid(plane, width, height) || !scratch || !(radius >= 1.0f)) return;
  const int total = radius > 1.0e6f ? 1000000 : static_cast<int>(radius);
  const int passes = radius > 1.0f ? 2 : 1;
  if (MP_UI_GetPanoramaMode() != 0) {
    // The wrapping blur takes its settings from a record, so a zeroed local one carries the total
    // size in row 0 and the pass count in row 1.
    MP_Params rec;
    std::memset(&rec, 0, sizeof rec);
    rec.p[0][0] = static_cast<float>(total);
    rec.p[1][0] = static_cast<float>(passes);
    MP_BlurGrey16WrapSteps(width, height, plane, plane, 2, 2, &rec);
    return;
  }
  // The scratch memory stays the caller's. RunMeasuredMask lends its luminance plane here to save
  // an allocation.
  MP_MT_BlurUnsignedShortBufferKernelSizeTemp(total, passes, width, height, plane, plane, 2, 2, scratch);
}

void MP_normalizeMaskPlane(uint16_t* plane, int width, int height, const MP_Params*) {
  if (!Valid(plane, width, height)) return;
  g_job = PlaneJob{};
  g_job.plane = plane;
  g_job.width = width;
  // Needed after the job was cleared, because zeroed slots would report a minimum of 0.
  ResetExtremes();
  const int bands = PlaneBands(width, height);
  // Three passes in a fixed order: find the extremes, build the table from them, map the plane
  // through it. Each needs the complete result of the one before.
  MP_RunBands(ExtremeRows, Base(), height, bands);
  int lo, hi;
  Extremes(&lo, &hi);
  FillStretch(lo, hi, bands);
  // A flat plane is left as it was, although its table has been filled with 65535.
  if (hi > lo) MP_RunBands(StretchRows, Base(), height, bands);
}

// Gives the table of the latest fill; the next normalisation overwrites it in place, so a caller
// must use it before then.
const int32_t* MP_maskStretchTable() { return g_stretch; }

void MP_invertMaskPlane(uint16_t* plane, int width, int height, int flag, const MP_Params*) {
  if (!Valid(plane, width, height) || flag == 0) return;
  g_job = PlaneJob{};
  g_job.plane = plane;
  g_job.width = width;
  MP_RunBands(InvertRows, Base(), height, PlaneBands(width, height));
}

void MP_liftMaskPlane(uint16_t* plane, int width, int height, float coverage, const MP_Params*) {
  if (!Valid(plane, width, height) || coverage >= 1.0f) return;
  g_job = PlaneJob{};
  g_job.plane = plane;
  g_job.width = width;
  // Negative coverage and a non-number count as 0, which opens the mask fully.
  g_job.coverage = coverage > 0.0f ? coverage : 0.0f;
  MP_RunBands(LiftRows, Base(), height, PlaneBands(width, height));
}

void MP_combineMaskPlaneMin(uint16_t* operatorMask, const uint16_t* mask, int width, int height,
                            const MP_Params*) {
  if (!Valid(operatorMask, width, height) || !mask) return;
  g_job = PlaneJob{};
  g_job.plane = operatorMask;
  g_job.mask = mask;
  g_job.width = width;
  // A minimum can only lower the operator mask, so kernels run one after another select the
  // intersection of their masks.
  MP_RunBands(CombineRows, Base(), height, PlaneBands(width, height));
}

void MP_showMaskPlane(uint16_t* image, const uint16_t* mask, int width, int height, int strength,
                      const MP_Params*) {
  // Strengths of 1 and 2 out of 16384 would hardly be visible, so the picture is left untouched.
  if (!Valid(image, width, height) || !mask || strength < 3) return;
  g_job = PlaneJob{};
  g_job.image = image;
  g_job.mask = mask;
  g_job.width = width;
  // The cap keeps the picture's share in ShowRows from going negative.
  g_job.strength = std::min(strength, 16384);
  MP_RunBands(ShowRows, Base(), height, PlaneBands(width, height));
}

void MP_calcDetailMap(float sensitivity, float amount, float sign, int bandCount, int width, int height,
                      const uint16_t* source, uint16_t* destination, const MP_Params*) {
  if (!source || !Valid(destination, width, height)) return;
  StartMap(sensitivity, amount, sign, width, height, source, destination);
  MP_RunBands(DetailRows, Base(), height, Capped(std::clamp(bandCount, 1, 64), width, height));
}

void MP_calcDetailMapNormalized(float sensitivity, float amount, float sign, int bandCount, int width,
                                int height, const uint16_t* source, uint16_t* destination, const MP_Params*) {
  if (!source || !Valid(destination, width, height)) return;
  StartMap(sensitivity, amount, sign, width, height, source, destination);
  MP_RunBands(DetailRows, Base(), height, Capped(std::clamp(bandCount, 1, 64), width, height));
  int lo, hi;
  // The extremes come from DetailRows itself, which saves a separate pass over the plane.
  Extremes(&lo, &hi);
  // The map in destination stays unstretched; just the table is prepared, to be read through
  // MP_maskStretchTable.
  FillStretch(lo, hi, std::min(8, std::max(1, MP_UI_GetThreadCount())));
}

void MP_calcJpgBlockMask(float strength, float amount, float sign, int bandCount, int width, int height,
                         const uint16_t* luminance, uint16_t* destination, const MP_Params*) {
  if (!luminance || !Valid(destination, width, height)) return;
  StartMap(0.0f, amount, sign, width, height, luminance, destination);
  // Replaces the exponent set by StartMap: strength 1 gives 1, a wide falloff around the block
  // borders, and strength 0 gives 8, little more than the corners.
  g_job.e = (1.0f - Unit(strength)) * 7.0f + 1.0f;
  MP_RunBands(BlockRows, Base(), height, Capped(std::clamp(bandCount, 1, 64), width, height));
}

void MP_blendMaskPlane(int width, int height, const unsigned short* snapshot, unsigned short* result,
                       const unsigned short* mask) {
  if (!snapshot || !Valid(result, width, height) || !mask) return;
  g_job = PlaneJob{};
  // The snapshot is the picture from before the operator and must be a separate buffer, since
  // result is overwritten with the blend.
  g_job.snapshot = snapshot;
  g_job.image = result;
  g_job.mask = mask;
  g_job.width = width;
  MP_RunBands(BlendRows, Base(), height, std::clamp(MP_UI_GetThreadCount(), 1, 64));
}
