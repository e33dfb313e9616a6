/*
 * Computes local tone mapping from weighted sums over each pixel's neighbourhood. A worker
 * template is instantiated with an operator struct: add takes one neighbour into Sums, then rule
 * turns the finished sums and the tone-compressed colour c0b into the output colour and hands back
 * the mean absolute luminance difference through dist. The public entries differ in the operator
 * and the LUT pass they give to runOperator, which leaves buffers and pass order to
 * MP_TMRunLocalOperator. A table that a rule reads has to be filled by that LUT pass before the
 * workers start.
 */
#include "engine/tonemap/tm_intensity.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/alloc.h"
#include "engine/core/settings.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/tables.h"
#include "engine/core/types.h"
#include "engine/tonemap/tm_frame.h"
#include "engine/tonemap/tm_workers.h"

// Holds magnitudes only, indexed by |delta| * 65535. MeanGradOp::rule puts the sign back after the
// lookup.
float (&MP_TMMeanGradPowLUT)[65536] = MP_Table<float[65536]>();

namespace {

// Σ|t - n|ω over Σω, on the 0..1 scale.
inline float edgeDistance(float a, float inv) { return a * inv * MP_TM_INV65535; }

// One factor for the three channels keeps their ratios, so the gain changes brightness but not
// hue.
inline MP_Color3 scaled(const MP_Color3& c, float f) { return {c.r * f, c.g * f, c.b * f}; }

// The 0.001 under the root keeps the length at about 0.032 or more, so the rules can divide by it
// for a black pixel.
inline float colourLength(const MP_Color3& c) { return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + 0.001f); }

struct IntenseOp {
  struct Sums {
    float w = 0.0f, a = 0.0f;
  };
  static constexpr bool kMaskIndexFromL0 = false;
  static void add(Sums& s, float om, int t, int n, const uint16_t*) {
    s.w += om;
    s.a += static_cast<float>(std::abs(t - n)) * om;
  }
  // Raises each channel to a power that depends on the pixel's own luminance; the neighbourhood
  // reaches the result only through dist. s.w must be above zero here, as in the other rules. With
  // S = 1 and l0 = 0.5, q is 1.5 and e is 1, so a channel of 0.4 becomes 0.6.
  static MP_Color3 rule(const Sums& s, const MP_Color3& c0b, int, float l0, const MP_TMJobBlock& b, float* dist) {
    *dist = edgeDistance(s.a, 1.0f / s.w);
    // A black pixel gets q = 0 instead of a division by zero, and 0 to the power 1.5 keeps it
    // black.
    const float q = l0 == 0.0f ? 0.0f : (0.4f * b.strength + 0.1f) * 1.5f / l0;
    // The exponent falls from 1.5 at l0 = 0 to 0.5 at l0 = 1.
    const float e = 1.5f - l0;
    return {std::pow(c0b.r * q, e), std::pow(c0b.g * q, e), std::pow(c0b.b * q, e)};
  }
};

template <bool kFromL0>
struct GradLumOpT {
  struct Sums {
    float w = 0.0f, a = 0.0f, n = 0.0f;
  };
  static constexpr bool kMaskIndexFromL0 = kFromL0;
  static void add(Sums& s, float om, int t, int n, const uint16_t*) {
    s.w += om;
    s.a += static_cast<float>(std::abs(t - n)) * om;
    s.n += static_cast<float>(n) * om;
  }
  // Mixes two gains by v: the reciprocal colour length where the neighbourhood is bright and has
  // strong differences, and a lift that grows as l0 falls where it is flat. In a flat area v is 0,
  // so S = 1 and l0 = 0.49 give 0.01 + 0.7425 / 0.5 = 1.495.
  static MP_Color3 rule(const Sums& s, const MP_Color3& c0b, int, float l0, const MP_TMJobBlock& b, float* dist) {
    const float inv = 1.0f / s.w;
    *dist = edgeDistance(s.a, inv);
    const float m = s.n * inv * MP_TM_INV65535;
    const float S = b.strength;
    // The 0.01 keeps the quotient finite for a black pixel.
    const float v = m * *dist / (l0 + 0.01f);
    const float f = v / colourLength(c0b) + (1.0f - 0.99f * S + 0.75f * 0.99f * S / (l0 + 0.01f)) * (1.0f - v);
    return scaled(c0b, f);
  }
};
// The geometry and wide workers index the mask by trunc(l0 * 65535); the
// 3 x 3 worker by t.
using GradLumOp = GradLumOpT<true>;
using GradLumSmallOp = GradLumOpT<false>;

