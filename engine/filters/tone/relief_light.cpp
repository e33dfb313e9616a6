/*
 * Relights a picture as if its brightness were a height map. The three filters share one path: get
 * the scratch plane and geometry tables, fill the job, build a luminance plane, a weight profile
 * and, for two of them, a power table, then run the pixel workers. There the plane yields a slope,
 * and the angle between the tilted normal and the light shades the pixel. The passes talk through
 * globals, which must be filled before the pass that reads them. Neighbours come from the plane
 * and not from the picture, so source and destination may be one buffer.
 */
#include "engine/filters/tone/relief_light.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/tone/tone_frame.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/primitives/blur.h"

namespace {

constexpr int kHalf = MP_MAX_KERNEL_HEIGHT;  // profile index t + 500
constexpr float kPi = 3.1415927f;

// Odd profile K[t] and |K[t]| over t = -500..500, filled on the calling
// thread before the pixel pass.
float gProfile[2 * kHalf + 1];
// Kept apart from the signed weights because those cancel out over a symmetric window; dividing by
// the sum of magnitudes gives a weighted mean.
float gMagnitude[2 * kHalf + 1];

enum class Columns { kInterior, kClipped, kWrapped };
enum class Kind { kLightTuner, kSoftRelief, kReflector };

// What the workers of one run read.
struct ReliefJob {
  MP_KernelJobBlock base;
  Kind kind = Kind::kLightTuner;
  const float* plane = nullptr;  // width x height luminances 0..1
  int k = 1;
  int reach = 0;  // largest half width of the window
  bool panorama = false;
  float light[3] = {};  // light vector
  float lightLength = 1.0f;
  float normalZ = 1.0f;      // z of the relief normal
  float normalZ2 = 1.0f;     // its square
  float gradientScale = 1.0f;
  float tintAmount = 0.0f;
  float tint[3] = {};
  float reflector[3] = {};  // reflector colour over (max + 0.001)
};
// Filled on the calling thread and only read by the workers. Two relief runs must not overlap, as
// both would use this job and the profiles.
ReliefJob gJob;

// Held to 0..500 so that K[tx] and A[tx] stay inside the profile tables whatever the record
// contains.
inline int halfWidth(const MP_Params* params, int t) {
  const int w = params->lx[kHalf + t];
  return w < 0 ? 0 : (w > kHalf ? kHalf : w);
}

inline int wrapColumn(int column, int width) {
  // The remainder of a negative number is negative, hence the correction: at width 100, column -3
  // gives 97. Columns more than one width away are folded in as well.
  column %= width;
  return column < 0 ? column + width : column;
}

// Relief gradient (gx, gy) of pixel (x, y) with centre luminance y0; a sum
// of weights of 0 leaves its component at the bare sum.
template <Columns kMode>
inline void reliefGradient(const ReliefJob& job, const MP_Params* params, int x, int y, float y0, float* gx,
                           float* gy) {
  const int width = job.base.width;
  const int k = job.k;
  const float* K = gProfile + kHalf;
  const float* A = gMagnitude + kHalf;
  float sx = 0.0f, ax = 0.0f, sy = 0.0f, ay = 0.0f;
  // Rows are cut at the top and bottom in every mode, panorama included: y = 2 with k = 5 in a
  // tall picture runs from -2 to 5.
  const int t0 = std::max(-k, -y);
  const int t1 = std::min(k, job.base.height - 1 - y);
  for (int ty = t0; ty <= t1; ++ty) {
    const int w = halfWidth(params, ty);
    int tx0 = -w, tx1 = w;
    if constexpr (kMode == Columns::kClipped) {
      tx0 = std::max(-w, -x);
      tx1 = std::min(w, width - 1 - x);
    }
    const float* row = job.plane + static_cast<size_t>(y + ty) * width;
    float rowSum = 0.0f;
    for (int tx = tx0; tx <= tx1; ++tx) {
      int column = x + tx;
      if constexpr (kMode == Columns::kWrapped) column = wrapColumn(column, width);
      const float d = y0 - row[column];
      sx += d * K[tx];
      ax += A[tx];
      rowSum += d;
    }
    // The vertical weight is the same along a row, so the differences are summed first and
    // weighted once. The divisor counts the magnitude once per column, for example 7 times for tx
    // from -3 to 3.
    sy += rowSum * K[ty];
    ay += static_cast<float>(tx1 - tx0 + 1) * A[ty];
  }
  *gx = ax > 0.0f ? sx / ax : sx;
  *gy = ay > 0.0f ? sy / ay : sy;
}

// Calls pixel.template operator()<mode>(x) for every column of a row: the
// borders clipped (or wrapped in panorama mode), the interior without tests.
template <class Pixel>
inline void forColumns(const ReliefJob& job, Pixel&& pixel) {
  const int width = job.base.width;
  // With width 100 and reach 30, columns 30 to 69 are interior. With width 40, right is raised to
  // left, the interior is empty and the border loops still visit each column once.
  const int left = std::min(width, job.reach);
  const int right = std::max(left, width - job.reach);
  auto border = [&](int x) {
    if (job.panorama)
      pixel.template operator()<Columns::kWrapped>(x);
    else
      pixel.template operator()<Columns::kClipped>(x);
  };
  for (int x = 0; x < left; ++x) border(x);
  for (int x = left; x < right; ++x) pixel.template operator()<Columns::kInterior>(x);
  for (int x = right; x < width; ++x) border(x);
}

inline float luminance(const MP_Params* params, const MP_Color3& c) {
  return params->lumr * c.r + params->lumg * c.g + params->lumb * c.b;
}

inline size_t powerIndex(float cosine) {
  // The sign is dropped, so a surface turned away is lit like one turned towards the light; a
  // cosine of 0.5 or -0.5 reads entry 32767.
  const float i = std::fabs(cosine) * 65535.0f;
  return i < 65535.0f ? static_cast<size_t>(i) : 65535;  // also for a non-number
}

// The colour of the soft relief from the shaded colour S: two tint steps
// towards the tint colour at the luminance of the colour tinted, then the
// clamp.
MP_Color3 tintTwice(const ReliefJob& job, const MP_Params* params, const MP_Color3& s) {
  const float a = job.tintAmount;
  auto step = [&](const MP_Color3& c) {
    float u[3] = {c.r + job.tint[0], c.g + job.tint[1], c.b + job.tint[2]};
    const float n2 = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
    MP_Color3 d{0.57734996f, 0.57734996f, 0.57734996f};
    if (n2 > 0.0f) {
      const float n = std::sqrt(n2);
      d = {u[0] / n, u[1] / n, u[2] / n};
    }
    const float scale = a * luminance(params, c) / (luminance(params, d) + 0.001f);
    // Both steps mix with the shaded colour s and not with c, so the second changes only the tint
    // part; a = 0 returns s.
    return MP_Color3{scale * d.r + (1.0f - a) * s.r, scale * d.g + (1.0f - a) * s.g, scale * d.b + (1.0f - a) * s.b};
  };
  const MP_Color3 c2 = step(step(s));
  return {MP_clampUnitF(c2.r), MP_clampUnitF(c2.g), MP_clampUnitF(c2.b)};
}

// The filtered colour of pixel (x, y) with source colour c (0..1).
template <Columns kMode>
inline MP_Color3 reliefColour(const ReliefJob& job, const MP_Params* params, int x, int y, const MP_Color3& c) {
  const size_t at = static_cast<size_t>(y) * job.base.width + x;
  // Soft relief sets the sharp luminance of the pixel against smoothed neighbours, so fine detail
  // yields a slope too; the other kinds compare values of one plane.
  const float y0 = job.kind == Kind::kSoftRelief ? luminance(params, c) : job.plane[at];
  float gx = 0.0f, gy = 0.0f;
  reliefGradient<kMode>(job, params, x, y, y0, &gx, &gy);
  gx *= job.gradientScale;
  gy *= job.gradientScale;
  const float* L = job.light;
  // Cosine between the normal (gx, gy, normalZ) and the light. The divisor cannot be zero, as
  // normalZ2 and the light's z are both set above 0.
  const float cosine = (gx * L[0] + gy * L[1] + job.normalZ * L[2]) /
                       (std::sqrt(gx * gx + gy * gy + job.normalZ2) * job.lightLength);
  switch (job.kind) {
    case Kind::kLightTuner: {
      const float f = MP_LUTFloat1[powerIndex(cosine)];
      return {c.r * f, c.g * f, c.b * f};
    }
    case Kind::kSoftRelief: {
      const float f = MP_LUTFloat1[powerIndex(cosine)];
      return tintTwice(job, params, {c.r * f, c.g * f, c.b * f});
    }
    case Kind::kReflector:
      break;
  }
  // Computed directly because the reflector run builds no power table, so MP_LUTFloat1 may hold
  // another run's values. The gain 1 + e / 2 is about 3 here.
  const float w = std::pow(std::fabs(cosine), 4.001f) * (1.0f + 4.001f / 2.0f);
  // Scaling by lightLength makes a light further from the centre stronger: the length is 0.15 in
  // the middle and about 0.38 in a corner.
  const float s = y0 * 0.95f * w * job.lightLength;
  return {c.r + job.reflector[0] * s, c.g + job.reflector[1] * s, c.b + job.reflector[2] * s};
}

template <bool kFull>
void reliefRows(TaskFuncParams task) {
  const auto& job = *static_cast<const ReliefJob*>(task.context);
  const MP_KernelJobBlock& b = job.base;
  const MP_Params* params = task.params;
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * b.width;
    forColumns(job, [&]<Columns kMode>(int x) {
      const uint16_t* in = b.source + 3 * (row + x);
      uint16_t* out = b.destination + 3 * (row + x);
      if constexpr (kFull) {
        MP_finishPixel(in, out, x, y, b.width, b.height, b.geometryRow, params, b.layerMethod, b.opacity,
                       [&](const MP_Color3& c) { return reliefColour<kMode>(job, params, x, y, c); });
      } else if (job.kind == Kind::kLightTuner) {
        // The factor applies to the raw channels, cut at 65535.
        const MP_Color3 one = reliefColour<kMode>(job, params, x, y, {1.0f, 1.0f, 1.0f});
        // A white input makes the returned channels the bare factor. This works because the light
        // tuner takes its centre luminance from the plane and not from the colour.
        const float f = one.r;
        for (int c = 0; c < 3; ++c) {
          const float v = static_cast<float>(in[c]) * f;
          out[c] = static_cast<uint16_t>(v < 65535.0f ? v : 65535.0f);
        }
      } else {
        MP_writePixel16(out, reliefColour<kMode>(job, params, x, y, MP_readPixel16(in)));
      }
    });
  }
}

