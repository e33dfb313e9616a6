/*
 * Tone maps each pixel by comparing it with the weighted mean of its neighbourhood. An operator's
 * add gathers the sums and its rule derives the output colour from them, inside workers chosen by
 * selectWorker for the geometry, wide or 3 x 3 case. Three entries go through runDirect and the
 * common frame routine; the mean-difference entry runs the same stages by hand, because it reads
 * neighbour colours and so must not overwrite the picture while working. Each stage depends on the
 * one before: luminance, then tables, then job block, then workers.
 */
#include "engine/tonemap/tm_mean.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/tables.h"
#include "engine/core/types.h"
#include "engine/framework/spline.h"
#include "engine/tonemap/tm_frame.h"
#include "engine/tonemap/tm_workers.h"

// Built for one strength by MP_calcTMMeanLogLUTPass and read by MeanLogOpT::rule as a ready gain.
float (&MP_TMMeanLogPowLUT)[65536] = MP_Table<float[65536]>();

namespace {

// trunc(v) mod 65536 for a non-negative v; 0 below 0 or for a non-number.
inline int index16(float v) {
  // The negated test also catches NaN, for which v > 0 is false.
  if (!(v > 0.0f)) return 0;
  // This is the largest float below 2^31. From here up the cast to int could overflow, so the last
  // index is returned instead.
  if (v >= 2147483520.0f) return 65535;
  // Larger values wrap rather than clamp: 65536 gives 0 and 70000 gives 4464.
  return static_cast<int>(v) & 0xFFFF;
}

inline MP_Color3 scaled(const MP_Color3& c, float f) { return {c.r * f, c.g * f, c.b * f}; }

// ---- mean difference --------------------------------------------------------

// kStart: the colour sums start at 0.01 in the geometry and wide workers and
// at 0 in the 3 x 3 worker.
template <bool kGeometryOrWide>
struct MeanDiffOpT {
  struct Sums {
    float w = 0.0f;
    float r = kGeometryOrWide ? 0.01f : 0.0f;
    float g = kGeometryOrWide ? 0.01f : 0.0f;
    float b = kGeometryOrWide ? 0.01f : 0.0f;
    float n = 0.0f, a = 0.0f;
  };
  static constexpr bool kMaskIndexFromL0 = false;
  // The only add here that uses px, which must point at the neighbour's three channels.
  static void add(Sums& s, float om, int t, int n, const uint16_t* px) {
    s.w += om;
    s.r += static_cast<float>(px[0]) * om;
    s.g += static_cast<float>(px[1]) * om;
    s.b += static_cast<float>(px[2]) * om;
    s.n += static_cast<float>(n) * om;
    s.a += static_cast<float>(std::abs(t - n)) * om;
  }
  // Blends the compressed colour with the mean colour (ar, ag, ab), the latter scaled by contrast
  // f and normaliser g. For a grey mean of 0.5 with l0 = m and S = 1, f is 1 and g is 0.126^-0.25
  // = 1.678, so each channel becomes about 0.84.
  static MP_Color3 rule(const Sums& s, const MP_Color3& c0b, int, float l0, const MP_TMJobBlock& b, float* dist) {
    const float inv = 1.0f / s.w;
    const float ar = s.r * inv * MP_TM_INV65535;
    const float ag = s.g * inv * MP_TM_INV65535;
    const float ab = s.b * inv * MP_TM_INV65535;
    const float m = s.n * inv * MP_TM_INV65535;
    *dist = s.a * inv * MP_TM_INV65535;
    const float S = b.strength;
    // Inverse fourth root of the channel product, so dark mean colours are lifted more than bright
    // ones. The 0.001 limits it to about 5.6 when a channel mean is zero.
    const float g = 1.0f / std::sqrt(std::sqrt(ar * ag * ab + 0.001f));
    // The same offset above and below the line keeps the ratio finite in black areas and exactly 1
    // where the pixel equals its mean.
    const float f = (l0 + 0.001f) / (m + 0.001f) * S;
    const float fg = f * g;
    const float keep = 1.0f - S;
    return {keep * c0b.r + fg * ar, keep * c0b.g + fg * ag, keep * c0b.b + fg * ab};
  }
};

// ---- the three with sums Σω, Σnω, Σ|Δ|ω ------------------------------------

struct MeanSums {
  float w = 0.0f, n = 0.0f, a = 0.0f;
};
inline void addMean(MeanSums& s, float om, int t, int n) {
  s.w += om;
  s.n += static_cast<float>(n) * om;
  s.a += static_cast<float>(std::abs(t - n)) * om;
}

// kGeometry: the geometry worker indexes the mask by trunc(l0 * 65535) and
// the log-power table by trunc(m * 65535); the wide and 3 x 3 workers by t
// and trunc(Σnω / Σω).
template <bool kGeometry>
struct MeanLogOpT {
  using Sums = MeanSums;
  static constexpr bool kMaskIndexFromL0 = kGeometry;
  static void add(Sums& s, float om, int t, int n, const uint16_t*) { addMean(s, om, t, n); }
  // The table value is the whole gain, so neither l0 nor the strength is needed here.
  static MP_Color3 rule(const Sums& s, const MP_Color3& c0b, int, float, const MP_TMJobBlock&, float* dist) {
    const float inv = 1.0f / s.w;
    *dist = s.a * inv * MP_TM_INV65535;
    float lambda;
    // Both branches look up the same mean, but through different float roundings that can truncate
    // to neighbouring entries. Merging them could change the output of one worker kind.
    if constexpr (kGeometry) lambda = MP_TMMeanLogPowLUT[index16(s.n * inv * MP_TM_INV65535 * 65535.0f)];
    else lambda = MP_TMMeanLogPowLUT[index16(s.n / s.w)];
    return scaled(c0b, lambda);
  }
};

// Compares the pixel with a mean that is first shifted by the signed square-root detail D, and
// sets the colour's length from the result.
template <bool kGeometry>
struct MeanLinOpT {
  struct Sums {
    float w = 0.0f, n = 0.0f, a = 0.0f, d = 0.0f;
  };
  static constexpr bool kMaskIndexFromL0 = kGeometry;
  static void add(Sums& s, float om, int t, int n, const uint16_t*) {
    const int delta = t - n;
    s.w += om;
    s.n += static_cast<float>(n) * om;
    s.a += static_cast<float>(std::abs(delta)) * om;
    // The square root is applied to the magnitude and the sign is put back by adding or
    // subtracting, since the table takes no negative index. Equal luminances add nothing.
    if (delta > 0) s.d += om * MP_TMSqrtLUT[delta];
    else if (delta < 0) s.d -= om * MP_TMSqrtLUT[-delta];
  }
  static MP_Color3 rule(const Sums& s, const MP_Color3& c0b, int, float l0, const MP_TMJobBlock& b, float* dist) {
    const float inv = 1.0f / s.w;
    *dist = s.a * inv * MP_TM_INV65535;
    const float m = s.n * inv * MP_TM_INV65535;
    const float D = s.d * inv;
    float v = m - D;
    // Holds v in 0..1, and turns a NaN into 0, so the divisor v + 1 below stays between 1 and 2.
    v = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
    const float len = std::sqrt(c0b.r * c0b.r + c0b.g * c0b.g + c0b.b * c0b.b + 0.001f);
    const float S = b.strength;
    // Dividing by len removes the colour's own length. With l0 = 0.5, v = 0.25, len = 0.6 and S =
    // 0.5 the gain is 0.75 / 0.75 + 0.5 = 1.5.
    return scaled(c0b, ((l0 + 1.0f) * S) / (len * (v + 1.0f)) + (1.0f - S));
  }
};

template <bool kGeometry>
struct MeanExpOpT {
  using Sums = MeanSums;
  static constexpr bool kMaskIndexFromL0 = kGeometry;
  static void add(Sums& s, float om, int t, int n, const uint16_t*) { addMean(s, om, t, n); }
  // The gain is 1 where (q + l0) * 0.75 equals m, above 1 for a darker neighbourhood and below 1
  // for a brighter one. With q = 0.5 and l0 = m = 0.25 it is 2.25^0.75, about 1.84.
  static MP_Color3 rule(const Sums& s, const MP_Color3& c0b, int, float l0, const MP_TMJobBlock& b, float* dist) {
    const float inv = 1.0f / s.w;
    *dist = s.a * inv * MP_TM_INV65535;
    const float m = s.n * inv * MP_TM_INV65535;
    const float q = b.strength * 0.999f;
    // A neighbourhood without light leaves the compressed colour as it is.
    const float P = m > 0.0f ? std::pow((q + l0) * 0.75f / m, q * 1.5f) : 1.0f;
    return scaled(c0b, P);
  }
};

// Takes one operator type per worker kind, because the kinds differ in mask index, table index or
// starting sums. A kind other than Geometry or Wide gets the 3 x 3 worker.
template <class GeoOp, class WideOp, class SmallOp>
TaskFunc selectWorker(MP_TMWorkerKind kind) {
  switch (kind) {
    case MP_TMWorkerKind::Geometry:
      return &MP_TMNeighbourhoodWorker<GeoOp, true>;
    case MP_TMWorkerKind::Wide:
      return &MP_TMNeighbourhoodWorker<WideOp, false>;
    default:
      return &MP_TMSmallWorker<SmallOp>;
  }
}

// The entry of the mean-logarithmic, mean-linear and mean-exponential
// operators: plane in the scratch buffer, colour map on the heap, result in
// the destination.
int runDirect(int width, int height, unsigned short* source, unsigned short* destination, int sbpp, int dbpp,
              MP_Params* params, TaskFunc lutPass, TaskFunc (*select)(MP_TMWorkerKind)) {
  // 65535 / (2 R^2): halving the numerator is exact, so the table is the same.
  return MP_TMRunLocalOperator(width, height, source, destination, sbpp, dbpp, params, 65535.0f / 2.0f, lutPass,
                               select);
}

}  // namespace

