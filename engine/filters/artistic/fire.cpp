/*
 * Flames are traced as particle paths over a gradient field, summed in a float picture and added
 * to the source in one or two passes. MP_calcPixelFire prepares a contrast-flattened copy, lets
 * MP_glowGradientField turn it into the field, transposes that and runs MP_MT_FireFlames, which
 * calls Flame for each start pixel. The sum is then scaled by Normalise and applied through
 * FireRows, the second time after a blur that makes the aura. The workers share one FireJob, whose
 * pointers, source and weight are changed only between passes. The field's memory is reused for
 * the result, so no flame may run after that point.
 */
#include "engine/filters/artistic/fire.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/state.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/artistic/glow_field.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/primitives/blur.h"

namespace {

constexpr int kFlamesRow = 0;
constexpr int kLengthRow = 1;
constexpr int kHeatRow = 2;
constexpr int kAuraRow = 3;
constexpr int kWindRow = 4;
constexpr int kCohesionRow = 5;
constexpr int kTintRow = 7;
constexpr int kComboRow = 8;
constexpr int kGeometryRow = 9;

struct FireJob {
  EffectJobRecord frame;  // source: the base picture of a final pass; output: the destination
  const uint16_t* picture = nullptr;  // the caller's source, for the flames' colours
  const uint16_t* field = nullptr;    // transposed gradient field (row x: picture column x)
  float* glow = nullptr;              // A, transposed, three floats per pixel
  float tint[3] = {0.0f, 0.0f, 0.0f};
  float decay = 1.0f;     // e
  float start = 0.0f;     // P0
  float wind = 0.0f;
  float steer = 0.0f;     // h / 65535 * 32768: a code step in 1/32768 pixel
  const int64_t* turn = nullptr;  // per field code: (int64)((code - 32767) * steer)
  float lengthScale = 0.0f;  // Q * W
  int steps = 0;          // m
  float weight = 1.0f;    // a of the running final pass
};

// One flame from picture pixel (x, y); the field and the glow are read and
// written at element x * H + y.
void Flame(const FireJob& job, int x, int y, const MP_Params* params, GlowDepositRun<3>& run) {
  const int W = job.frame.width;
  const int H = job.frame.height;
  const uint16_t* f = job.field + (static_cast<size_t>(x) * H + y) * 3u;
  // The middle field channel holds relative contrast around 0.5, and its sign does not matter. In
  // a 100 x 100 picture lengthScale is 1000, so a code of 36044 gives about (0.1 - 0.005) * 1000 =
  // 95 steps. The 0.005 is a threshold that keeps flat areas from burning.
  float length = (std::fabs(f[1] * (1.0f / 65535.0f) - 0.5f) * 2.0f - 0.005f) * job.lengthScale;
  if (params->geometry_needed != 0)
    length *= MP_calcGeometryMethodOpacity(x, y, W, H, kGeometryRow, params);
  // Written as a negation so that a NaN length is dropped as well.
  if (!(length >= 1.0f)) return;
  // Beyond job.steps a deposit would have faded below 0.0001 or the path would exceed the picture
  // width.
  if (length > static_cast<float>(job.steps)) length = static_cast<float>(job.steps);
  const int n = static_cast<int>(length);
  // A step limit of 0 brings length to 0 here, so this return also protects the division by length
  // below.
  if (n <= 0) return;
  const uint16_t* s = job.picture + (static_cast<size_t>(y) * W + x) * 3u;
  float c[3], d[3];
  for (int k = 0; k < 3; ++k) {
    c[k] = s[k] * (1.0f / 65535.0f);
    // The colour moves in equal steps and would reach the tint after length steps, so short flames
    // change colour faster than long ones.
    d[k] = (job.tint[k] - c[k]) / length;
  }
  float p = job.start;
  // Positions and steps in 1/32768 pixel; the increment of a field code is
  // (code - 32767) * h / 65535 in that unit.
  int64_t dx = MP_glowFixed(f[0] * (1.0f / 65535.0f) - 0.5f + job.wind);
  // Rows count downwards, so a negative step rises.
  int64_t dy = MP_glowFixed(-0.8f);
  int64_t px = static_cast<int64_t>(x) << MP_GLOW_FIXED_BITS, py = static_cast<int64_t>(y) << MP_GLOW_FIXED_BITS;
  for (int k = 0; k < n; ++k) {
    // The shift rounds down, so a position just left of column 0 gives -1 and ends the flame; a
    // division would round it to 0 and keep it alive.
    const int64_t ix = px >> MP_GLOW_FIXED_BITS, iy = py >> MP_GLOW_FIXED_BITS;
    if (ix < 0 || iy < 0 || ix >= W || iy >= H) break;
    const size_t e = static_cast<size_t>(ix) * H + static_cast<size_t>(iy);
    const float v[3] = {c[0] * p, c[1] * p, c[2] * p};
    run.Add(e, v);
    for (int q = 0; q < 3; ++q) c[q] += d[q];
    p *= job.decay;
    const uint16_t* g = job.field + e * 3u;
    // The field changes the velocity, not the position, so flames bend gradually. At full cohesion
    // the code 65535 adds about 0.055 pixel per step to the velocity, and the neutral code 32767
    // adds nothing.
    dx += job.turn[g[0]];
    dy += job.turn[g[2]];
    px += dx;
    py += dy;
  }
}

void MP_MT_FireFlames(TaskFuncParams tp) {
  const FireJob& job = *static_cast<const FireJob*>(tp.context);
  GlowDepositRun<3> run(job.glow);
  // The pass range counts picture columns, since the data is transposed; the picture rows are
  // shared out among the jobs of the pass.
  const GlowColumns cols = MP_glowJobColumns(tp, job.frame.height);
  for (int x = tp.firstRow; x < tp.endRow && !MP_KernelRunWasCancelled(); ++x)
    for (int y = cols.first; y < cols.end; y += cols.step) Flame(job, x, y, tp.params, run);
  run.Flush();
}

// The flame colour of pixel (x, y) over base colour b.
MP_Color3 Flamed(const FireJob& job, const MP_Color3& b, int x, int y) {
  const float* g = job.glow + (static_cast<size_t>(x) * job.frame.height + y) * 3u;
  const float a = job.weight;
  // The factor compares flame brightness with base brightness, so flames show strongly on dark
  // ground and weakly on bright. With 0.1 in each glow channel and weight 1, black gives u = 1.3
  // and white 1.3 / 4 = 0.325. The added 1 keeps the divisor from reaching 0 on black.
  const float u = (a * (g[0] + g[1] + g[2]) + 1.0f) / (b.r + b.g + b.b + 1.0f);
  return {b.r + a * g[0] * u, b.g + a * g[1] * u, b.b + a * g[2] * u};
}

template <bool Blend>
void FireRows(TaskFuncParams tp) {
  const FireJob& job = *static_cast<const FireJob*>(tp.context);
  const EffectJobRecord& r = job.frame;
  for (int y = tp.firstRow; y < tp.endRow; ++y)
    for (int x = 0; x < r.width; ++x) {
      const size_t i = (static_cast<size_t>(y) * r.width + x) * 3u;
      // The base pixel is read before the same position is written, which lets the aura pass use
      // one buffer as both source and output.
      const MP_Color3 b = MP_readPixel16(r.source + i);
      MP_Color3 effect = Flamed(job, b, x, y);
      if (Blend) MP_calcLayerMethodOpacity(b, effect, r.blendMethod, r.opacity);
      MP_writePixel16(r.output + i, effect);
    }
}

void MP_MT_FireCompose(TaskFuncParams tp) { FireRows<false>(tp); }
void MP_MT_FireBlend(TaskFuncParams tp) { FireRows<true>(tp); }

// Scales the glow so that its largest value becomes `peak`.
void Normalise(float* glow, size_t count, float peak) {
  float largest = 0.0f;
  for (size_t i = 0; i < count; ++i)
    if (glow[i] > largest) largest = glow[i];
  // Without any flame there is nothing to scale, and the division would be by zero.
  if (!(largest > 0.0f)) return;
  const float f = peak / largest;
  for (size_t i = 0; i < count; ++i) glow[i] *= f;
}

}  // namespace