// Luminance plane from the 14-bit weights: ((wr R + wg G + wb B) >> 14) / 65535.
void planeJob(TaskFuncParams task) {
  const auto& job = *static_cast<const ReliefJob*>(task.context);
  const MP_Params* params = task.params;
  // Weights become whole numbers, for example 0.3 becomes 4915. Truncation can leave their sum a
  // little under 16384; the 64-bit sum and the clamp cover weights that add up to more.
  const int64_t wr = MP_cutToInt(params->lumr * 16384.0f);
  const int64_t wg = MP_cutToInt(params->lumg * 16384.0f);
  const int64_t wb = MP_cutToInt(params->lumb * 16384.0f);
  auto* plane = const_cast<float*>(job.plane);
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * job.base.width;
    for (int x = 0; x < job.base.width; ++x) {
      const uint16_t* px = job.base.source + 3 * (row + x);
      const int64_t l = std::clamp<int64_t>((wr * px[0] + wg * px[1] + wb * px[2]) >> 14, 0, 65535);
      plane[row + x] = static_cast<float>(l) / 65535.0f;
    }
  }
}

// Half-range plane of the soft relief: (wr R + wg G + wb B) >> 15, 0..32767.
void halfPlaneJob(TaskFuncParams task) {
  const auto& job = *static_cast<const ReliefJob*>(task.context);
  const MP_Params* params = task.params;
  const int64_t wr = MP_cutToInt(params->lumr * 16384.0f);
  const int64_t wg = MP_cutToInt(params->lumg * 16384.0f);
  const int64_t wb = MP_cutToInt(params->lumb * 16384.0f);
  auto* half = static_cast<uint16_t*>(job.base.buffer[1]);
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * job.base.width;
    for (int x = 0; x < job.base.width; ++x) {
      const uint16_t* px = job.base.source + 3 * (row + x);
      // Shifting by 15 instead of 14 halves the range, so the value fits a signed 16-bit sample,
      // as which smoothPlaneJob reads it back.
      half[row + x] = static_cast<uint16_t>(std::clamp<int64_t>((wr * px[0] + wg * px[1] + wb * px[2]) >> 15, 0, 32767));
    }
  }
}