// ---------------------------------------------------------------------------
// LUT passes

void MP_calcTMInverseDifferencePass(TaskFuncParams tp) {
  const int first = tp.firstRow < 0 ? 0 : tp.firstRow;
  const int end = tp.endRow < MP_TM_LUT_ENTRIES ? tp.endRow : MP_TM_LUT_ENTRIES;
  // The 0.001 keeps entry 0 finite: equal luminances get 1000, the largest difference about 0.999.
  for (int i = first; i < end; ++i) MP_TMInvDiffLUT[i] = 1.0f / (static_cast<float>(i) * MP_TM_INV65535 + 0.001f);
}

void MP_calcTMMaskPass(TaskFuncParams tp) {
  const int first = tp.firstRow < 0 ? 0 : tp.firstRow;
  const int end = tp.endRow < MP_TM_LUT_ENTRIES ? tp.endRow : MP_TM_LUT_ENTRIES;
  // p[5] holds six interleaved pairs; the call below passes the six even entries first and then
  // the six odd ones.
  const float* q = tp.params->p[5];
  MP_fillSplineLUT(first, end, MP_TMMaskLUT, q[0], q[2], q[4], q[6], q[8], q[10], q[1], q[3], q[5], q[7], q[9],
                   q[11]);
}

// The context must be a job block with its strength already set.
void MP_calcTMMeanLogLUTPass(TaskFuncParams tp) {
  MP_TMFillSharedTables(tp.firstRow, tp.endRow, tp.params);
  const float q = static_cast<const MP_TMJobBlock*>(tp.context)->strength * 0.999f;
  // Constant for the whole table, so it is computed once per job. It makes the gain 1 at the entry
  // for q itself, 32767 for q = 0.5, with larger gains below that entry. For S = 1.001, q stays
  // just under 1 and the index is 65534, so index16 does not wrap.
  const float top = std::pow(MP_LUTLog2[index16(q * 65535.0f)], q);
  const int first = tp.firstRow < 0 ? 0 : tp.firstRow;
  const int end = tp.endRow < MP_TM_LUT_ENTRIES ? tp.endRow : MP_TM_LUT_ENTRIES;
  // Entry 0 of the log table is stored above zero, so the first division is finite.
  for (int i = first; i < end; ++i) MP_TMMeanLogPowLUT[i] = top / std::pow(MP_LUTLog2[i], q);
}

