/*
 * Adds one noise value per pixel to all three channels. The kernel fills a signed 16-bit plane
 * from pixel position and generator state, blurs it in place, then adds it to the source through
 * one of three workers. The passes must run in that order, as they share the plane and the
 * settings through the global job block. The mask tables have to be filled before the last pass.
 */
#include "engine/filters/tone/film_grain.h"

#include <algorithm>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/tone/colour_rows.h"
#include "engine/filters/tone/grain_common.h"
#include "engine/primitives/blur.h"

namespace {

constexpr int kStrengthRow = 0;
constexpr int kSmoothingRow = 1;
constexpr int kMaskRow = 2;
constexpr int kBlendRow = 3;
constexpr int kGeometryRow = 4;

// Job block: buffer[0] the noise plane, integer[0] the amplitude,
// integer[1] the generator state; MP_LUTFloat1 and MP_LUTInt the mask.
int16_t* noisePlane() { return static_cast<int16_t*>(MP_KernelJob.buffer[0]); }

// Each value depends only on position, amplitude and state, so the split of rows among tasks does
// not change the grain.
void noiseRows(TaskFuncParams task) {
  const MP_KernelJobBlock& job = MP_KernelJob;
  int16_t* plane = noisePlane();
  const uint32_t state = static_cast<uint32_t>(job.integer[1]);
  for (int y = task.firstRow; y < task.endRow; ++y) {
    int16_t* row = plane + static_cast<size_t>(y) * job.width;
    for (int x = 0; x < job.width; ++x) row[x] = static_cast<int16_t>(MP_filmGrainNoise(x, y, job.integer[0], state));
  }
}

// Open adds the grain without a mask, Masked mixes by the mask in integers, and Full mixes in
// float and goes through the layer and geometry finish.
enum class Apply { Open, Masked, Full };

template <Apply Mode>
void applyRows(TaskFuncParams task) {
  const MP_KernelJobBlock& job = MP_KernelJob;
  const int16_t* plane = noisePlane();
  const MP_GrainLuminance lum = MP_grainLuminance(task.params);
  for (int y = task.firstRow; y < task.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * job.width;
    for (int x = 0; x < job.width; ++x) {
      const size_t p = row + x;
      const uint16_t* src = job.source + 3 * p;
      uint16_t* dst = job.destination + 3 * p;
      const int n = plane[p];
      // The channels are copied first because source and destination may be the same memory.
      const int c[3] = {src[0], src[1], src[2]};
      int g[3];
      for (int k = 0; k < 3; ++k) g[k] = std::clamp(c[k] + n, 0, 65535);
      if constexpr (Mode == Apply::Open) {
        for (int k = 0; k < 3; ++k) dst[k] = static_cast<uint16_t>(g[k]);
      } else {
        const int i = MP_grainLumIndex(lum, src);
        if constexpr (Mode == Apply::Masked) {
          const int mi = MP_LUTInt[i];
          // 14-bit weights, 16384 being full grain. Example: g = 3000, c = 1000, mi = 4096 gives
          // 1500. At full weight 65535 x 16384 still fits a 32-bit int.
          for (int k = 0; k < 3; ++k) dst[k] = static_cast<uint16_t>((g[k] * mi + (16384 - mi) * c[k]) >> 14);
        } else {
          const MP_Color3 c0 = MP_readPixel16(src);
          MP_finishColour(c0, dst, x, y, job, task.params, [&] {
            const float m = MP_LUTFloat1[i];
            const float s = 1.0f / 65535.0f;
            return MP_Color3{g[0] * s * m + (1.0f - m) * c0.r, g[1] * s * m + (1.0f - m) * c0.g,
                             g[2] * s * m + (1.0f - m) * c0.b};
          });
        }
      }
    }
  }
}

void blurPlane(int width, int height, int16_t* plane, float smoothing) {
  const MP_FilmGrainBlur blur = MP_filmGrainBlur(width, height, smoothing);
  // A blur that cannot get its working memory leaves the plane unblurred.
  // The box means are rounded: the 16-bit reciprocal of the other blurs
  // floors negative sums and would pull the grain about 100 levels dark.
  if (MP_UI_GetPanoramaMode() != 0) {
    // The wrapping blur takes its settings from a record: radius in row 0, passes in row 1, the
    // rest zero.
    MP_Params record;
    std::memset(&record, 0, sizeof record);
    record.p[0][0] = blur.radius;
    record.p[1][0] = static_cast<float>(blur.passes);
    MP_BlurShortBufferWrapRounded(width, height, plane, plane, &record);
  } else {
    MP_MT_BlurShortBufferRounded(static_cast<int>(blur.radius), blur.passes, width, height, plane, plane);
  }
}

}  // namespace