// Smoothed float plane: the blurred half-range value x 2^-15.
void smoothPlaneJob(TaskFuncParams task) {
  const auto& job = *static_cast<const ReliefJob*>(task.context);
  const auto* half = static_cast<const uint16_t*>(job.base.buffer[1]);
  auto* plane = const_cast<float*>(job.plane);
  const size_t first = static_cast<size_t>(task.firstRow) * job.base.width;
  const size_t end = static_cast<size_t>(task.endRow) * job.base.width;
  for (size_t i = first; i < end; ++i) plane[i] = static_cast<float>(static_cast<int16_t>(half[i])) * (1.0f / 32768.0f);
}

// Power table P[i] = (i / 65535)^e x (1 + e / 2) with e in value3.
void powerJob(TaskFuncParams task) {
  const float e = static_cast<float>(task.value3.d);
  const float gain = 1.0f + e / 2.0f;
  for (int i = task.firstRow; i < task.endRow; ++i)
    MP_LUTFloat1[i] = std::pow(static_cast<float>(i) / 65535.0f, e) * gain;
}

void gaussianProfile(int k) {
  // kernelSize keeps k at 1 or more, so k2 is never zero. The constant divisor cancels when
  // reliefGradient divides by the magnitudes, so only the shape matters. For k = 2 the weight at t
  // = 1 is about 0.062.
  const float k2 = static_cast<float>(k) * static_cast<float>(k);
  for (int t = -kHalf; t <= kHalf; ++t) {
    const float v = std::exp(-static_cast<float>(t * t) / k2) / (kPi * k2);
    gProfile[kHalf + t] = t > 0 ? v : (t < 0 ? -v : 0.0f);
    gMagnitude[kHalf + t] = t == 0 ? 0.0f : v;
  }
}

