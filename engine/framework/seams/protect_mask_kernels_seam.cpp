// Stand-in for the operator masks' protect-mask kernels and mask blend (see
// the header).
#include "engine/framework/seams/protect_mask_kernels_seam.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"

namespace {

// Picks the branch in rawMask. Kernels that share a kind, such as the two detail ones, differ only
// in the layout passed beside it.
enum MaskKind { kSkin, kSky, kGrass, kDetail, kSaturation, kGradation, kGradient, kVignette, kExpVignette };

// Rows of one kernel: where its invert, show and coverage values sit (-1: none).
struct MaskLayout {
  MaskKind kind;
  int invertRow;
  int showRow;
  int coverageRow;
};

// One record serves the bands of both passes. It lives on the stack of runMask, so it must outlive
// every band that reads it through tp.context.
struct MaskJob {
  MaskLayout layout;
  unsigned short *image;
  unsigned short *work;
  unsigned short *mask;
  int width;
  int height;
  const MP_Params *params;
  float lr, lg, lb;
  float show;
};

float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Hue in degrees 0..360 and saturation 0..1 of a colour of 0..1 channels.
void hueSat(float r, float g, float b, float *hue, float *sat) {
  const float mx = std::max(r, std::max(g, b));
  const float mn = std::min(r, std::min(g, b));
  const float d = mx - mn;
  *sat = mx > 0.0f ? d / mx : 0.0f;
  // A grey has no hue, and leaving here keeps the divisions below away from d = 0.
  if (d <= 0.0f) {
    *hue = 0.0f;
    return;
  }
  float h;
  // This term lies in -1..1 and is negative when blue exceeds green. For (1, 0, 0.5) it is -0.5,
  // which becomes -30 degrees and is wrapped to 330 at the end.
  if (mx == r) h = std::fmod((g - b) / d, 6.0f);
  else if (mx == g) h = (b - r) / d + 2.0f;
  else h = (r - g) / d + 4.0f;
  h *= 60.0f;
  *hue = h < 0.0f ? h + 360.0f : h;
}

// 1 at the hue, falling to 0 at `width` degrees away.
float hueCloseness(float hue, float centre, float width) {
  float d = std::fabs(hue - centre);
  // Takes the shorter way round the colour circle. Hue 355 against centre 25 differs by 330, so 30
  // is used, and a width of 35 then gives about 0.14.
  if (d > 180.0f) d = 360.0f - d;
  return clamp01(1.0f - d / width);
}

// The weights may add up to more than 1, hence the clamp. They come from the job, where runMask
// has already replaced an unusable set.
float luminanceAt(const MaskJob &job, int x, int y) {
  const unsigned short *px = job.image + (static_cast<size_t>(y) * job.width + x) * 3;
  return clamp01((job.lr * px[0] + job.lg * px[1] + job.lb * px[2]) / 65535.0f);
}

float curveAt(const float *row, float x) {
  // Six (x, y) points at x = 0, 0.2 .. 1, joined by straight lines.
  const float t = clamp01(x) * 5.0f;
  // At x = 1, t is 5, and the limit of 4 keeps the last segment so that row[11] is the highest
  // slot read. For x = 0.5, t is 2.5 and the result is halfway between row[5] and row[7]. The
  // stored x values are not read.
  const int i = std::min(4, static_cast<int>(t));
  const float f = t - static_cast<float>(i);
  return clamp01(row[2 * i + 1] * (1.0f - f) + row[2 * i + 3] * f);
}

float segmentDistance(float px, float py, const float *line) {
  const float ax = line[0], ay = line[1], bx = line[2], by = line[3];
  const float dx = bx - ax, dy = by - ay;
  const float len2 = dx * dx + dy * dy;
  // Position of the nearest point along the line, 0 at its start and 1 at its end. A line of no
  // length is treated as a point, which avoids dividing by 0.
  float t = len2 > 0.0f ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0.0f;
  t = clamp01(t);
  const float qx = ax + t * dx - px, qy = ay + t * dy - py;
  return std::sqrt(qx * qx + qy * qy);
}

// The kernel's own mask at (x, y), 0..1, before inversion.
float rawMask(const MaskJob &job, int x, int y) {
  const MP_Params &p = *job.params;
  const unsigned short *px = job.image + (static_cast<size_t>(y) * job.width + x) * 3;
  const float r = px[0] / 65535.0f, g = px[1] / 65535.0f, b = px[2] / 65535.0f;
  // Positions run from 0 at the first pixel to 1 at the last in both directions, so distances are
  // fractions of the picture's sides and a round vignette becomes an ellipse on a picture that is
  // not square. A side of one pixel counts as the middle.
  const float fx = job.width > 1 ? static_cast<float>(x) / static_cast<float>(job.width - 1) : 0.5f;
  const float fy = job.height > 1 ? static_cast<float>(y) / static_cast<float>(job.height - 1) : 0.5f;
  float hue = 0.0f, sat = 0.0f;
  switch (job.layout.kind) {
    case kSkin: {
      hueSat(r, g, b, &hue, &sat);
      // The saturation window rises from 0.05 to 0.2, stays full up to 0.65 and is back at 0 by
      // 0.85, which leaves out near-greys and vivid oranges.
      const float skin = hueCloseness(hue, 25.0f, 35.0f) * clamp01((sat - 0.05f) / 0.15f) *
                         clamp01((0.85f - sat) / 0.2f);
      // Unlike sky and grass, the mask is low on the matching colours and 1 elsewhere.
      return clamp01(1.0f - p.p[0][0] * skin);
    }
    case kSky: {
      hueSat(r, g, b, &hue, &sat);
      const float lum = luminanceAt(job, x, y);
      // All three factors must hold: a hue near 215, saturation (full from 0.3) and brightness
      // (full from 0.35). Any one at 0 removes the pixel.
      const float sky =
          hueCloseness(hue, 215.0f, 40.0f) * clamp01((sat - 0.1f) / 0.2f) * clamp01((lum - 0.15f) / 0.2f);
      return clamp01(p.p[0][0] * sky);
    }
    case kGrass: {
      hueSat(r, g, b, &hue, &sat);
      return clamp01(p.p[0][0] * hueCloseness(hue, 100.0f, 45.0f) * clamp01((sat - 0.1f) / 0.2f));
    }
    case kDetail: {
      float sum = 0.0f, sum2 = 0.0f;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          // Border pixels are repeated outwards, so there are nine samples at the edges too and
          // the division by 9 holds.
          const int xx = std::clamp(x + dx, 0, job.width - 1);
          const int yy = std::clamp(y + dy, 0, job.height - 1);
          const float v = luminanceAt(job, xx, yy);
          sum += v;
          sum2 += v * v;
        }
      const float mean = sum / 9.0f;
      // Standard deviation of the 3 x 3 block plus the centre's own distance from the mean.
      // Rounding can make the variance of a flat block slightly negative, so it is cut at 0 before
      // the root.
      const float dev = std::sqrt(std::max(0.0f, sum2 / 9.0f - mean * mean)) +
                        std::fabs(luminanceAt(job, x, y) - mean);
      const float detail = clamp01(dev * 8.0f);
      const float d = clamp01(p.p[0][0]);
      // The setting acts as a floor: with d = 0.4 and detail 0.5 the mask is 0.7, and with d = 1
      // it is 1 everywhere.
      return d + (1.0f - d) * detail;
    }
    case kSaturation:
      hueSat(r, g, b, &hue, &sat);
      // At strength 0 the mask is the saturation itself; at 0.5 a saturation of 0.5 already gives
      // 1. The lower limit of 0.05 keeps the divisor positive.
      return clamp01(sat / std::max(0.05f, 1.0f - p.p[0][0]));
    case kGradation:
      // An offset of 0.5 is neutral; curveAt clamps what leaves 0..1.
      return curveAt(p.p[4], luminanceAt(job, x, y) + p.p[1][0] - 0.5f);
    case kGradient:
      return clamp01(1.0f - segmentDistance(fx, fy, p.p[3]) / std::max(0.001f, p.p[0][0]));
    case kVignette: {
      // 0.70710678 is the distance from the middle of the unit square to a corner, so d is 1 at
      // the corners for a centred position.
      const float d = std::hypot(fx - p.p[3][0], fy - p.p[3][1]) / 0.70710678f;
      return clamp01(1.0f - d / std::max(0.001f, p.p[0][0]));
    }
    case kExpVignette: {
      const float d = std::hypot(fx - p.p[4][0], fy - p.p[4][1]) / 0.70710678f / std::max(0.001f, p.p[0][0]);
      // With form 1 the mask has fallen to exp(-4), about 0.018, at d = 1. A form of 0 or less
      // gives 1 everywhere.
      return clamp01(std::exp(-4.0f * std::max(0.0f, p.p[1][0]) * d * d));
    }
  }
  return 1.0f;
}

