/*
 * Applies one selective effect to a rectangle of the destination, in place. An entry point checks
 * its input, packs it into an EffectJob and passes it with a Rows instance to MP_SPRunRows. Rows
 * walks its share of the lines, looks up each pixel's mask value through the two maps and calls
 * the kernel of the effect. A kernel writes only its own pixel and reads neighbours only from the
 * scratch plane, so the result does not depend on the order in which pixels are visited. Input
 * that fails the checks leaves the destination as it was.
 */
#include "engine/selectivepainter/local_effects.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/run_lock.h"
#include "engine/core/tables.h"
#include "engine/core/taskpool.h"
#include "engine/selectivepainter/effect_params.h"
#include "engine/selectivepainter/sp_bands.h"

namespace {

constexpr float kInv = 1.5259022e-05f;  // 1 / 65535

// Read by each band of rows and changed by none. It sits on the entry point's stack, so its
// address is good only while that call runs.
struct EffectJob {
  const SSePa_EffectParams *params;
  const unsigned short *mask;
  const int *columns;
  const int *rows;
  // Filled beforehand by the caller in full-image layout: three values a pixel for the blur, one
  // for the luminance effects. Null for effects that read no plane.
  const unsigned short *scratch;
  int x0;
  int x1;
  float strength;
  int e;  // trunc(strength x 16384)
  bool smart;
  float weights[3];  // colour filter
};

// ---- shared pixel helpers -----------------------------------------------------------

inline int IntWeight(const EffectJob &job, int m) { return (job.e * m) >> 16; }

// The same weight as a fraction, reaching about 1.0 at full strength and mask; k scales it down.
// With k = 0.75 the full weight is 12288 x 65535 >> 14 = 49151, or 0.75.
inline float FloatWeight(const EffectJob &job, float k, int m) {
  const int64_t scaled = static_cast<int64_t>(job.strength * k * 16384.0f);
  return static_cast<float>((scaled * m) >> 14) * kInv;
}

inline unsigned short ToChannel(float c) {
  const float v = c * 65535.0f;
  // Written as a negated test so that NaN also ends here as 0 and does not reach the cast.
  if (!(v > 0.0f)) return 0;
  return v >= 65535.0f ? 65535 : static_cast<unsigned short>(v);
}

inline unsigned short ClampInt(int64_t v) { return static_cast<unsigned short>(std::clamp<int64_t>(v, 0, 65535)); }

// Spread of the channels relative to the largest, 0 for grey and 1 for a pure colour. The tiny
// addend makes black give 0 instead of 0 / 0.
inline float Saturation(const unsigned short *px) {
  const float r = px[0] * kInv, g = px[1] * kInv, b = px[2] * kInv;
  const float hi = std::max({r, g, b}), lo = std::min({r, g, b});
  return (hi - lo) / (hi + 1e-20f);
}

// Smart step of the luminance-plane effects: small changes pass almost
// whole, a change of the full range is cancelled.
inline float SmartStep(float n, float c) {
  const float d = n - c;
  const float a = std::fabs(d);
  return n - (std::sqrt(a) + a) * 0.5f * d;
}

// Steps 5 to 7 shared by detail and skin smoothing: the gain g moves the
// brightness, the channels keep their ratios.
inline void ApplyGainKeepingRatios(const EffectJob &job, unsigned short *px, const float c[3], float mean, float g) {
  float a = 0.0f;
  // Channels are clamped before they are summed, so one that would overshoot lowers the common
  // ratio. With g = 2 and channels 0.8, 0.4, 0.3 the sum is 1 + 0.8 + 0.6 = 2.4, and the ratio
  // comes to about 1.6, not 2.
  for (int i = 0; i < 3; ++i) a += std::clamp(g * c[i], 0.0f, 1.0f);
  const float ratio = a * 0.33333f / (mean + 0.001f);
  for (int i = 0; i < 3; ++i) {
    const float n = std::clamp(ratio * c[i], 0.0f, 1.0f);
    px[i] = ToChannel(job.smart ? SmartStep(n, c[i]) : n);
  }
}

// Lifts each channel to at least one step above 0, so a black pixel still has a brightness that a
// gain can act on.
inline void RaisedChannels(const unsigned short *px, float c[3]) {
  for (int i = 0; i < 3; ++i) c[i] = std::max(px[i] * kInv, kInv);
}

// Skin smoothing and detail down: pulls the brightness towards the local
// mean of the blurred luminance plane, strongest in the mid-tones.
inline void PullToLocalMean(const EffectJob &job, unsigned short *px, int m, float lum, float k) {
  float c[3];
  RaisedChannels(px, c);
  const float mean = (c[0] + c[1] + c[2]) * 0.333333f;
  // Mid-tone weight: 1 at a mean of 0.5, falling to 0 at black and white, where the gain stays 1.
  const float o = 1.0f - std::fabs(0.5f - mean) * 2.0f;
  const float t = FloatWeight(job, k, m);
  const float u = 1.0f / (lum * kInv + 0.001f);
  // Two pulls in a row, the second measured from the brightness the first one reached. Mean 0.4
  // against a surrounding of 0.5 with t = 0.5 gives q1 = 1.10 and q2 = 1.06; with o = 0.8 the gain
  // is about 1.13, so the darker pixel is lifted towards its surroundings.
  const float q1 = t + 1.0f - u * mean * t;
  const float q2 = t + 1.0f - q1 * mean * u * t;
  const float g = 1.0f - o + q2 * q1 * o;
  ApplyGainKeepingRatios(job, px, c, mean, g);
}

// ---- kernels, one per effect ----------------------------------------------------------

struct Ctx {
  const EffectJob &job;
  unsigned short *px;
  const unsigned short *ref;  // reference pixel
  int m;
  int x;
  int y;
};

// Declared without a body on purpose: an effect number that lacks a specialization stops the build
// at kStandardRows.
template <int Effect>
struct Kernel;

// Moves the pixel towards the reference. Since the weight ends at 16383, a full mask still leaves
// one part in 16384 of the old value: 0 blended to 40000 gives 39997.
template <>
struct Kernel<MP_SP_ORIGINALBLEND> {
  static void Apply(const Ctx &c) {
    const int w = IntWeight(c.job, c.m);
    if (w == 0) return;
    for (int i = 0; i < 3; ++i) c.px[i] = static_cast<unsigned short>((c.ref[i] * w + c.px[i] * (16384 - w)) >> 14);
  }
};

template <>
struct Kernel<MP_SP_DARKEN> {
  static void Apply(const Ctx &c) {
    const float t = FloatWeight(c.job, 1.0f, c.m);
    // The mean is taken before the loop, because the loop overwrites the channels it is made of.
    const float mean = (c.px[0] + c.px[1] + c.px[2]) * kInv * 0.333333f;
    const float o = (std::sqrt(mean) + mean) * 0.5f;
    for (int i = 0; i < 3; ++i) {
      const float ch = c.px[i] * kInv;
      const float s = 0.999f * ch;
      const float sq = s * s;
      // Mixes in the fourth power of the channel: 0.5 at full weight drops to about 0.062. In
      // smart mode o holds the change back in dark pixels; a mean of 0.25 lets 0.375 of it
      // through.
      const float n = sq * sq * t + (1.0f - t) * ch;
      c.px[i] = ToChannel(c.job.smart ? n * o + (1.0f - o) * ch : n);
    }
  }
};

template <>
struct Kernel<MP_SP_BRIGHTEN> {
  static void Apply(const Ctx &c) {
    const float t = FloatWeight(c.job, 1.0f, c.m);
    const float mean = (c.px[0] + c.px[1] + c.px[2]) * kInv * 0.333333f;
    // Smart weight that falls as the pixel gets brighter: 1 at black, 0 at white, so highlights
    // are hardly raised.
    const float w2 = 1.0f - (mean * mean + mean) * 0.5f;
    for (int i = 0; i < 3; ++i) {
      const float ch = c.px[i] * kInv;
      // The clamp keeps the table index valid when rounding carries a full channel to the end of
      // the table.
      const int index = std::clamp(static_cast<int>((0.999f * ch + 0.001f) * 65535.0f), 0, MP_LUT_SIZE - 1);
      const float n = t * MP_LUTFourthRoot[index] + (1.0f - t) * ch;
      c.px[i] = ToChannel(c.job.smart ? n * w2 + (1.0f - w2) * ch : n);
    }
  }
};

template <>
struct Kernel<MP_SP_SATURATION_UP> {
  static void Apply(const Ctx &c) {
    const int w = IntWeight(c.job, c.m);
    const int gray = (c.px[0] + c.px[1] + c.px[2]) / 3;
    // Room left for more colour, 255 for grey down to 0 for a pure colour. With a channel 1000
    // above grey at full weight, d is 999: plain mode adds 1998, smart mode at saturation 0.5 (v =
    // 128) adds 999.
    const int v = 255 - static_cast<int>(Saturation(c.px) * 255.0f);
    for (int i = 0; i < 3; ++i) {
      const int d = (w * (c.px[i] - gray)) >> 14;
      c.px[i] = ClampInt(c.job.smart ? c.px[i] + ((d * v * 2) >> 8) : c.px[i] + 2 * d);
    }
  }
};

template <>
struct Kernel<MP_SP_SATURATION_DOWN> {
  static void Apply(const Ctx &c) {
    const int w = IntWeight(c.job, c.m);
    const int gray = (c.px[0] + c.px[1] + c.px[2]) / 3;
    if (!c.job.smart) {
      for (int i = 0; i < 3; ++i) c.px[i] = ClampInt(((16384 - w) * c.px[i] + gray * w) >> 14);
      return;
    }
    // Smart mode squares the weight, so a half-painted pixel (w = 8192) gets 4096, a quarter. A
    // second pull to grey follows, scaled by the saturation, so strong colours fade more than pale
    // ones.
    const int w2 = (w * w) >> 14;
    const int ws = (w2 * static_cast<int>(Saturation(c.px) * 255.0f)) >> 8;
    for (int i = 0; i < 3; ++i) {
      const int inner = (gray * w2 + (16384 - w2) * c.px[i]) >> 14;
      c.px[i] = ClampInt((gray * ws + (16384 - ws) * inner) >> 14);
    }
  }
};

template <>
struct Kernel<MP_SP_COLORSHIFT> {
  static void Apply(const Ctx &c) {
    const int w = IntWeight(c.job, c.m);
    if (w == 0) return;
    const float o = 4.0f * static_cast<float>(w) / 65535.0f;
    // Scales the reference to the brightness of the current pixel, so its colour comes over but
    // not its lightness: channel sums of 60000 against 30000 double the reference. The addends
    // keep a black reference from dividing by 0.
    const float q = (static_cast<float>(c.px[0] + c.px[1] + c.px[2]) + 0.001f) /
                    (static_cast<float>(c.ref[0] + c.ref[1] + c.ref[2]) + 0.001f) * o;
    for (int i = 0; i < 3; ++i) {
      const float v = std::min((1.0f - o) * c.px[i] + q * c.ref[i], 65535.0f);
      c.px[i] = static_cast<unsigned short>(std::max(v, 0.0f));
    }
  }
};

template <>
struct Kernel<MP_SP_SHARPEN> {
  static void Apply(const Ctx &c) {
    const SSePa_EffectParams &p = *c.job.params;
    const int width = static_cast<int>(p.Width), height = static_cast<int>(p.Height);
    const unsigned short *plane = c.job.scratch;
    int hi = 0, lo = 65535;
    // Neighbours come from the luminance plane taken before the effect started, not from the
    // destination, where some are already sharpened. At the picture's border the edge pixel stands
    // in for the missing ones.
    for (int dy = -1; dy <= 1; ++dy) {
      const int yy = std::clamp(c.y + dy, 0, height - 1);
      for (int dx = -1; dx <= 1; ++dx) {
        const int xx = std::clamp(c.x + dx, 0, width - 1);
        const int v = plane[static_cast<size_t>(yy) * width + xx];
        hi = std::max(hi, v);
        lo = std::min(lo, v);
      }
    }
    // A flat neighbourhood has no edge to sharpen.
    if (hi == lo) return;
    const int p0 = plane[static_cast<size_t>(c.y) * width + c.x];
    // A black pixel has no brightness to scale: it keeps its channels.
    if (p0 == 0) return;
    // Strength of the edge, at its limit of 1.5 once the local range passes 5 percent of full
    // scale, about 3277.
    const float k = std::min(static_cast<float>(hi - lo) * (30.0f / 65535.0f), 1.5f);
    const float t = FloatWeight(c.job, 1.0f, c.m);
    // Above 1 for a pixel near the local maximum, below 1 near the minimum. With lo = 20000 and hi
    // = 40000, a pixel of 40000 gets about 1.15 and one of 20000 about 0.77, so the edge grows
    // steeper.
    const float ratio = static_cast<float>(p0 - (lo >> 1)) /
                        (static_cast<float>(p0) * kInv * static_cast<float>((hi >> 1) - (lo >> 1) + 32768));
    const float g = 1.0f - t + (1.0f - k + ratio * k) * t;
    for (int i = 0; i < 3; ++i) {
      const float ch = c.px[i] * kInv;
      // Applies one and a half times the change that g asks for; smart mode then takes back more
      // the larger the step is.
      const float n = std::clamp(ch * g + (ch * g - ch) * 0.5f, 0.0f, 1.0f);
      c.px[i] = ToChannel(c.job.smart ? n - std::sqrt(std::fabs(n - ch)) * (n - ch) : n);
    }
  }
};

template <>
struct Kernel<MP_SP_BLUR> {
  static void Apply(const Ctx &c) {
    const int w = IntWeight(c.job, c.m);
    const size_t at = (static_cast<size_t>(c.y) * c.job.params->Width + c.x) * 3;
    // The blurred picture has three values a pixel, unlike the planes that LumAt reads.
    const unsigned short *blurred = c.job.scratch + at;
    for (int i = 0; i < 3; ++i) c.px[i] = static_cast<unsigned short>((blurred[i] * w + c.px[i] * (16384 - w)) >> 14);
  }
};

inline float LumAt(const Ctx &c) {
  return static_cast<float>(c.job.scratch[static_cast<size_t>(c.y) * c.job.params->Width + c.x]);
}

template <>
struct Kernel<MP_SP_DETAILS_UP> {
  static void Apply(const Ctx &c) {
    float ch[3];
    RaisedChannels(c.px, ch);
    const float t = FloatWeight(c.job, 1.0f, c.m);
    const float mean = (ch[0] + ch[1] + ch[2]) * 0.33333f;
    const float u = 1.0f / (LumAt(c) / 65535.0f + 0.001f);
    // The opposite of PullToLocalMean: a pixel brighter than its surroundings gets a gain above 1,
    // and the next line applies the push again from there. Mean 0.6 against 0.5 with t = 0.5 gives
    // 1.10, then 1.27.
    float g1 = 1.0f - t + u * mean * t;
    g1 = g1 * (1.0f - t + g1 * mean * u * t);
    const float v = std::min(g1 * mean, 1.0f);
    // Mid-tone weight, 1 at a mean of 0.5 and 0 at black and white. Together with a, which shrinks
    // as the brightness moves further, it brings the gain of 1.27 down to about 1.22.
    const float q = 1.0f - 4.0f * (0.5f - mean) * (0.5f - mean);
    const float a = 1.0f - std::fabs(mean - v);
    const float g = 1.0f - q + (1.0f - a + a * g1) * q;
    ApplyGainKeepingRatios(c.job, c.px, ch, mean, g);
  }
};

template <>
struct Kernel<MP_SP_DETAILS_DOWN> {
  static void Apply(const Ctx &c) { PullToLocalMean(c.job, c.px, c.m, LumAt(c), 0.75f); }
};

template <>
struct Kernel<MP_SP_BEAUTY> {
  static void Apply(const Ctx &c) { PullToLocalMean(c.job, c.px, c.m, LumAt(c), 0.5f); }
};

// Stretches or squeezes the channels around 32767, where a gain of 16384 means no change. Contrast
// up reaches 32767, almost double: a channel of 40000 becomes 47232. Contrast down reaches 1,
// almost flat grey.
inline void ContrastWith(const Ctx &c, int gain) {
  int plain[3];
  for (int i = 0; i < 3; ++i) plain[i] = std::clamp((((c.px[i] - 32767) * gain) >> 14) + 32767, 0, 65535);
  if (!c.job.smart) {
    for (int i = 0; i < 3; ++i) c.px[i] = static_cast<unsigned short>(plain[i]);
    return;
  }
  const int lm = (c.px[0] + 2 * c.px[1] + c.px[2]) >> 2;
  // Distance of the pixel's brightness from the middle. Smart mode gives mid-tones nearly the full
  // change and leaves pixels close to black or white nearly as they were.
  const int64_t o = std::abs(32767 - lm);
  for (int i = 0; i < 3; ++i) c.px[i] = ClampInt(((32767 - o) * plain[i] + o * c.px[i]) >> 15);
}

template <>
struct Kernel<MP_SP_CONTRAST_UP> {
  static void Apply(const Ctx &c) { ContrastWith(c, ((c.job.e * c.m) >> 16) + 16384); }
};

template <>
struct Kernel<MP_SP_CONTRAST_DOWN> {
  static void Apply(const Ctx &c) { ContrastWith(c, 16384 - ((c.job.e * c.m) >> 16)); }
};

template <>
struct Kernel<MP_SP_REDEYES> {
  static void Apply(const Ctx &c) {
    const int w = IntWeight(c.job, c.m);
    const float r = c.px[0] * kInv;
    const float h = (c.px[1] + c.px[2]) * kInv;
    const float half = h * 0.5f;
    const float q = r / (half <= 0.0f ? 0.001f : half);
    float corrected = r;
    if (q > 0.5000001f) {
      const float o = std::min((q - 0.5000001f) * 0.75f, 1.0f);
      corrected = (1.0f - o) * r + o * half;
    }
    corrected = std::clamp(corrected, 0.0f, 1.0f);
    const int before = static_cast<int>(r * 65535.0f), after = static_cast<int>(corrected * 65535.0f);
    c.px[0] = ClampInt((w * after + before * (16384 - w)) >> 14);
  }
};

template <>
struct Kernel<MP_SP_EFFECTBLEND> {
  // Here the mask marks what to keep: where it is 0 the reference comes back in full. Rows must
  // therefore visit unpainted pixels too.
  static constexpr bool kTouchesUnpainted = true;
  static void Apply(const Ctx &c) {
    const int w = IntWeight(c.job, c.m);
    // 16383 is the largest weight IntWeight gives, so a fully painted pixel stays exactly as it
    // is.
    if (w >= 16383) return;
    for (int i = 0; i < 3; ++i) c.px[i] = static_cast<unsigned short>((c.px[i] * w + c.ref[i] * (16384 - w)) >> 14);
  }
};

struct ColorFilterKernel {
  static void Apply(const Ctx &c) {
    const float *q = c.job.weights;
    const float t = FloatWeight(c.job, 1.0f, c.m);
    const float r = c.px[0], g = c.px[1], b = c.px[2];
    const float sumq = q[0] + q[1] + q[2];
    float filtered = r * q[0] + g * q[1] + b * q[2];
    // Divided by the weight sum so that a grey pixel keeps its brightness; a sum of 0 or less is
    // not divided by.
    if (sumq > 0.0f) filtered /= sumq;
    const float mean = (r + g + b) * 0.33333f;
    // One gain for all three channels, so the hue stays unless a channel hits the limit. With
    // weights 1, 0.1, 0.1 the red 60000, 0, 0 has a filtered value of 50000 against a mean of
    // 20000: at full weight the gain is 2.5, and the result stops at 65535.
    const float a = std::max(1.0f - t + std::min(filtered, 65535.0f) * t / std::max(mean, 0.001f), 0.0f);
    for (int i = 0; i < 3; ++i) c.px[i] = static_cast<unsigned short>(std::min(a * c.px[i], 65535.0f));
  }
};

// False unless a kernel declares kTouchesUnpainted, so most kernels need not mention it.
template <class K, class = void>
struct TouchesUnpainted {
  static constexpr bool value = false;
};
template <class K>
struct TouchesUnpainted<K, std::void_t<decltype(K::kTouchesUnpainted)>> {
  static constexpr bool value = K::kTouchesUnpainted;
};

template <class K>
void Rows(TaskFuncParams tp) {
  const EffectJob &job = *static_cast<const EffectJob *>(tp.context);
  const SSePa_EffectParams &p = *job.params;
  const size_t width = p.Width;
  const size_t maskWidth = static_cast<size_t>(p.MaskWidth);
  // Row numbers in tp are relative to tp.value1; job.rows and the picture are addressed with the
  // absolute y.
  for (int y = tp.value1 + tp.firstRow; y < tp.value1 + tp.endRow; ++y) {
    const unsigned short *maskRow = job.mask + static_cast<size_t>(job.rows[y]) * maskWidth;
    unsigned short *row = p.Destination + static_cast<size_t>(y) * width * 3;
    const unsigned short *refRow = p.Reference ? p.Reference + static_cast<size_t>(y) * width * 3 : nullptr;
    for (int x = job.x0; x < job.x1; ++x) {
      const int m = maskRow[job.columns[x]];
      // Skipping leaves the pixel bit for bit as it was, free of the rounding a zero weight could
      // bring.
      if (m == 0 && !TouchesUnpainted<K>::value) continue;
      K::Apply(Ctx{job, row + 3 * static_cast<size_t>(x), refRow ? refRow + 3 * static_cast<size_t>(x) : nullptr, m,
                   x, y});
    }
  }
}

// Indexed by effect number, so the position in the list has to equal the template argument.
constexpr TaskFunc kStandardRows[SSePa_EffectParams::kStandardSlots] = {
    &Rows<Kernel<0>>,  &Rows<Kernel<1>>,  &Rows<Kernel<2>>,  &Rows<Kernel<3>>,  &Rows<Kernel<4>>,
    &Rows<Kernel<5>>,  &Rows<Kernel<6>>,  &Rows<Kernel<7>>,  &Rows<Kernel<8>>,  &Rows<Kernel<9>>,
    &Rows<Kernel<10>>, &Rows<Kernel<11>>, &Rows<Kernel<12>>, &Rows<Kernel<13>>, &Rows<Kernel<14>>,
};

// Lists the effects whose kernels read c.ref without a null check; a new one that does so belongs
// here.
bool NeedsReference(int effect) {
  return effect == MP_SP_ORIGINALBLEND || effect == MP_SP_COLORSHIFT || effect == MP_SP_EFFECTBLEND;
}

// The same five effects for which the stack allocates its scratch plane; keep both lists in step.
bool NeedsScratch(int effect) {
  return effect == MP_SP_SHARPEN || effect == MP_SP_BLUR || effect == MP_SP_DETAILS_UP ||
         effect == MP_SP_DETAILS_DOWN || effect == MP_SP_BEAUTY;
}

bool Runnable(const SSePa_EffectParams *params, const unsigned short *mask, const int *columns, const int *rows,
              int x0, int y0, int x1, int y1) {
  if (!params || !mask || !columns || !rows || !params->Destination) return false;
  if (params->MaskWidth <= 0 || params->MaskHeight == 0) return false;
  // The signed comparisons come first, so the casts to unsigned do not see a negative number.
  return x0 >= 0 && y0 >= 0 && x1 > x0 && y1 > y0 && static_cast<uint32_t>(x1) <= params->Width &&
         static_cast<uint32_t>(y1) <= params->Height;
}

}  // namespace

