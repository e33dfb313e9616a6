/*
 * Gives each pixel a new colour computed from that pixel alone. An entry point checks the picture,
 * writes its slider values into the global MP_KernelJob, fills any lookup tables it needs and then
 * starts the row workers. Each map is a small struct with two forms of the same rule: colour()
 * works on 0..1 floats for the full worker, fast() goes straight from samples to samples. The
 * structs read the job block and the global MP_LUT tables while the rows run, so both have to be
 * complete before MP_colourRun and must not change until it returns.
 */
#include "engine/filters/tone/channel_maps.h"

#include <cmath>
#include <cstdint>

#include "engine/core/types.h"
#include "engine/filters/tone/colour_rows.h"
#include "engine/filters/tone/gradation_curve.h"

namespace {

// ---- Negative ---------------------------------------------------------------

struct Negative : MP_PlainInput {
  MP_Color3 colour(const MP_Color3& c, const uint16_t*, const uint16_t*) const {
    return {1.0f - c.r, 1.0f - c.g, 1.0f - c.b};
  }
  void fast(const uint16_t* src, uint16_t* dst) const {
    const uint16_t r = src[0], g = src[1], b = src[2];
    dst[0] = static_cast<uint16_t>(65535 - r);
    dst[1] = static_cast<uint16_t>(65535 - g);
    dst[2] = static_cast<uint16_t>(65535 - b);
  }
};

// ---- Sepia --------------------------------------------------------------------

// Job block: scalar[0..2] the tint factors t; integer[0..2] the 14-bit
// luminance weights, integer[3..5] the tints times 16383; MP_LUTFloat1 the
// mask table.
struct Sepia : MP_PlainInput {
  const MP_Params* params;
  const MP_KernelJobBlock& job = MP_KernelJob;
  MP_Color3 colour(const MP_Color3& c, const uint16_t*, const uint16_t*) const {
    const float y = params->lumr * c.r + params->lumg * c.g + params->lumb * c.b;
    const float w = MP_LUTFloat1[MP_lutIndexWrapped(y * 65535.0f)];
    const float* t = job.scalar;
    // The mask w fades between the pixel and its tinted luminance. With c.r = 0.2, y = 0.5, w =
    // 0.5 and t[0] = 1.2, red becomes 0.1 + 0.3 = 0.4.
    return {(1.0f - w) * c.r + w * y * t[0], (1.0f - w) * c.g + w * y * t[1], (1.0f - w) * c.b + w * y * t[2]};
  }
  void fast(const uint16_t* src, uint16_t* dst) const {
    const int* n = job.integer;
    // 64 bits are needed because three products of a 16-bit sample and a 14-bit weight can pass
    // 2^31 when the weights sum well above 1.
    const int64_t v[3] = {src[0], src[1], src[2]};
    int64_t y = (v[0] * n[0] + v[1] * n[1] + v[2] * n[2]) >> 14;
    // Weights summing above 1 (or below 0) would index past the table.
    y = y < 0 ? 0 : (y > 65535 ? 65535 : y);
    const int64_t w = static_cast<int64_t>(MP_LUTFloat1[y] * 16384.0f);
    for (int c = 0; c < 3; ++c) {
      // Same blend as colour(), with 16384 standing for 1. For v = 10000, y = 20000, w = 8192 and
      // a tint of 16383, the tinted part is 19998 and out is 14999. A tint above 1 can push a
      // bright pixel past 65535, hence the clamp below.
      const int64_t out = (v[c] * (16384 - w) + w * ((n[3 + c] * y) >> 14)) >> 14;
      dst[c] = static_cast<uint16_t>(out < 0 ? 0 : (out > 65535 ? 65535 : out));
    }
  }
};

// ---- Channel gamma and colour balance: power tables --------------------------

struct PowerTables : MP_PlainInput {
  // The tables have one entry per 16-bit sample, so the raw source samples serve as indices and
  // the float colour is ignored.
  MP_Color3 colour(const MP_Color3&, const uint16_t* src, const uint16_t*) const {
    return {MP_LUTFloat1[src[0]], MP_LUTFloat2[src[1]], MP_LUTFloat3[src[2]]};
  }
  void fast(const uint16_t* src, uint16_t* dst) const {
    const uint16_t r = src[0], g = src[1], b = src[2];
    dst[0] = MP_floatToSample16(MP_LUTFloat1[r]);
    dst[1] = MP_floatToSample16(MP_LUTFloat2[g]);
    dst[2] = MP_floatToSample16(MP_LUTFloat3[b]);
  }
};

// The colour balance's fast worker reads the integer tables.
struct BalanceTables : PowerTables {
  // Hides the inherited fast() by name, without a virtual call. This works because the row worker
  // is instantiated for the concrete type. colour() is inherited, so the full worker still reads
  // the float tables.
  void fast(const uint16_t* src, uint16_t* dst) const {
    const uint16_t r = src[0], g = src[1], b = src[2];
    dst[0] = static_cast<uint16_t>(MP_LUTInt[r]);
    // The three integer tables lie end to end, 65536 entries per channel, in the layout
    // MP_powerTablesJob writes.
    dst[1] = static_cast<uint16_t>(MP_LUTInt[65536 + g]);
    dst[2] = static_cast<uint16_t>(MP_LUTInt[2 * 65536 + b]);
  }
};

// Slider 0.5 gives exponent 1 and changes nothing. Slider 0 gives 1.995, which darkens, and slider
// 1 gives 0.005, which lifts nearly everything above black towards white.
inline float gammaExponent(float slider) { return (1.0f - slider) * 1.99f + 0.005f; }

// ---- Channel sigmoid ------------------------------------------------------------

inline float sigma(float t) { return 1.0f / (1.0f + std::exp(-t)); }

// Job block: scalar[0..2] the exponents e, scalar[3..5] the steepness k.
struct Sigmoid : MP_PlainInput {
  float e[3], k[3], low[3], span[3];
  // Takes its values from the job block on construction, so an object built before the sliders are
  // stored would carry stale curves. The curve's ends are computed here once instead of per pixel.
  Sigmoid() {
    for (int c = 0; c < 3; ++c) {
      e[c] = MP_KernelJob.scalar[c];
      k[c] = MP_KernelJob.scalar[3 + c];
      low[c] = sigma(-k[c]);
      span[c] = sigma(k[c]) - low[c];
    }
  }
  // Subtracting low and dividing by span stretches the piece of the sigmoid between -k and k back
  // to 0..1. With e = 1 and k = 1, an input of 0.25 gives sigma(-0.5) = 0.378, then (0.378 -
  // 0.269) / 0.462 = 0.235.
  float map(float c, int ch) const {
    // A spread below its range can make the curve flat: the channel stays then.
    if (!(span[ch] != 0.0f)) return c;
    // Divided, not multiplied by a reciprocal, so that 1 maps to 1 exactly.
    return (sigma(k[ch] * (2.0f * std::pow(c, e[ch]) - 1.0f)) - low[ch]) / span[ch];
  }
  MP_Color3 colour(const MP_Color3& c, const uint16_t*, const uint16_t*) const {
    return {map(c.r, 0), map(c.g, 1), map(c.b, 2)};
  }
  // Uses the float curve as well, so both workers share one formula and no table is needed.
  void fast(const uint16_t* src, uint16_t* dst) const { MP_writePixel16(dst, colour(MP_readPixel16(src), src, dst)); }
};

// ---- Channel mixing -------------------------------------------------------------

// Job block: scalar[0..2] a, b, d.
struct Exchange : MP_PlainInput {
  const float* s = MP_KernelJob.scalar;
  // The three exchanges run one after the other, each on the result of the one before, so their
  // order matters: a = 1, b = 1, d = 0 turns (r, g, b) into (b, r, g). Each step keeps the sum of
  // its two channels. The rule is linear, so it serves 0..1 colours and raw samples alike.
  MP_Color3 mixed(float r, float g, float b) const {
    const float a = s[0], bb = s[1], d = s[2];
    const float r1 = (1.0f - a) * r + a * g;
    const float g1 = (1.0f - a) * g + a * r;
    const float r2 = (1.0f - bb) * r1 + bb * b;
    const float b1 = (1.0f - bb) * b + bb * r1;
    const float g2 = (1.0f - d) * g1 + d * b1;
    const float b2 = (1.0f - d) * b1 + d * g1;
    return {r2, g2, b2};
  }
  MP_Color3 colour(const MP_Color3& c, const uint16_t*, const uint16_t*) const { return mixed(c.r, c.g, c.b); }
  void fast(const uint16_t* src, uint16_t* dst) const {
    const MP_Color3 m = mixed(src[0], src[1], src[2]);
    dst[0] = MP_rawToSample16(m.r);
    dst[1] = MP_rawToSample16(m.g);
    dst[2] = MP_rawToSample16(m.b);
  }
};

// ---- Row workers ------------------------------------------------------------------

template <typename K, bool Full>
void plainRows(TaskFuncParams task) {
  // K is constructed inside the worker, after runMap has prepared the job block, which is what
  // lets the structs read their values from there.
  MP_colourRows<Full>(task, K{});
}

template <bool Full>
void sepiaRows(TaskFuncParams task) {
  // The empty braces initialise the base class. The record goes along because the float path reads
  // its luminance weights.
  MP_colourRows<Full>(task, Sepia{{}, task.params});
}

// Common frame of the maps whose struct needs no constructor arguments. A result other than
// MP_TONE_GO_ON ends the call at once, and prepare runs only after that check and before any row
// is processed. It may be null for a map without settings.
template <typename K>
int runMap(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
           int blendRow, int geometryRow, void (*prepare)(MP_Params*)) {
  MP_BlendRow blend;
  if (const int r = MP_colourBegin(width, height, source, destination, params, blendRow, geometryRow, &blend);
      r != MP_TONE_GO_ON)
    return r;
  if (prepare) prepare(params);
  MP_colourRun(plainRows<K, false>, plainRows<K, true>, params, blend, height, 8);
  return MP_SUCCESS;
}

// The comparisons are arranged so that a non-number fails the first one and becomes 0.005.
inline float clampBalance(float e) { return e > 0.005f ? (e < 4.0f ? e : 4.0f) : 0.005f; }

}  // namespace