// Example: 2000 pixels on the long side and a fraction of 0.5 give 8191.5 + 1, truncated to 8192.
// The added 1 means that strength 0 still yields noise of -1 or 0 before the blur. The cap keeps
// the noise within int16_t and the product in MP_filmGrainNoise within int.
int MP_filmGrainAmplitude(int width, int height, float strength) {
  const float side = static_cast<float>(std::max(width, height));
  const float a = side * (MP_grainFraction(strength) * 32766.0f) / 4000.0f + 1.0f;
  return a >= 32767.0f ? 32767 : static_cast<int>(a);
}

// Example: a long side of 4000 and a fraction of 0.5 give 4000 x 0.025 x 0.48 - 1 = 47, hence 3
// passes. The lower limit of 1 means that smoothing 0 still blurs once.
MP_FilmGrainBlur MP_filmGrainBlur(int width, int height, float smoothing) {
  const float side = static_cast<float>(std::max(width, height));
  const float r = std::max(side * (MP_grainFraction(smoothing) * 0.05f) * 0.48f - 1.0f, 1.0f);
  return {r, r >= 3.0f ? 3 : (r >= 2.0f ? 2 : 1)};
}

int MP_filmGrainNoise(int x, int y, int amplitude, uint32_t state) {
  const uint32_t ux = static_cast<uint32_t>(x), uy = static_cast<uint32_t>(y);
  // Unsigned on purpose in effect: these products overflow for ordinary coordinates, and only
  // unsigned overflow is defined to wrap.
  const uint32_t u = 7u * uy + 236u + ux * (uy + 17u);
  const uint32_t v = 13u * uy + 246u + ux * (uy + 11u);
  const int32_t h = static_cast<int32_t>(u * v * 51379u - state * 12727479u);
  // The mask drops the copied sign bits, leaving r in 0..32767. For A = 1000, r = 0 gives -1000,
  // 16384 gives 0 and 32767 gives 999.
  const int r = (h >> 16) & 0x7FFF;
  return ((r * 2 * amplitude) >> 15) - amplitude;
}

int MP_calcPixelAddGrain(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params) {
  if (const int r = MP_toneRefusal(width, height, source, destination, params); r != MP_TONE_GO_ON) return r;
  const int amplitude = MP_filmGrainAmplitude(width, height, params->p[kStrengthRow][0]);
  const float smoothing = params->p[kSmoothingRow][0];
  // Must come before MP_GetRandomSeed below, whose value is the state that every noise row uses.
  MP_seedGrain(0);
  size_t bytes = 0;
  // Two bytes per pixel for the plane. A size that cannot be computed ends in the same
  // out-of-memory result as a missing buffer.
  void* scratch = MP_PixelBytes(width, height, 2, &bytes) ? MP_UI_GetScratchBuffer(bytes) : nullptr;
  if (!scratch) return MP_OUTOFMEMORY;
  MP_BlendRow blend;
  if (const int r = MP_colourBegin(width, height, source, destination, params, kBlendRow, kGeometryRow, &blend);
      r != MP_TONE_GO_ON)
    return r;
  MP_fillGrainMask(params, kMaskRow);
  MP_KernelJob.buffer[0] = scratch;
  MP_KernelJob.integer[0] = amplitude;
  MP_KernelJob.integer[1] = static_cast<int>(MP_GetRandomSeed());
  MP_runMainPasses(noiseRows, MP_kernelTask(params), height, 0);
  blurPlane(width, height, noisePlane(), smoothing);
  TaskFunc worker = applyRows<Apply::Masked>;
  // Full is tested first: blending or geometry still has to be applied when the mask is open. Open
  // is merely the shortcut for a mask without effect.
  if (MP_needsFullWorker(blend, params))
    worker = applyRows<Apply::Full>;
  else if (MP_grainMaskIsOpen(params, kMaskRow))
    worker = applyRows<Apply::Open>;
  MP_runMainPasses(worker, MP_kernelTask(params), height, 8);
  return MP_SUCCESS;
}