// ---------------------------------------------------------------------------
// Entries

int MP_calcPixelTMmeandiff(int width, int height, unsigned short* source, unsigned short* destination, int sbpp,
                           int dbpp, MP_Params* params) {
  // Held until return, since the scratch buffer, the lookup tables and MP_TMJob are shared by the
  // tone-mapping calls.
  MP_TMFrameLock lock;
  MP_TMFrameSetup setup;
  if (MP_TMBeginCall(width, height, params, &setup) != MP_SUCCESS) return MP_OUTOFMEMORY;
  size_t planeBytes = 0, mapBytes = 0;
  if (!MP_PixelBytes(width, height, 2, &planeBytes) || !MP_PixelBytes(width, height, 6, &mapBytes))
    return MP_OUTOFMEMORY;
  // The scratch buffer takes the result here, so the luminance plane has to come from the heap. It
  // is not freed in this function.
  auto* result = static_cast<uint16_t*>(MP_UI_GetScratchBuffer(mapBytes));
  if (!result) return MP_OUTOFMEMORY;
  auto* plane = static_cast<uint16_t*>(MP_TMAlloc(planeBytes));
  // Skipped when the plane failed. The shared failure path below then frees a null pointer, so it
  // relies on MP_TMFree accepting one.
  auto* colmap = plane ? static_cast<uint16_t*>(MP_TMAlloc(mapBytes)) : nullptr;
  MP_TMColumnTable columns;
  if (!plane || !colmap || !columns.build(width, MP_UI_GetPanoramaMode())) {
    MP_TMFree(colmap);
    MP_TMFree(plane);
    return MP_OUTOFMEMORY;
  }

  // Comes after the last allocation that can fail, so an early return leaves the tables and the
  // destination untouched.
  MP_TMPrepareLuminance(width, height, source, plane, colmap, sbpp, dbpp, params);
  const float r = static_cast<float>(setup.radius);
  MP_calcTMWeightLUT(setup.radius, 1.0f / (r * r));
  const int threads = MP_UI_GetThreadCount();
  // MeanDiffOpT reads no square-root table, so these two passes stand in for the shared LUT pass.
  MP_TMRunLUTPass(MP_calcTMInverseDifferencePass, params, threads);
  MP_TMRunLUTPass(MP_calcTMMaskPass, params, threads);
  MP_TMPrepareToneTables(params);

  MP_TMFillJobBlock(width, height, setup, source, result, plane, colmap, columns.data(), params);
  // Must follow the fill, so that this operator's own scale stands: p[1][0] = 0 gives 0.01 and 1
  // gives 1.
  MP_TMJob.strength = params->p[1][0] * 0.99f + 0.01f;
  MP_TMRunBandPasses(selectWorker<MeanDiffOpT<true>, MeanDiffOpT<true>, MeanDiffOpT<false>>(setup.worker), params);

  // A cancelled run leaves the scratch picture incomplete: the destination
  // then stays as it was.
  if (!MP_KernelRunWasCancelled()) std::memcpy(destination, result, mapBytes);
  MP_TMFree(colmap);
  MP_TMFree(plane);
  // A cancelled run returns success as well, so the result code does not tell it from a finished
  // one.
  return MP_SUCCESS;
}