void harmonicProfile(int k) {
  for (int t = -kHalf; t <= kHalf; ++t) {
    // Falls off far more slowly than the Gaussian, so distant pixels count for more: k = 10 gives
    // 5 at t = 1 and 1 at t = 9.
    const float v = static_cast<float>(k) / static_cast<float>(std::abs(t) + 1);
    gProfile[kHalf + t] = t > 0 ? v : (t < 0 ? -v : 0.0f);
    gMagnitude[kHalf + t] = t == 0 ? 0.0f : v;
  }
}

int kernelSize(float size) { return std::clamp(MP_cutToInt(size), 1, MP_MAX_KERNEL_HEIGHT); }

// Light vector from a position row: ((x - 0.5) s, (y - 0.5) s, z).
void setLight(ReliefJob& job, const MP_Params* params, int row, float scale, float z) {
  // A position of (0.5, 0.5) puts the light straight above the picture. Callers pass z above 0,
  // which keeps lightLength above 0.
  job.light[0] = (params->p[row][0] - 0.5f) * scale;
  job.light[1] = (params->p[row][1] - 0.5f) * scale;
  job.light[2] = z;
  job.lightLength = std::sqrt(job.light[0] * job.light[0] + job.light[1] * job.light[1] + z * z);
}

// Common start: the job's size, source, destination, blend row, plane and
// window; the panorama switch and the reach of the half widths.
void beginJob(int width, int height, const uint16_t* source, uint16_t* destination, MP_Params* params,
              Kind kind, int k, const MP_BlendRow& blend, int geometryRow, float* plane) {
  MP_setKernelJob(width, height, source, destination, blend, geometryRow);
  // Starts from defaults so that nothing of the previous run stays; callers set their own
  // gradient, tint and reflector values after beginJob.
  gJob = ReliefJob{};
  gJob.base = MP_KernelJob;
  gJob.kind = kind;
  gJob.plane = plane;
  gJob.k = k;
  gJob.panorama = MP_UI_GetPanoramaMode() > 0;
  gJob.normalZ = gJob.normalZ2 = 1.0f;
  int reach = 0;
  // Only rows inside the window count, so a wide half width beyond k does not enlarge the border
  // zone.
  for (int t = -k; t <= k; ++t) reach = std::max(reach, halfWidth(params, t));
  gJob.reach = reach;
}

