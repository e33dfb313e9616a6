/*
 * Draws fading light streaks from the pixels of a picture and adds them to a smoothed copy of it.
 * A pre-pass makes the smoothed picture, and a gradient field derived from that gives each streak
 * its length and direction. The path passes gather the streaks in a float picture starting from
 * zero, and one final pass joins light and smoothed picture. That pass writes into the field's
 * memory, which is free once the streaks are done, and the finish step then hands the result to
 * the destination.
 */
#include "engine/filters/artistic/kirlian.h"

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

namespace {

constexpr int kSmoothingRow = 0;
constexpr int kLengthRow = 1;
constexpr int kGlowRow = 2;
constexpr int kOriginalRow = 3;
constexpr int kBaseRow = 4;
constexpr int kCohesionRow = 5;
constexpr int kUnrestRow = 6;
constexpr int kTintRow = 7;
constexpr int kComboRow = 8;
constexpr int kGeometryRow = 9;
constexpr int kStepCap = 5000;

struct KirlianJob {
  // Must stay the first member: the final pass is started with &job.frame, and its workers cast
  // that pointer back to KirlianJob.
  EffectJobRecord frame;  // source: the caller's source; output: the destination
  const uint16_t* smooth = nullptr;   // S
  const uint16_t* field = nullptr;    // F
  const int16_t* vectors = nullptr;   // random vector field
  float* light = nullptr;             // A, three floats per pixel
  float tint[3] = {1.0f, 1.0f, 1.0f};
  float decay = 1.0f;      // e
  float start = 0.0f;      // P0
  float steering = 0.0f;   // aa
  float direction = 0.0f;  // ab
  float jitter = 0.0f;     // j
  float original = 1.0f;   // o
  float lengthScale = 0.0f;  // Q * 5000
  int steps = 0;           // m
  int64_t jitterFixed = 0;    // (int)(j / 65535 * 16383 * 32767)
  int64_t steeringFixed = 0;  // (int)(aa / 65535 * 16383 * 32767)
};

// One streak from (x, y), positions and steps in 1/32768 pixel.
void Streak(const KirlianJob& job, int x, int y, GlowDepositRun<3>& run) {
  const int W = job.frame.width;
  const int H = job.frame.height;
  const size_t i = (static_cast<size_t>(y) * W + x) * 3u;
  const uint16_t* f = job.field + i;
  // The field's middle channel sets the length by its distance from 0.5; the outer two hold the x
  // and y direction around the same middle.
  const float t = f[1] * (1.0f / 65535.0f);
  // For a picture of 100 x 100 lengthScale is 10 x 0.5 x 5000 = 25000, so t = 0.6 asks for (0.2 -
  // 0.005) x 25000 = 4875 points before the cap.
  float length = (std::fabs(t - 0.5f) * 2.0f - 0.005f) * job.lengthScale;
  // Flat areas, with t within 0.0025 of the middle, get a negative length and draw nothing; the
  // negated test also drops a non-number.
  if (!(length >= 1.0f)) return;
  // Capped before the colour step is computed, so a shortened streak still runs through nearly the
  // whole change towards the tint.
  if (length > static_cast<float>(job.steps)) length = static_cast<float>(job.steps);
  const int n = static_cast<int>(length);
  if (n <= 0) return;
  int64_t sx = MP_glowFixed((f[0] * (1.0f / 65535.0f) - 0.5f) * job.direction);
  int64_t sy = MP_glowFixed((f[2] * (1.0f / 65535.0f) - 0.5f) * job.direction);
  float c[3], d[3];
  for (int k = 0; k < 3; ++k) {
    c[k] = job.smooth[i + k] * (1.0f / 65535.0f);
    d[k] = (job.tint[k] - c[k]) / length;
  }
  float p = job.start;
  // Adds first and changes colour and strength afterwards, so the first point has the unmixed
  // smoothed colour at P0. The index is not checked here: callers must have tested ix and iy.
  auto deposit = [&](int64_t ix, int64_t iy) {
    const float v[3] = {c[0] * p, c[1] * p, c[2] * p};
    run.Add(static_cast<size_t>(iy) * W + static_cast<size_t>(ix), v);
    for (int k = 0; k < 3; ++k) c[k] += d[k];
    p *= job.decay;
  };
  const int64_t x0 = static_cast<int64_t>(x) << MP_GLOW_FIXED_BITS;
  const int64_t y0 = static_cast<int64_t>(y) << MP_GLOW_FIXED_BITS;
  const bool jitter = job.jitter >= 0.001f;
  const bool steer = std::fabs(job.steering) >= 0.001f;
  if (!jitter && !steer) {
    // On a straight line, start and end inside the picture mean that the points between are inside
    // too, which spares the test per point. The end taken here lies one step beyond the last point
    // drawn, so the check is slightly strict; a streak that fails it is tested point by point.
    const int64_t ex = x0 + n * sx, ey = y0 + n * sy;
    const bool inside = ex >= 0 && ex <= (static_cast<int64_t>(W - 1) << MP_GLOW_FIXED_BITS) && ey >= 0 &&
                        ey <= (static_cast<int64_t>(H - 1) << MP_GLOW_FIXED_BITS);
    for (int k = 0; k < n; ++k) {
      const int64_t ix = (x0 + k * sx) >> MP_GLOW_FIXED_BITS, iy = (y0 + k * sy) >> MP_GLOW_FIXED_BITS;
      if (!inside && (ix < 0 || iy < 0 || ix >= W || iy >= H)) break;
      deposit(ix, iy);
    }
    return;
  }
  int64_t px = x0, py = y0;
  for (int k = 0; k < n; ++k) {
    // The shift rounds down, so a position just left of the picture gives -1 and ends the streak,
    // where a division would give 0 and keep it in column 0.
    const int64_t ix = px >> MP_GLOW_FIXED_BITS, iy = py >> MP_GLOW_FIXED_BITS;
    // Ends the streak for good: it is not picked up again if its path would lead back into the
    // picture.
    if (ix < 0 || iy < 0 || ix >= W || iy >= H) break;
    deposit(ix, iy);
    const size_t e = static_cast<size_t>(iy) * W + static_cast<size_t>(ix);
    if (jitter) {
      // The nudge depends on the pixel, not on the streak, so streaks crossing the same pixel are
      // pushed alike. It changes the step rather than the position and therefore adds up along the
      // path.
      sx += (job.vectors[e * 2u] * job.jitterFixed) >> 14;
      sy += (job.vectors[e * 2u + 1u] * job.jitterFixed) >> 14;
    }
    if (steer) {
      // Reads the field where the streak is now, not where it began; 32767 is the neutral middle.
      sx += ((job.field[e * 3u] - 32767) * job.steeringFixed) >> 14;
      sy += ((job.field[e * 3u + 2u] - 32767) * job.steeringFixed) >> 14;
    }
    px += sx;
    py += sy;
  }
}

void MP_MT_KirlianStreaks(TaskFuncParams tp) {
  const KirlianJob& job = *static_cast<const KirlianJob*>(tp.context);
  GlowDepositRun<3> run(job.light);
  // A job covers the columns first, first + step and so on, not necessarily whole rows.
  // Cancellation is looked at once per row.
  const GlowColumns cols = MP_glowJobColumns(tp, job.frame.width);
  for (int y = tp.firstRow; y < tp.endRow && !MP_KernelRunWasCancelled(); ++y)
    for (int x = cols.first; x < cols.end; x += cols.step) Streak(job, x, y, run);
  // Reached after a cancelled loop as well, so the run is closed in either case.
  run.Flush();
}

// min(1, S * o + A) per channel.
MP_Color3 Glow(const KirlianJob& job, size_t e) {
  const uint16_t* s = job.smooth + e * 3u;
  const float* a = job.light + e * 3u;
  auto ch = [&](int k) {
    // The light picture may hold sums above 1, so the limit is applied here. Both final workers
    // use this function, which keeps the masked and the plain result alike.
    const float v = s[k] * (1.0f / 65535.0f) * job.original + a[k];
    return v < 1.0f ? v : 1.0f;
  };
  return {ch(0), ch(1), ch(2)};
}

void MP_MT_KirlianCompose(TaskFuncParams tp) {
  const KirlianJob& job = *static_cast<const KirlianJob*>(tp.context);
  const size_t w = static_cast<size_t>(job.frame.width);
  for (int y = tp.firstRow; y < tp.endRow; ++y)
    for (size_t x = 0; x < w; ++x) {
      const size_t e = static_cast<size_t>(y) * w + x;
      MP_writePixel16(job.frame.output + e * 3u, Glow(job, e));
    }
}

void MP_MT_KirlianBlend(TaskFuncParams tp) {
  const KirlianJob& job = *static_cast<const KirlianJob*>(tp.context);
  const EffectJobRecord& r = job.frame;
  const MP_Params* params = tp.params;
  const size_t w = static_cast<size_t>(r.width);
  for (int y = tp.firstRow; y < tp.endRow; ++y)
    for (int x = 0; x < r.width; ++x) {
      const size_t e = static_cast<size_t>(y) * w + static_cast<size_t>(x);
      const uint16_t* in = r.source + e * 3u;
      uint16_t* out = r.output + e * 3u;
      float weight = 1.0f;
      if (params->geometry_needed != 0) {
        weight = MP_calcGeometryMethodOpacity(x, y, r.width, r.height, r.geometryRow, params);
        // The output is the field's memory, not the destination, so an unaffected pixel has to be
        // copied and cannot just be skipped. Copying its 6 bytes also avoids a rounding trip
        // through floats.
        if (weight <= 0.0f) {
          std::memmove(out, in, 6);
          continue;
        }
      }
      const MP_Color3 src = MP_readPixel16(in);
      MP_Color3 effect = Glow(job, e);
      // The layer method changes effect first; the geometry weight then draws that result back
      // towards the source, which is why the order matters.
      MP_calcLayerMethodOpacity(src, effect, r.blendMethod, r.opacity);
      if (weight < 1.0f) MP_calcGeometryMethod(src, effect, weight);
      MP_writePixel16(out, effect);
    }
}

// At scale 1 the factor runs from 0.989 to 0.999; a fraction of 0.25 gives 0.5 x 0.01 + 0.989 =
// 0.994.
float Decay(const MP_Params* params) {
  return std::sqrt(MP_artFraction(params->p[kLengthRow][0])) * std::sqrt(MP_glowScale(params)) * 0.01f + 0.989f;
}

// At scale 1 a fraction of 0.5 gives 0.5 x 2 x 0.006 + 0.001 = 0.007. The added 0.001 keeps a
// streak visible to the step limit even at 0.
float StartIntensity(const MP_Params* params) {
  return MP_artFraction(params->p[kGlowRow][0]) / std::sqrt(MP_glowScale(params)) * 2.0f * 0.006f + 0.001f;
}

}  // namespace