void MP_CalcSPStandardEffect(const SSePa_EffectParams *params, int effect, int x0, int y0, int x1, int y1,
                             const int *columns, const int *rows, const unsigned short *scratch, int smartMode) {
  MP_EngineRunLock lock;
  // Tested before the number is used to index the mask and strength arrays.
  if (effect < 0 || effect >= SSePa_EffectParams::kStandardSlots) return;
  if (!params || !Runnable(params, params->StandardMask[effect], columns, rows, x0, y0, x1, y1)) return;
  if (NeedsReference(effect) && !params->Reference) return;
  if (NeedsScratch(effect) && !scratch) return;
  EffectJob job{};
  job.params = params;
  job.mask = params->StandardMask[effect];
  job.columns = columns;
  job.rows = rows;
  job.scratch = scratch;
  job.x0 = x0;
  job.x1 = x1;
  job.strength = params->StandardStrength[effect];
  job.e = static_cast<int>(job.strength * 16384.0f);
  // Asking for smart mode on an effect without such a variant runs the plain one.
  job.smart = smartMode != 0 && MP_SPStandardEffectHasSmartVariant(effect);
  MP_SPRunRows(kStandardRows[effect], &job, y0, y1, 3);
}

// Turns a hue in degrees into channel weights by mixing two neighbouring sectors of 60 degrees.
// Hue 90 lies halfway between sectors 1 and 2, which gives 0.55, 1.0, 0.1 at width 0.25. Width 0
// gives 0.5 for each channel, a filter without colour.
void MP_SPColorFilterWeights(float hue, float width, float weights[3]) {
  static constexpr float kSectors[3][6] = {{1.0f, 1.0f, 0.1f, 0.1f, 0.1f, 1.0f},
                                           {0.1f, 1.0f, 1.0f, 1.0f, 0.1f, 0.1f},
                                           {0.1f, 0.1f, 0.1f, 1.0f, 1.0f, 1.0f}};
  const float s = hue / 360.0f * 6.0f;
  const int j = ((static_cast<int>(s) % 6) + 6) % 6;
  const int next = (j + 1) % 6;
  const float f = s - std::floor(s);
  for (int c = 0; c < 3; ++c)
    weights[c] = ((1.0f - f) * kSectors[c][j] + f * kSectors[c][next]) * 4.0f * width + (1.0f - 4.0f * width) * 0.5f;
}

void MP_CalcSPEffects_ColorFilter(const SSePa_EffectParams *params, int layer, int x0, int y0, int x1, int y1,
                                  const int *columns, const int *rows, float hue, float width) {
  MP_EngineRunLock lock;
  if (layer < 0 || layer >= SSePa_EffectParams::kColorFilterSlots) return;
  if (!params || !Runnable(params, params->ColorFilterMask[layer], columns, rows, x0, y0, x1, y1)) return;
  // A hue that is not finite could not be converted to a sector number.
  if (!std::isfinite(hue) || !std::isfinite(width)) return;
  // Value-initialized: smart stays false and scratch null, neither of which the colour filter
  // kernel reads.
  EffectJob job{};
  job.params = params;
  job.mask = params->ColorFilterMask[layer];
  job.columns = columns;
  job.rows = rows;
  job.x0 = x0;
  job.x1 = x1;
  job.strength = params->ColorFilterStrength[layer];
  job.e = static_cast<int>(job.strength * 16384.0f);
  MP_SPColorFilterWeights(hue, width, job.weights);
  MP_SPRunRows(&Rows<ColorFilterKernel>, &job, y0, y1, 3);
}
