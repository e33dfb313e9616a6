/*
 * Scales every pixel's colour by a gain taken from the weighted mean luminance around it and the
 * mean difference from its centre. The two entries differ in where their buffers come from and
 * meet in runFattal, which builds the luminance plane, weights and tables before it starts the
 * band workers made from FattalOp. There, add gathers the neighbourhood sums and rule turns them
 * into the gain. Both entries hold the frame lock to their end, because the job block and tables
 * are shared by the whole process.
 */
#include "engine/tonemap/tm_fattal.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/tonemap/tm_frame.h"
#include "engine/tonemap/tm_workers.h"

// The negated test catches a non-number as well as zero, so the division never sees a zero mean.
// With strength 0.5, mean 0.25 and dist 0.45 the exponent is 0.5 and the result is 2 * sqrt(0.5),
// about 1.41.
float MP_TMFattalAttenuation(float strength, float mean, float dist) {
  if (!(mean > 0.0f)) return 0.0f;
  return (strength / mean) * std::pow(mean / strength, dist + 0.05f);
}

namespace {

struct FattalOp {
  struct Sums {
    float w = 0.0f, n = 0.0f, a = 0.0f;
  };
  static constexpr bool kMaskIndexFromL0 = false;
  static constexpr bool kCentreFromSource = true;  // geometry and wide workers only
  static void add(Sums& s, float om, int t, int n, const uint16_t*) {
    s.w += om;
    s.n += static_cast<float>(n) * om;
    s.a += static_cast<float>(std::abs(t - n)) * om;
  }
  static MP_Color3 rule(const Sums& s, const MP_Color3& c0b, int, float, const MP_TMJobBlock& b, float* dist) {
    const float inv = 1.0f / s.w;
    const float m = s.n * inv * MP_TM_INV65535;
    *dist = s.a * inv * MP_TM_INV65535;
    const float S = b.strength;
    const float k = (1.0f - S) + S * MP_TMFattalAttenuation(S, m, *dist);
    return {c0b.r * k, c0b.g * k, c0b.b * k};
  }
};

// Entry steps 6 to 11 once the buffers exist.
void runFattal(int width, int height, unsigned short* source, unsigned short* destination, int sbpp, int dbpp,
               MP_Params* params, const MP_TMFrameSetup& setup, uint16_t* plane, uint16_t* colmap,
               const int* columns, bool reportProgress) {
  MP_TMPrepareLuminance(width, height, source, plane, colmap, sbpp, dbpp, params);
  const float r = static_cast<float>(setup.radius);
  MP_calcTMWeightLUT(setup.radius, 1.0f / (r * r));
  int threads = MP_UI_GetThreadCount();
  if (threads < 1) threads = 1;
  MP_TMRunLUTPass(MP_calcTMSharedLUTPass, params, threads < 16 ? threads : 16);
  MP_TMPrepareToneTables(params);
  MP_TMFillJobBlock(width, height, setup, source, destination, plane, colmap, columns, params);
  // The offset keeps S above 0 for a setting of 0, where mean / strength would otherwise divide by
  // zero. It must be set before the workers start, as rule reads it.
  MP_TMJob.strength = params->p[1][0] + 0.001f;
  MP_TMRunBandPasses(MP_TMSelectWorker<FattalOp>(setup.worker), params, reportProgress);
}

}  // namespace

int MP_calcPixelTMfattal(int width, int height, unsigned short* source, unsigned short* destination, int sbpp,
                         int dbpp, MP_Params* params) {
  MP_TMFrameLock lock;
  MP_TMFrameSetup setup;
  if (MP_TMBeginCall(width, height, params, &setup) != MP_SUCCESS) return MP_OUTOFMEMORY;
  size_t planeBytes = 0, mapBytes = 0;
  if (!MP_PixelBytes(width, height, 2, &planeBytes) || !MP_PixelBytes(width, height, 6, &mapBytes))
    return MP_OUTOFMEMORY;
  auto* plane = static_cast<uint16_t*>(MP_TMAlloc(planeBytes));
  if (!plane) return MP_OUTOFMEMORY;
  auto* colmap = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(mapBytes));
  MP_TMColumnTable columns;
  if (!colmap || !columns.build(width, MP_UI_GetPanoramaMode())) {
    // Only the plane is released here: the colour map is the engine's scratch buffer and the
    // column table frees itself.
    MP_TMFree(plane);
    return MP_OUTOFMEMORY;
  }
  // Every step that can fail lies above, so the error returns leave the destination unwritten.
  runFattal(width, height, source, destination, sbpp, dbpp, params, setup, plane, colmap, columns.data(), true);
  MP_TMFree(plane);
  return MP_SUCCESS;
}

int MP_calcTMfattalBuffered(int width, int height, unsigned short* source, unsigned short* destination,
                            int sbpp, int dbpp, MP_Params* params, unsigned short* luminancePlane,
                            unsigned short* colourMap) {
  MP_TMFrameLock lock;
  MP_TMFrameSetup setup;
  if (MP_TMBeginCall(width, height, params, &setup) != MP_SUCCESS) return MP_OUTOFMEMORY;
  if (!luminancePlane || !colourMap || !source || !destination) return MP_OUTOFMEMORY;
  // No column table: the workers wrap and clamp edge columns by arithmetic.
  runFattal(width, height, source, destination, sbpp, dbpp, params, setup, luminancePlane, colourMap, nullptr,
            false);
  return MP_SUCCESS;
}
