/*
 * Runs one in-place capable tone-mapping step whose gain depends on the weighted mean luminance
 * around each pixel. MP_calcTMIterStep prepares the luminance plane and colour map, fills the
 * tables for the current strength, then lets the band workers apply IterOp. The gain is computed
 * per table entry rather than per pixel, so the strength has to be in the shared job block before
 * the LUT pass runs. Tables and job block are process-wide, which is why the frame lock is held
 * for the whole step.
 */
#include "engine/tonemap/tm_iterstep.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/types.h"
#include "engine/framework/tone_tables.h"
#include "engine/tonemap/tm_frame.h"
#include "engine/tonemap/tm_workers.h"

float (&MP_TMSignedInvDiffLUT)[131072] = MP_Table<float[131072]>();
float (&MP_TMIterGainLUT)[65536] = MP_Table<float[65536]>();

// For strength 0.5, x = 0.5 gives exactly 1, and x = 0.25 gives 0.5 + 0.5^0.0625 = about 1.458.
// Strength must be above zero because x is divided by it.
float MP_TMIterGain(float strength, float x) {
  // Written as a negated comparison so that a NaN also takes this branch, and zero never reaches
  // the division below.
  if (!(x > 0.0f)) return 1.0f - strength;
  return 1.0f - strength + std::pow(x / strength, 0.0625f) * (strength * strength) / x;
}

namespace {

struct IterOp {
  struct Sums {
    float w = 0.0f, n = 0.0f, a = 0.0f;
  };
  static constexpr bool kMaskIndexFromL0 = false;
  static constexpr bool kCentreFromSource = true;  // geometry and wide workers
  // Against eight neighbours of about 1 each, this centre weight leaves them roughly 0.8 percent
  // of the mean, so in the 3 x 3 worker m nearly equals the pixel's own luminance.
  static constexpr float kSmallCentre = 999.99994f;
  static constexpr float kSmallDirect = 0.999985f;
  static constexpr float kSmallDiagonal = 0.999969f;
  static void add(Sums& s, float om, int t, int n, const uint16_t*) {
    s.w += om;
    s.n += static_cast<float>(n) * om;
    s.a += static_cast<float>(std::abs(t - n)) * om;
  }
  // Strength and l0 are not needed here, since the table already contains the strength.
  static MP_Color3 rule(const Sums& s, const MP_Color3& c0b, int, float, const MP_TMJobBlock&, float* dist) {
    const float inv = 1.0f / s.w;
    const float m = s.n * inv * MP_TM_INV65535;
    *dist = s.a * inv * MP_TM_INV65535;
    const float x = m * 65535.0f;
    // Truncates to an entry and clamps before the cast; a mean of 32767.5 reads entry 32767, and a
    // NaN reads entry 0.
    const int i = x > 0.0f ? (x < 65535.0f ? static_cast<int>(x) : 65535) : 0;
    const float g = MP_TMIterGainLUT[i];
    return {c0b.r * g, c0b.g * g, c0b.b * g};
  }
};

}  // namespace

void MP_calcTMIterStepLUTPass(TaskFuncParams tp) {
  // Must come first: the loop below copies MP_TMInvDiffLUT entries that this call fills for the
  // same range.
  MP_TMFillSharedTables(tp.firstRow, tp.endRow, tp.params);
  const float S = static_cast<const MP_TMJobBlock*>(tp.context)->strength;
  const int first = tp.firstRow < 0 ? 0 : tp.firstRow;
  const int end = tp.endRow < MP_TM_LUT_ENTRIES ? tp.endRow : MP_TM_LUT_ENTRIES;
  for (int i = first; i < end; ++i) {
    // Each i writes a mirrored pair, such as 65539 and 65533 for i = 3, so jobs with separate
    // ranges do not touch each other's entries. For i = 0 both writes hit entry 65536 with the
    // same value.
    MP_TMSignedInvDiffLUT[65536 + i] = MP_TMInvDiffLUT[i];
    MP_TMSignedInvDiffLUT[65536 - i] = MP_TMInvDiffLUT[i];
    MP_TMIterGainLUT[i] = MP_TMIterGain(S, static_cast<float>(i) * MP_TM_INV65535);
  }
}

int MP_calcTMIterStep(int width, int height, unsigned short* source, unsigned short* destination, int sbpp,
                      int dbpp, MP_Params* params, unsigned short* luminancePlane, unsigned short* colourMap) {
  MP_TMFrameLock lock;
  MP_TMFrameSetup setup;
  if (MP_TMBeginCall(width, height, params, &setup) != MP_SUCCESS) return MP_OUTOFMEMORY;
  if (!luminancePlane || !colourMap || !source || !destination) return MP_OUTOFMEMORY;

  // Luminance and colour map are taken from the source before any worker writes, which matters
  // when source and destination are the same buffer.
  MP_TMPrepareLuminance(width, height, source, luminancePlane, colourMap, sbpp, dbpp, params);
  const float r = static_cast<float>(setup.radius);
  MP_calcTMWeightLUT(setup.radius, 1.0f / (r * r));
  // The 0.001 keeps the strength above zero at p[1][0] = 0, as MP_TMIterGain requires; p[1][0] = 1
  // gives 1.
  const float strength = params->p[1][0] * 0.999f + 0.001f;
  MP_TMJob.strength = strength;  // the gain table needs it
  MP_TMRunLUTPass(MP_calcTMIterStepLUTPass, params, MP_UI_GetThreadCount());
  MP_calcTMPowerTable(params->p[2][0]);
  if (params->tmedgeprotectmul >= 0.001f) MP_calcTMDampTable(params->tmedgeprotectexp, params->tmedgeprotectmul);

  // No column table (nothing is allocated): edge columns by arithmetic.
  MP_TMFillJobBlock(width, height, setup, source, destination, luminancePlane, colourMap, nullptr, params);
  // Set again after the fill, so the block ends with the strength the gain table was built for,
  // whatever the fill stored there.
  MP_TMJob.strength = strength;
  MP_TMRunBandPasses(MP_TMSelectWorker<IterOp>(setup.worker), params, false);
  return MP_SUCCESS;
}