// The task's row range counts table entries here, not picture rows. Parallel jobs get separate
// ranges and each fills its range in all three tables.
void MP_powerTablesJob(TaskFuncParams task) {
  const auto& job = *static_cast<const MP_KernelJobBlock*>(task.context);
  float* tables[3] = {MP_LUTFloat1, MP_LUTFloat2, MP_LUTFloat3};
  const bool integers = job.integer[0] == 1;
  for (int c = 0; c < 3; ++c) {
    const float e = job.scalar[c];
    float* table = tables[c];
    int* ints = MP_LUTInt + c * 65536;
    for (int i = task.firstRow; i < task.endRow; ++i) {
      table[i] = std::pow(static_cast<float>(i) * (1.0f / 65535.0f), e);
      if (integers) ints[i] = MP_floatToSample16(table[i]);
    }
  }
}

// Example: red slider 0.75, the others 0.5. Red gets 0.5025, a distance of 0.4975 from 1, so green
// and blue drop from 1 to 0.75125. The distances come from the unclamped exponents and ignore the
// sign, so moving a slider either way lowers the other two.
void MP_colourBalanceExponents(const MP_Params* params, float exponents[3]) {
  const float g0[3] = {gammaExponent(params->p[0][0]), gammaExponent(params->p[1][0]),
                       gammaExponent(params->p[2][0])};
  const float d[3] = {std::fabs(1.0f - g0[0]), std::fabs(1.0f - g0[1]), std::fabs(1.0f - g0[2])};
  exponents[0] = clampBalance(g0[0] - (d[1] + d[2]) / 2.0f);
  exponents[1] = clampBalance(g0[1] - (d[0] + d[2]) / 2.0f);
  exponents[2] = clampBalance(g0[2] - (d[0] + d[1]) / 2.0f);
}