struct ConstGradOp {
  struct Sums {
    float w = 0.0f, a = 0.0f, n = 0.0f;
  };
  static constexpr bool kMaskIndexFromL0 = false;
  static void add(Sums& s, float om, int t, int n, const uint16_t*) {
    s.w += om;
    s.a += static_cast<float>(std::abs(t - n)) * om;
    s.n += static_cast<float>(n) * om;
  }
  // The gain moves between 1 at strong edges and 0.75 / (m + 0.01) in flat areas, and S blends it
  // with the unchanged colour. With S = 1, dist = 0.0625 and m = 0.49, p is 0.5 and the gain is
  // 0.5 + 0.5 * 1.5 = 1.25.
  static MP_Color3 rule(const Sums& s, const MP_Color3& c0b, int, float, const MP_TMJobBlock& b, float* dist) {
    const float inv = 1.0f / s.w;
    *dist = edgeDistance(s.a, inv);
    const float m = s.n * inv * MP_TM_INV65535;
    const float S = b.strength;
    // The fourth root lifts small distances, so even a weak edge moves the gain noticeably towards
    // 1.
    const float p = std::sqrt(std::sqrt(*dist));
    return scaled(c0b, 1.0f - S + S * (p + (1.0f - p) * 0.75f / (m + 0.01f)));
  }
};

struct SigmoidOp {
  struct Sums {
    float w = 0.0f, a = 0.0f, d = 0.0f;
  };
  static constexpr bool kMaskIndexFromL0 = false;
  static void add(Sums& s, float om, int t, int n, const uint16_t*) {
    s.w += om;
    s.a += static_cast<float>(std::abs(t - n)) * om;
    // The signed sum lets brighter and darker neighbours cancel, which s.a cannot do; it tells on
    // which side of its surroundings the pixel lies.
    s.d += static_cast<float>(t - n) * om;
  }
  static MP_Color3 rule(const Sums& s, const MP_Color3& c0b, int t, float l0, const MP_TMJobBlock& b, float* dist) {
    const float inv = 1.0f / s.w;
    *dist = edgeDistance(s.a, inv);
    const float delta = s.d * inv * MP_TM_INV65535;
    const float L = MP_LUTLog2[t];
    const float S = b.strength;
    // A pixel brighter than its surroundings has a positive delta and so a larger exponential. At
    // delta = 0 and L = 0.5 the exponent is 0 and the curve reduces to 1 + 1 / length.
    const float curve = 0.5f * (1.0f + 1.0f / colourLength(c0b)) * (1.0f + std::exp(16.0f * delta - 8.0f * L + 4.0f));
    return scaled(c0b, 1.0f - S + S * curve * l0);
  }
};

struct MeanGradOp {
  struct Sums {
    float w = 0.0f, a = 0.0f, n = 0.0f, d = 0.0f;
  };
  static constexpr bool kMaskIndexFromL0 = false;
  static void add(Sums& s, float om, int t, int n, const uint16_t*) {
    s.w += om;
    s.a += static_cast<float>(std::abs(t - n)) * om;
    s.n += static_cast<float>(n) * om;
    s.d += static_cast<float>(t - n) * om;
  }
  static MP_Color3 rule(const Sums& s, const MP_Color3& c0b, int, float, const MP_TMJobBlock& b, float* dist) {
    const float inv = 1.0f / s.w;
    *dist = edgeDistance(s.a, inv);
    const float m = s.n * inv * MP_TM_INV65535;
    const float delta = s.d * inv * MP_TM_INV65535;
    const float ad = std::fabs(delta) * 65535.0f;
    // Clamped before the cast, because converting an out-of-range float to int is undefined. A NaN
    // fails the first comparison and takes entry 0.
    const int idx = ad > 0.0f ? (ad < 65535.0f ? static_cast<int>(ad) : 65535) : 0;
    float k = MP_TMMeanGradPowLUT[idx];
    // With delta = -0.25 the index is 16383; at a table exponent of 0.5 that entry is about 0.5
    // and k becomes -0.5. With S = 1 and m = 0.49 the gain is then 2 - 0.5 = 1.5.
    if (delta < 0.0f) k = -k;
    const float S = b.strength;
    return scaled(c0b, 1.0f - S + S * (1.0f / (m + 0.01f) + k));
  }
};