TaskFuncParams reliefTask(MP_Params* params) {
  TaskFuncParams task{};
  task.params = params;
  task.context = &gJob;
  return task;
}

void runPixels(MP_Params* params, const MP_BlendRow& blend) {
  MP_runMainPasses(MP_needsFullWorker(blend, params) ? reliefRows<true> : reliefRows<false>, reliefTask(params),
                   gJob.base.height, 1);
}

void runPowerTable(MP_Params* params, float exponent, int jobs) {
  TaskFuncParams task = reliefTask(params);
  task.value3.d = exponent;
  MP_runTablePass(powerJob, task, jobs);
}

}  // namespace

int MP_lightTunerKernelSize(const MP_Params* params) {
  return kernelSize(params->p[0][0] * static_cast<float>(MP_MAX_LT_KERNELSIZE) * params->previewscalingfactor *
                    params->unit_kernel_multiplier);
}

int MP_reflectorKernelSize(const MP_Params* params) {
  return kernelSize(params->previewscalingfactor * 25.0f * params->unit_kernel_multiplier);
}

int MP_calcPixelLightTuner(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params) {
  const int refusal = MP_toneRefusal(width, height, source, destination, params);
  if (refusal != MP_TONE_GO_ON) return refusal;
  size_t pixels = 0;
  if (!MP_PixelBytes(width, height, 1, &pixels)) return MP_OUTOFMEMORY;
  auto* plane = static_cast<float*>(MP_UI_GetScratchBuffer(static_cast<uint64_t>(pixels) * 4));
  if (!plane) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, 4, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  const MP_BlendRow blend = MP_readBlendRow(params, 3);
  const int k = MP_lightTunerKernelSize(params);
  beginJob(width, height, source, destination, params, Kind::kLightTuner, k, blend, 4, plane);
  setLight(gJob, params, 2, 0.5f, 0.1f);
  MP_runSinglePass(planeJob, reliefTask(params), height);
  gaussianProfile(k);
  // At p = 0.5 the exponent is about 1: light that falls straight on brightens by 1.5, and a
  // cosine of 2/3 leaves the pixel about as it was.
  runPowerTable(params, params->p[1][0] * 2.0f + MP_EPSILON, MP_tableJobsAll());
  runPixels(params, blend);
  return MP_SUCCESS;
}