// Uses the same two helpers as the kernel, so the limit matches the decay and start the streaks
// are drawn with.
int MP_kirlianStepLimit(const MP_Params* params) {
  return MP_glowStepLimit(StartIntensity(params), Decay(params), kStepCap);
}

int MP_calcPixelKirlian(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  KirlianJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = source;
  job.frame.output = destination;
  MP_effectReadCombo(job.frame, params, kComboRow, kGeometryRow);
  job.decay = Decay(params);
  job.start = StartIntensity(params);
  job.original = MP_artFraction(params->p[kOriginalRow][0]);
  // Maps 0..1 to 1..-1: 0.25 gives s = 0.5 and a direction of 2.5, while 0.5 gives 0 and the
  // streaks start without motion.
  const float s = (1.0f - MP_artFraction(params->p[kBaseRow][0])) * 2.0f - 1.0f;
  job.direction = s * 5.0f;
  // The sign of s ties the steering to the starting direction: above 0.5 it works against that
  // direction, below 0.5 along with it, and at 0.5 it is off.
  job.steering = MP_SignF(s) * (MP_artFraction(params->p[kCohesionRow][0]) * 2.0f - 1.0f) * -0.01f * 5.0f;
  job.jitter = MP_artFraction(params->p[kUnrestRow][0]) * 0.02f;
  const float tr = MP_artFraction(params->p[kTintRow][2]);
  const float tg = MP_artFraction(params->p[kTintRow][3]);
  const float tb = MP_artFraction(params->p[kTintRow][4]);
  // The floor keeps a black tint from dividing by zero; it simply stays black. White becomes 0.577
  // per channel.
  const float len = std::sqrt(MP_MaxF(tr * tr + tg * tg + tb * tb, 0.001f));
  job.tint[0] = tr / len;
  job.tint[1] = tg / len;
  job.tint[2] = tb / len;
  job.steps = MP_kirlianStepLimit(params);
  job.lengthScale = std::sqrt(std::sqrt(static_cast<float>(height) * static_cast<float>(width))) * 0.5f * 5000.0f;
  job.jitterFixed = static_cast<int64_t>(job.jitter / 65535.0f * 16383.0f * 32767.0f);
  // Scaled so that a 16-bit field sample times this, shifted by 14, is a step in 1/32768 pixel.
  // For aa = 0.05 it is 409; a sample of 65535 then gives 32768 x 409 >> 14 = 818, about 0.025
  // pixel.
  job.steeringFixed = static_cast<int64_t>(job.steering / 65535.0f * 16383.0f * 32767.0f);
  const int hw = MP_glowFieldHalfSize(params);
  const int rb = MP_glowFieldBlurRadius(params, params->p[kSmoothingRow][0]);

  auto* smooth = static_cast<uint16_t*>(MP_FrameworkAllocArray(pixels * 3u, sizeof(uint16_t)));
  if (!smooth) return MP_OUTOFMEMORY;
  MP_glowPrePass(GlowPrePass::kSmooth, width, height, source, smooth, sourceBytesPerPixel,
                 destinationBytesPerPixel, params, params->p[kSmoothingRow][0]);
  // Belongs to the engine, so it is missing from the frees below. Four bytes a pixel hold one
  // float here and two 16-bit vector components later.
  auto* plane = static_cast<float*>(MP_UI_GetScratchBuffer(static_cast<uint64_t>(pixels) * 4u));
  auto* field = static_cast<uint16_t*>(MP_FrameworkAllocArray(pixels * 3u, sizeof(uint16_t)));
  auto* light = static_cast<float*>(MP_FrameworkAllocArray(pixels * 3u, sizeof(float)));
  // Works whichever allocation failed, because free accepts null.
  auto fail = [&]() {
    std::free(field);
    std::free(light);
    std::free(smooth);
    return MP_OUTOFMEMORY;
  };
  if (!plane || !field || !light) return fail();
  if (MP_prepareGeometryTables(width, height, kGeometryRow, params) != MP_SUCCESS) return fail();
  MP_glowGradientField(width, height, smooth, plane, field, hw, rb, params);
  // Asked for again only after the gradient field is finished, since the vectors overwrite the
  // luminance plane.
  auto* vectors = static_cast<int16_t*>(MP_UI_GetScratchBuffer(static_cast<uint64_t>(pixels) * 4u));
  if (!vectors) return fail();
  MP_glowRandomVectors(vectors, pixels);
  std::memset(light, 0, pixels * 3u * sizeof(float));

  job.smooth = smooth;
  job.field = field;
  job.vectors = vectors;
  job.light = light;
  MP_glowRunPathPasses(MP_MT_KirlianStreaks, MP_kernelJobTemplate(&job, params), height, 2.0f);
  // From here the memory is the final pass's output, so the job no longer offers it as a field.
  job.field = nullptr;

  // The final pass writes into the field's memory, handed on only when the
  // run was not cancelled.
  if (!MP_KernelRunWasCancelled()) {
    job.frame.output = field;
    const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
    MP_effectRunSinglePass(masked ? MP_MT_KirlianBlend : MP_MT_KirlianCompose, &job.frame, params);
    // First write to the destination, which is why the blend could still read an unchanged source
    // from the same buffer.
    MP_effectFinish(field, destination, width, height, false);
  }
  std::free(field);
  std::free(light);
  std::free(smooth);
  return MP_SUCCESS;
}