// The worker of the five operators. SmallOp serves the 3 x 3 worker.
template <class Op, class SmallOp = Op>
TaskFunc selectOperatorWorker(MP_TMWorkerKind kind) {
  // Both branches pass the same kind on; they differ only in the operator type the worker is
  // instantiated with.
  return kind == MP_TMWorkerKind::Small ? MP_TMSelectWorker<SmallOp>(kind) : MP_TMSelectWorker<Op>(kind);
}

template <class Op, class SmallOp = Op>
int runOperator(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                int destinationBpp, MP_Params* params, TaskFunc lutPass) {
  // The 1.0f is the numerator of the weight scale, which is divided by the squared radius: radius
  // 4 gives 1 / 16.
  return MP_TMRunLocalOperator(width, height, source, destination, sourceBpp, destinationBpp, params, 1.0f, lutPass,
                               selectOperatorWorker<Op, SmallOp>);
}

}  // namespace

// The context must point at a job block whose meanGradExponent is already set. The table stays
// tied to that exponent, so a new strength needs a new fill.
void MP_calcTMLumMeanGradLUTPass(TaskFuncParams tp) {
  MP_TMFillSharedTables(tp.firstRow, tp.endRow, tp.params);
  const float e = static_cast<const MP_TMJobBlock*>(tp.context)->meanGradExponent;
  // The range is clamped to the table at both ends, so a job whose rows reach past it writes
  // nothing outside.
  const int end = tp.endRow < 65536 ? tp.endRow : 65536;
  for (int i = tp.firstRow < 0 ? 0 : tp.firstRow; i < end; ++i)
    MP_TMMeanGradPowLUT[i] = std::pow(static_cast<float>(i) * MP_TM_INV65535, e);
}

int MP_calcPixelTMintense(int width, int height, unsigned short* source, unsigned short* destination, int sbpp,
                          int dbpp, MP_Params* params) {
  return runOperator<IntenseOp>(width, height, source, destination, sbpp, dbpp, params, MP_calcTMSharedLUTPass);
}

int MP_calcPixelTMgradlum(int width, int height, unsigned short* source, unsigned short* destination, int sbpp,
                          int dbpp, MP_Params* params) {
  // The one entry here that needs a separate operator for the 3 x 3 worker, because its mask index
  // differs there.
  return runOperator<GradLumOp, GradLumSmallOp>(width, height, source, destination, sbpp, dbpp, params,
                                                MP_calcTMSharedLUTPass);
}

int MP_calcPixelTMconstgradlum(int width, int height, unsigned short* source, unsigned short* destination,
                               int sbpp, int dbpp, MP_Params* params) {
  return runOperator<ConstGradOp>(width, height, source, destination, sbpp, dbpp, params, MP_calcTMSharedLUTPass);
}

int MP_calcPixelTMsigmoid(int width, int height, unsigned short* source, unsigned short* destination, int sbpp,
                          int dbpp, MP_Params* params) {
  return runOperator<SigmoidOp>(width, height, source, destination, sbpp, dbpp, params, MP_calcTMSharedLUTPass);
}

int MP_calcPixelTMlummeangrad(int width, int height, unsigned short* source, unsigned short* destination,
                              int sbpp, int dbpp, MP_Params* params) {
  // MeanGradOp needs this pass: the shared one does not fill MP_TMMeanGradPowLUT.
  return runOperator<MeanGradOp>(width, height, source, destination, sbpp, dbpp, params,
                                 MP_calcTMLumMeanGradLUTPass);
}