void computeRows(TaskFuncParams tp) {
  const MaskJob &job = *static_cast<const MaskJob *>(tp.context);
  const bool invert = job.params->p[job.layout.invertRow][0] >= 0.5f;
  const float coverage = job.layout.coverageRow >= 0 ? job.params->p[job.layout.coverageRow][0] : 1.0f;
  for (int y = tp.firstRow; y < tp.endRow; ++y)
    for (int x = 0; x < job.width; ++x) {
      float m = rawMask(job, x, y);
      if (invert) m = 1.0f - m;
      float v = m * 65535.0f;
      // Runs after the inversion and lifts the mask towards white, which weakens it in the later
      // minimum: coverage 0.25 turns 0 into about 49151. Negative coverage counts as 0.
      if (coverage < 1.0f) v = v * std::max(0.0f, coverage) + (1.0f - std::max(0.0f, coverage)) * 65535.0f;
      // Adding 0.5 rounds to nearest, and the clamp keeps 65535.5 from overflowing the cast.
      job.work[static_cast<size_t>(y) * job.width + x] = static_cast<unsigned short>(std::clamp(v + 0.5f, 0.0f, 65535.0f));
    }
}

void combineRows(TaskFuncParams tp) {
  const MaskJob &job = *static_cast<const MaskJob *>(tp.context);
  const bool paint = job.show >= 3.0f / 16384.0f;
  for (int y = tp.firstRow; y < tp.endRow; ++y)
    for (int x = 0; x < job.width; ++x) {
      const size_t i = static_cast<size_t>(y) * job.width + x;
      // The old value takes part, so successive kernels narrow the same mask and its contents must
      // be set before the first one.
      job.mask[i] = std::min(job.mask[i], job.work[i]);
      if (!paint) continue;
      unsigned short *px = job.image + i * 3;
      for (int c = 0; c < 3; ++c) {
        // Blends from the combined mask, not from this kernel's own: a channel of 10000, a mask of
        // 30000 and show 0.25 give 15000.
        const float v = px[c] + (static_cast<float>(job.mask[i]) - px[c]) * std::min(1.0f, job.show);
        px[c] = static_cast<unsigned short>(std::clamp(v + 0.5f, 0.0f, 65535.0f));
      }
    }
}