float MP_fireGlowPeak(const MP_Params* params) {
  const float heat = MP_artFraction(params->p[kHeatRow][0]);
  return heat * heat * 10.0f * (MP_glowScale(params) + 1.0f) + 0.25f;
}

int MP_calcPixelFire(int width, int height, unsigned short* source, unsigned short* destination,
                     int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  const float psf = MP_glowScale(params);
  const float rootScale = std::sqrt(psf);

  FireJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.output = destination;
  MP_effectReadCombo(job.frame, params, kComboRow, kGeometryRow);
  const float heat = MP_artFraction(params->p[kHeatRow][0]);
  const float aura = MP_artFraction(params->p[kAuraRow][0]);
  // At scale 1 the decay runs from 0.989 to 0.999. At larger scales it can pass 1, where only the
  // width cap ends the count in MP_glowStepLimit.
  job.decay = std::sqrt(MP_artFraction(params->p[kLengthRow][0])) * rootScale * 0.01f + 0.989f;
  job.start = heat / rootScale * 2.0f * 0.006f + 0.001f;
  job.wind = (MP_artFraction(params->p[kWindRow][0]) * 2.0f - 1.0f) * 1.5f;
  job.steer = (MP_artFraction(params->p[kCohesionRow][0]) + 0.1f) * 0.1f / 65535.0f * 32768.0f;
  const float tr = MP_artFraction(params->p[kTintRow][2]);
  const float tg = MP_artFraction(params->p[kTintRow][3]);
  const float tb = MP_artFraction(params->p[kTintRow][4]);
  // Only the direction of the tint colour counts: grey 0.5 and grey 1 both give about 0.577 per
  // channel. The floor of 0.001 lets a black tint stay black instead of dividing by zero.
  const float len = std::sqrt(MP_MaxF(tr * tr + tg * tg + tb * tb, 0.001f));
  job.tint[0] = tr / len;
  job.tint[1] = tg / len;
  job.tint[2] = tb / len;
  job.steps = MP_glowStepLimit(job.start, job.decay, width);
  job.lengthScale = std::sqrt(std::sqrt(static_cast<float>(width) * static_cast<float>(height))) *
                    static_cast<float>(width);
  const float peak = MP_fireGlowPeak(params);
  const int hw = MP_glowFieldHalfSize(params);
  const int rb = MP_glowFieldBlurRadius(params, params->p[kFlamesRow][0]);

  auto* prepass = static_cast<uint16_t*>(MP_FrameworkAllocArray(pixels * 3u, sizeof(uint16_t)));
  if (!prepass) return MP_OUTOFMEMORY;
  MP_glowPrePass(GlowPrePass::kLocalContrast, width, height, source, prepass, sourceBytesPerPixel,
                 destinationBytesPerPixel, params, 0.0f);
  // Asked for after the pre-pass, which runs a whole filter that may use the same engine buffer.
  // It is not freed by release.
  auto* plane = static_cast<float*>(MP_UI_GetScratchBuffer(static_cast<uint64_t>(pixels) * 4u));
  auto* field = static_cast<uint16_t*>(MP_FrameworkAllocArray(pixels * 3u, sizeof(uint16_t)));
  auto* glow = static_cast<float*>(MP_FrameworkAllocArray(pixels * 3u, sizeof(float)));
  auto* turn = static_cast<int64_t*>(MP_FrameworkAllocArray(MP_GLOW_CODES, sizeof(int64_t)));
  uint16_t* transposed = nullptr;
  auto release = [&]() {
    std::free(prepass);
    std::free(field);
    std::free(glow);
    std::free(turn);
    std::free(transposed);
  };
  auto fail = [&]() {
    release();
    return MP_OUTOFMEMORY;
  };
  if (!plane || !field || !glow || !turn) return fail();
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return fail();
  MP_glowGradientField(width, height, prepass, plane, field, hw, rb, params);
  std::free(prepass);
  // Cleared because release frees this pointer again on every later way out; the same holds for
  // field below.
  prepass = nullptr;
  transposed = static_cast<uint16_t*>(MP_FrameworkAllocArray(pixels * 3u, sizeof(uint16_t)));
  if (!transposed) return fail();
  MP_glowTransposeRGB48(field, transposed, width, height);
  std::free(field);
  field = nullptr;
  // Flames add to what is there, so the sum has to start at 0.
  std::memset(glow, 0, pixels * 3u * sizeof(float));

  // The steering increment of every field code, worked out once.
  for (int code = 0; code < MP_GLOW_CODES; ++code)
    turn[code] = static_cast<int64_t>(static_cast<float>(code - 32767) * job.steer);
  job.picture = source;
  job.field = transposed;
  job.glow = glow;
  job.turn = turn;
  MP_glowRunPathPasses(MP_MT_FireFlames, MP_kernelJobTemplate(&job, params), width, 8.0f);
  job.field = nullptr;
  // A cancelled run leaves the destination as it was and still reports success.
  if (MP_KernelRunWasCancelled()) {
    release();
    return MP_SUCCESS;
  }

  // The final passes write into the transposed field's memory, handed on
  // only when the run was not cancelled.
  uint16_t* out = transposed;
  job.frame.output = out;
  Normalise(glow, pixels * 3u, peak);
  const int auraRadius = static_cast<int>(rootScale * static_cast<float>(width + height) * 0.2f);
  job.frame.source = source;
  job.weight = 1.0f - aura * 0.5f;
  // The radius falls below 1 only for tiny pictures or scales; at scale 1 the two sides must add
  // up to less than 5. The flames are then blended directly, without an aura.
  if (auraRadius < 1) {
    MP_effectRunSinglePass(MP_MT_FireBlend, &job.frame, params);
  } else {
    // The sharp flames must be composed before the blur, which overwrites the glow picture in
    // place.
    MP_effectRunSinglePass(MP_MT_FireCompose, &job.frame, params);
    // The glow picture is transposed: H columns, W rows.
    MP_MT_BlurFloatBuffer(auraRadius, 5, height, width, glow, glow, 12, 12);
    job.frame.source = out;
    job.weight = aura * 2.0f;
    MP_effectRunSinglePass(MP_MT_FireBlend, &job.frame, params);
  }
  MP_effectFinish(out, destination, width, height, false);
  release();
  return MP_SUCCESS;
}