int MP_calcPixelSoftRelief(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params) {
  const int refusal = MP_toneRefusal(width, height, source, destination, params);
  if (refusal != MP_TONE_GO_ON) return refusal;
  size_t pixels = 0;
  if (!MP_PixelBytes(width, height, 1, &pixels)) return MP_OUTOFMEMORY;
  // Six bytes per pixel hold the float plane and then the 16-bit half plane: for 1000 pixels,
  // bytes 0 to 3999 and 4000 to 5999.
  auto* scratch = static_cast<uint8_t*>(MP_UI_GetScratchBuffer(static_cast<uint64_t>(pixels) * 6));
  if (!scratch) return MP_OUTOFMEMORY;
  auto* plane = reinterpret_cast<float*>(scratch);
  auto* half = reinterpret_cast<uint16_t*>(scratch + pixels * 4);
  if (MP_prepareGeometryTables(width, height, 7, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  const MP_BlendRow blend = MP_readBlendRow(params, 6);
  const int k = MP_lightTunerKernelSize(params);
  beginJob(width, height, source, destination, params, Kind::kSoftRelief, k, blend, 7, plane);
  // Set on the job's own copy of the block and after beginJob, which replaces it; the two plane
  // passes find the half plane here.
  gJob.base.buffer[1] = half;
  setLight(gJob, params, 4, 0.95f, 0.1f);
  gJob.gradientScale = 40.0f;
  gJob.tintAmount = params->p[3][0];
  for (int c = 0; c < 3; ++c) gJob.tint[c] = params->p[5][2 + c];

  MP_runSinglePass(halfPlaneJob, reliefTask(params), height);
  // Two box passes of half width r that wrap around every edge; a failed
  // blur leaves the plane as it is.
  const float longer = static_cast<float>(std::max(width, height));
  // With a longer side of 4000 and p = 0.5 this is about 4000 x 0.026 x 0.5 = 52. A small preview
  // can reach 0, and then the blur is skipped.
  const int r = MP_cutToInt(longer * (params->p[2][0] * 0.05f + 0.001f) * 0.5f);
  if (r > 0) {
    MP_Params blur{};
    blur.p[0][0] = 2.0f * static_cast<float>(std::min(r, width - 1));
    blur.p[1][0] = 2.0f;
    MP_BlurGrey16Wrap(width, height, half, half, 2, 2, &blur);
  }
  MP_runSinglePass(smoothPlaneJob, reliefTask(params), height);
  harmonicProfile(k);
  runPowerTable(params, params->p[1][0] * 1.5f + MP_EPSILON, MP_tableJobsCapped());
  runPixels(params, blend);
  return MP_SUCCESS;
}

int MP_calcPixelAddReflector(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params) {
  const int refusal = MP_toneRefusal(width, height, source, destination, params);
  if (refusal != MP_TONE_GO_ON) return refusal;
  size_t pixels = 0;
  if (!MP_PixelBytes(width, height, 1, &pixels)) return MP_OUTOFMEMORY;
  auto* plane = static_cast<float*>(MP_UI_GetScratchBuffer(static_cast<uint64_t>(pixels) * 4));
  if (!plane) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, 3, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  const MP_BlendRow blend = MP_readBlendRow(params, 2);
  const int k = MP_reflectorKernelSize(params);
  beginJob(width, height, source, destination, params, Kind::kReflector, k, blend, 3, plane);
  setLight(gJob, params, 0, 0.5f, 0.15f);
  // A smaller z than the 1 of the other kinds tilts the normal further for the same gradient, so
  // relief shows more strongly. normalZ2 is its square and has to change with it.
  gJob.normalZ = 0.125f;
  gJob.normalZ2 = 0.015625f;
  const float rf[3] = {params->p[1][2], params->p[1][3], params->p[1][4]};
  // The strongest channel is scaled to just under 1, so (1, 0.5, 0) becomes about (0.999, 0.4995,
  // 0); the 0.001 lets black divide to 0.
  const float top = std::max({rf[0], rf[1], rf[2]}) + 0.001f;
  for (int c = 0; c < 3; ++c) gJob.reflector[c] = rf[c] / top;
  MP_runSinglePass(planeJob, reliefTask(params), height);
  gaussianProfile(k);
  runPixels(params, blend);
  return MP_SUCCESS;
}