int runMask(const MaskLayout &layout, int width, int height, unsigned short *image, MP_Params *params) {
  unsigned short *mask = MP_UI_GetGrey16Buffer1();
  unsigned short *work = MP_UI_GetGrey16Buffer2();
  if (!mask || !work || !image || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  MaskJob job{layout, image, work, mask, width, height, params, params->lumr, params->lumg, params->lumb,
              params->p[layout.showRow][0]};
  // Written as a negated test so that a NaN sum also falls back to equal weights.
  if (!(job.lr + job.lg + job.lb > 0.0f)) job.lr = job.lg = job.lb = 1.0f / 3.0f;
  TaskFuncParams base;
  std::memset(&base, 0, sizeof base);
  base.context = &job;
  MP_RunThreadRule(computeRows, base, height);
  // Must follow the complete first pass: it may paint over the image that rawMask reads, including
  // the neighbouring rows used by the detail kind.
  MP_RunThreadRule(combineRows, base, height);
  return MP_SUCCESS;
}

struct BlendJob {
  const unsigned short *unadjusted;
  unsigned short *result;
  const unsigned short *mask;
  size_t width;
};

void blendRows(TaskFuncParams tp) {
  const BlendJob &job = *static_cast<const BlendJob *>(tp.context);
  for (int y = tp.firstRow; y < tp.endRow; ++y)
    for (size_t x = 0; x < job.width; ++x) {
      const size_t i = static_cast<size_t>(y) * job.width + x;
      // Adding the top two bits makes full scale exact: 65535 + 3 = 65538, shifted by 2 gives
      // 16384, while 32768 gives 8192.
      const unsigned m = (static_cast<unsigned>(job.mask[i]) + (job.mask[i] >> 14)) >> 2;
      for (int c = 0; c < 3; ++c) {
        const unsigned r = job.result[i * 3 + c], u = job.unadjusted[i * 3 + c];
        // The two weights add up to 16384, so the largest total is 16384 * 65535, which fits in 32
        // bits.
        job.result[i * 3 + c] = static_cast<unsigned short>((m * r + (16384u - m) * u) >> 14);
      }
    }
}

}  // namespace