int MP_calcPixelTMmeanlog(int width, int height, unsigned short* source, unsigned short* destination, int sbpp,
                          int dbpp, MP_Params* params) {
  // Needs its own LUT pass, because the shared one does not fill MP_TMMeanLogPowLUT.
  return runDirect(width, height, source, destination, sbpp, dbpp, params, MP_calcTMMeanLogLUTPass,
                   selectWorker<MeanLogOpT<true>, MeanLogOpT<false>, MeanLogOpT<false>>);
}

int MP_calcPixelTMmeanlin(int width, int height, unsigned short* source, unsigned short* destination, int sbpp,
                          int dbpp, MP_Params* params) {
  return runDirect(width, height, source, destination, sbpp, dbpp, params, MP_calcTMSharedLUTPass,
                   selectWorker<MeanLinOpT<true>, MeanLinOpT<false>, MeanLinOpT<false>>);
}

int MP_calcPixelTMmeanexp(int width, int height, unsigned short* source, unsigned short* destination, int sbpp,
                          int dbpp, MP_Params* params) {
  // The shared pass is enough, since MeanExpOpT evaluates its power per pixel: the gain depends on
  // both l0 and m, which a table over one index cannot hold.
  return runDirect(width, height, source, destination, sbpp, dbpp, params, MP_calcTMSharedLUTPass,
                   selectWorker<MeanExpOpT<true>, MeanExpOpT<false>, MeanExpOpT<false>>);
}