int MP_calcPixelNegative(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params) {
  return runMap<Negative>(width, height, source, destination, params, 0, 1, nullptr);
}

int MP_calcPixelSepia(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params) {
  constexpr int kMaskRow = 0, kColourRow = 1, kBlendRow = 2, kGeometryRow = 3;
  MP_BlendRow blend;
  if (const int r = MP_colourBegin(width, height, source, destination, params, kBlendRow, kGeometryRow, &blend);
      r != MP_TONE_GO_ON)
    return r;
  const MP_CurvePoints mask = MP_readCurvePoints(params, kMaskRow, false);
  MP_fillCurveTables(MP_LUTFloat1, &mask, 1, false);
  const float* colour = &params->p[kColourRow][2];
  const float mean = (colour[0] + colour[1] + colour[2]) / 3.0f;
  const float lum[3] = {params->lumr, params->lumg, params->lumb};
  for (int c = 0; c < 3; ++c) {
    // Subtracting the mean makes the three factors average 1, so the tint shifts the hue without
    // scaling the overall level. A tint of (0.9, 0.6, 0.3) gives 1.3, 1.0 and 0.7; a grey tint
    // gives 1 for each channel, which is plain luminance.
    MP_KernelJob.scalar[c] = colour[c] - mean + 1.0f;
    MP_KernelJob.integer[c] = MP_cutToInt(lum[c] * 16384.0f);
    MP_KernelJob.integer[3 + c] = MP_cutToInt(MP_KernelJob.scalar[c] * 16383.0f);
  }
  MP_colourRun(sepiaRows<false>, sepiaRows<true>, params, blend, height, 8);
  return MP_SUCCESS;
}