// The destination and both byte sizes are left unnamed because the kernels work in the engine
// buffers. Row numbers must match the kernel's parameter rows, as runMask uses them unchecked.
#define LMV_MASK_KERNEL(name, kind, invertRow, showRow, coverageRow)                                       \
  int name(int width, int height, unsigned short *source, unsigned short *, int, int, MP_Params *params) { \
    return runMask({kind, invertRow, showRow, coverageRow}, width, height, source, params);                \
  }

LMV_MASK_KERNEL(MP_calcPixelMaskProtectSkin, kSkin, 2, 3, -1)
LMV_MASK_KERNEL(MP_calcPixelMaskSky, kSky, 2, 3, -1)
LMV_MASK_KERNEL(MP_calcPixelMaskGrass, kGrass, 2, 3, -1)
LMV_MASK_KERNEL(MP_calcPixelMaskDetail, kDetail, 3, 4, -1)
LMV_MASK_KERNEL(MP_calcPresetMaskDetail, kDetail, 3, 4, 5)
LMV_MASK_KERNEL(MP_calcPixelMaskSaturation, kSaturation, 3, 4, -1)
LMV_MASK_KERNEL(MP_calcPixelMaskGradation, kGradation, 2, 3, -1)
LMV_MASK_KERNEL(MP_calcPixelMaskGradient, kGradient, 1, 2, -1)
LMV_MASK_KERNEL(MP_calcPixelMaskVignette, kVignette, 1, 2, -1)
LMV_MASK_KERNEL(MP_calcPixelMaskExpVignette, kExpVignette, 2, 3, -1)
LMV_MASK_KERNEL(MP_calcPresetMaskExpVignette, kExpVignette, 2, 3, 5)

#undef LMV_MASK_KERNEL

void MP_blendMaskPlane(int width, int height, const unsigned short *unadjusted, unsigned short *result,
                       const unsigned short *mask) {
  if (!unadjusted || !result || !mask || width <= 0 || height <= 0) return;
  BlendJob job{unadjusted, result, mask, static_cast<size_t>(width)};
  TaskFuncParams base;
  std::memset(&base, 0, sizeof base);
  base.context = &job;
  MP_RunThreadRule(blendRows, base, height);
}