int MP_calcPixelGammaColor(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params) {
  return runMap<PowerTables>(width, height, source, destination, params, 3, 4, [](MP_Params* p) {
    for (int c = 0; c < 3; ++c) MP_KernelJob.scalar[c] = gammaExponent(p->p[c][0]);
    // With 0 the table job skips MP_LUTInt, which neither worker of this map reads.
    MP_KernelJob.integer[0] = 0;
    MP_runTablePass(MP_powerTablesJob, MP_kernelTask(p), MP_tableJobsAll());
  });
}

int MP_calcPixelSigmoidColor(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params) {
  return runMap<Sigmoid>(width, height, source, destination, params, 6, 7, [](MP_Params* p) {
    for (int c = 0; c < 3; ++c) {
      // Value and spread rows alternate, so channel c reads rows 2c and 2c + 1. A value of 0.5
      // gives exponent 1; spreads of 0 and 1 give steepness 1 and 4.
      MP_KernelJob.scalar[c] = 1.5f - p->p[2 * c][0];
      MP_KernelJob.scalar[3 + c] = 3.0f * p->p[2 * c + 1][0] + 1.0f;
    }
  });
}

int MP_calcPixelColorBalance(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params) {
  return runMap<BalanceTables>(width, height, source, destination, params, 3, 4, [](MP_Params* p) {
    MP_colourBalanceExponents(p, MP_KernelJob.scalar);
    // Requests the integer tables as well. BalanceTables::fast reads nothing else, so without this
    // it would output whatever MP_LUTInt held before.
    MP_KernelJob.integer[0] = 1;
    MP_runTablePass(MP_powerTablesJob, MP_kernelTask(p), MP_tableJobsCapped());
  });
}

int MP_calcPixelColorExchange(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params) {
  return runMap<Exchange>(width, height, source, destination, params, 3, 4, [](MP_Params* p) {
    for (int c = 0; c < 3; ++c) MP_KernelJob.scalar[c] = p->p[c][0];
  });
}
