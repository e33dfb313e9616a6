/*
 * Paints an image or a repeating texture into the 16-bit, three-channel destination picture,
 * weighted by a 16-bit mask and the strength of the chosen slot. The image path needs its
 * luminance table filled for the slot beforehand; the paint call then builds the temperature table
 * itself and maps each painted pixel back into the image. The texture path works out its
 * perspective and sample positions per column and per row first, so that the row jobs only combine
 * them. Both lookup tables are engine-wide and hold one slot's curve at a time, which is why the
 * filling and painting entries take the engine run lock. Parameters reach the workers through a
 * job struct on the caller's stack, so it has to outlive them.
 */
#include "engine/selectivepainter/overlay_masks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/run_lock.h"
#include "engine/core/slots.h"
#include "engine/core/state.h"
#include "engine/core/table_storage.h"
#include "engine/core/taskpool.h"
#include "engine/core/types.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/layer_blend.h"
#include "engine/primitives/bilinear.h"
#include "engine/selectivepainter/effect_params.h"
#include "engine/selectivepainter/relief_maps.h"
#include "engine/selectivepainter/sp_bands.h"
#include "engine/selectivepainter/texture_samples.h"

namespace {

constexpr int kTableSize = 65536;
constexpr float kInv = 1.5259022e-05f;  // 1 / 65535

// Both tables are shared by all slots: the luminance one keeps the curve of the last
// MP_CalcSPCompositeTable call, the temperature one is rewritten by each MP_CalcSPCompositeMask
// call that passes its checks.
int (&g_luminance)[kTableSize] = MP_Table<int[kTableSize]>();
float (&g_temperature)[3][kTableSize] = MP_Table<float[3][kTableSize]>();

// Has to come before any per-slot array of the parameters is indexed; a null pointer counts as an
// invalid slot.
bool ValidSlot(const SSePa_EffectParams *params, int slot, int count) { return params && slot >= 0 && slot < count; }

// ---- composite ----------------------------------------------------------------------------

struct LuminanceJob {
  // Above 1 darkens the middle tones, below 1 brightens them; 0 and 65535 stay fixed for a
  // positive exponent.
  double exponent;
};

// The "rows" handed to this task are table indices, so bands write separate entries and need no
// lock among themselves.
void LuminanceEntries(TaskFuncParams tp) {
  const LuminanceJob &job = *static_cast<const LuminanceJob *>(tp.context);
  for (int i = tp.value1 + tp.firstRow; i < tp.value1 + tp.endRow; ++i) {
    // The small bias keeps the identity exact where i / 65535 x 65535 rounds
    // just below i.
    const double v = std::pow(static_cast<double>(i) / 65535.0, job.exponent) * 65535.0 + 1e-7;
    // Clamping happens before the cast because the power can be infinite: entry 0 with a negative
    // exponent (luminance above about 2.02) gives infinity and ends as 65535.
    g_luminance[i] = static_cast<int>(std::clamp(v, 0.0, 65535.0));
  }
}

struct TemperatureJob {
  float exponent[3];
  // Set when all three exponents are within 0.001 of 1; the table then holds i itself, without the
  // rounding of a power.
  bool identity;
};

void TemperatureEntries(TaskFuncParams tp) {
  const TemperatureJob &job = *static_cast<const TemperatureJob *>(tp.context);
  for (int i = tp.value1 + tp.firstRow; i < tp.value1 + tp.endRow; ++i) {
    for (int c = 0; c < 3; ++c)
      g_temperature[c][i] = job.identity ? static_cast<float>(i)
                                         : std::pow(static_cast<float>(i) / 65535.0f, job.exponent[c]) * 65535.0f;
  }
}

// Turns the temperature setting into one exponent per channel, with 0.35 as the neutral point and
// the fallback for a non-number. At 0 the result is about 1.525, 1.0 and 0.525, which darkens red
// and brightens blue; at 1 it is about 0.54, 0.83 and 1.31, the opposite direction. The two
// branches use separate slopes because the neutral point is not in the middle of the range.
TemperatureJob TemperatureExponents(float temperature) {
  const float c = std::isnan(temperature) ? 0.35f : std::clamp(temperature, 0.0f, 1.0f);
  float f, e, d;
  if (c < 0.35f) {
    const float g = 0.35f - c;
    f = 1.0f - g * 0.3f / 0.35f;
    e = 1.0f + g * 0.05f / 0.35f;
    d = 1.0f + g * 0.4f / 0.35f;
  } else {
    const float g = c - 0.35f;
    f = 1.0f + g * 0.6f / 0.65f;
    e = 1.0f - g * 0.12f / 0.65f;
    d = 1.0f - g * 0.7f / 0.65f;
  }
  TemperatureJob job{};
  // Each exponent is corrected by half the difference between the other two channels' distances
  // from 1. At temperature 0: 1.4 - (0.05 - 0.3) * 0.5 = 1.525.
  job.exponent[0] = std::clamp(d - (std::fabs(1.0f - e) - std::fabs(1.0f - f)) * 0.5f, 0.0f, 4.0f);
  job.exponent[1] = std::clamp(e - (std::fabs(1.0f - d) - std::fabs(1.0f - f)) * 0.5f, 0.0f, 4.0f);
  job.exponent[2] = std::clamp(f - (std::fabs(1.0f - d) - std::fabs(1.0f - e)) * 0.5f, 0.0f, 4.0f);
  job.identity = std::fabs(job.exponent[0] - 1.0f) < 0.001f && std::fabs(job.exponent[1] - 1.0f) < 0.001f &&
                 std::fabs(job.exponent[2] - 1.0f) < 0.001f;
  return job;
}

// Shared read-only by the row jobs of one composite call.
struct CompositeJob {
  const SSePa_EffectParams *params;
  const unsigned short *mask;
  const unsigned short *image;
  // Indexed by the destination x and y; the values are the mask column and row, so the mask may
  // have another size than the destination.
  const int *columns;
  const int *rows;
  int x0;
  int x1;
  float k;       // 1 / zoom^5
  float aspect;
  float scrollH;
  float scrollV;
  bool tiling;
  // Contrast and saturation factors in 1/1024 steps: 1024 leaves contrast unchanged, 0 leaves
  // saturation unchanged.
  int cf;
  int sf;
  // Strength in 1/16384 steps, so 16384 is full strength.
  int e;
  int layerEffect;
};

// Layer chooses at compile time between a plain mix and a layer blend mode, which keeps that
// decision out of the pixel loop.
template <bool Layer>
void CompositeRows(TaskFuncParams tp) {
  const CompositeJob &job = *static_cast<const CompositeJob *>(tp.context);
  const SSePa_EffectParams &p = *job.params;
  const int mw = p.MaskWidth, mh = static_cast<int>(p.MaskHeight);
  const float W = static_cast<float>(p.Width), H = static_cast<float>(p.Height);
  // The aspect multiplies one axis and divides the other, so the ratio between them changes by its
  // square while their product stays k * k.
  const float kv = job.k / job.aspect, kh = job.k * job.aspect;
  for (int y = tp.value1 + tp.firstRow; y < tp.value1 + tp.endRow; ++y) {
    // Maps the destination row to an image row about the centre: y = H / 2 without scrolling gives
    // mh / 2 at every zoom. The image is addressed with the mask's width and height, so it must
    // have the mask's size.
    const float sy = ((static_cast<float>(y) / H - 0.5f) * kv + 0.5f - job.scrollV * kv * 0.5f) * static_cast<float>(mh);
    // Written as a negated range test so that a non-number position also counts as outside.
    // Without tiling such rows stay untouched; with tiling the wrapping sampler handles them.
    const bool rowOutside = !(sy >= 0.0f && sy <= static_cast<float>(mh - 1));
    if (rowOutside && !job.tiling) continue;
    const unsigned short *maskRow = job.mask + static_cast<size_t>(job.rows[y]) * mw;
    unsigned short *row = p.Destination + static_cast<size_t>(y) * p.Width * 3;
    for (int x = job.x0; x < job.x1; ++x) {
      const int m = maskRow[job.columns[x]];
      // Skipping is more than a shortcut: a weight of 0 would still alter the pixel, since 65535 *
      // 16383 >> 14 is 65531.
      if (m == 0) continue;
      const float sx =
          ((static_cast<float>(x) / W - 0.5f) * kh + 0.5f - job.scrollH * kh * 0.5f) * static_cast<float>(mw);
      int r = 0, g = 0, b = 0;
      if (job.tiling) {
        MP_getBilinearPixel16WrapInt(sx, sy, mw, mh, job.image, &r, &g, &b);
      } else {
        if (!(sx >= 0.0f && sx <= static_cast<float>(mw - 1))) continue;
        MP_getBilinearPixel16Int(sx, sy, mw, mh, job.image, &r, &g, &b);
      }
      // Contrast, saturation and temperature come first, then the luminance curve is applied to
      // the corrected channels.
      const MP_SPColor3i c3 = MP_SPCompositeColor(r, g, b, job.cf, job.sf);
      const int q[3] = {g_luminance[std::clamp(c3.r, 0, 65535)], g_luminance[std::clamp(c3.g, 0, 65535)],
                        g_luminance[std::clamp(c3.b, 0, 65535)]};
      // At strength 1 and mask 65535 this is 16384 * 65535 >> 16 = 16383, the largest weight the
      // mix below expects; the products then stay near 1.07e9 and fit an int.
      const int w = (job.e * m) >> 16;
      unsigned short *px = row + 3 * static_cast<size_t>(x);
      if constexpr (!Layer) {
        for (int i = 0; i < 3; ++i) px[i] = static_cast<unsigned short>(((16383 - w) * px[i] + w * q[i]) >> 14);
      } else {
        const MP_Color3 base{px[0] * kInv, px[1] * kInv, px[2] * kInv};
        const MP_Color3 over{q[0] * kInv, q[1] * kInv, q[2] * kInv};
        const MP_Color3 mixed = MP_calcLayerMethodColor(base, over, job.layerEffect);
        // A blend mode may leave 0..1, so its result is limited before it is scaled back to 16
        // bits.
        const float rc[3] = {MP_clampUnitF(mixed.r), MP_clampUnitF(mixed.g), MP_clampUnitF(mixed.b)};
        const float bc[3] = {base.r, base.g, base.b};
        for (int i = 0; i < 3; ++i) {
          const int blended = static_cast<int>(rc[i] * 65535.0f);
          const int kept = static_cast<int>(bc[i] * 65535.0f);
          px[i] = static_cast<unsigned short>((w * blended + kept * (16383 - w)) >> 14);
        }
      }
    }
  }
}

// Returns the factor for the horizontal scale, with its inverse used vertically. The automatic
// form takes a square root because the factor acts on both axes: a 400 x 100 mask with a 100 x 100
// original gives sqrt(4) = 2.
float CompositeAspect(const SSePa_EffectParams &p, int slot) {
  if (p.CompositeAutoAspect[slot] == 1) {
    // Sizes below 2, including an unset 0, count as 1, which keeps the divisions below defined.
    const auto atLeast2 = [](float v) { return v < 2.0f ? 1.0f : v; };
    const float mw = atLeast2(static_cast<float>(p.MaskWidth)), mh = atLeast2(static_cast<float>(p.MaskHeight));
    const float ow = atLeast2(static_cast<float>(p.CompositeOriginalWidth[slot]));
    const float oh = atLeast2(static_cast<float>(p.CompositeOriginalHeight[slot]));
    return std::sqrt((mw / mh) / (ow / oh));
  }
  float a = p.CompositeAspect[slot];
  // A manual 2 becomes 4 and 0.25 becomes 0.5. A negative value turns into a non-number here; the
  // caller replaces that, and a zero, by 1.
  if (a > 1.0f) a = a * a;
  else if (a < 1.0f) a = std::sqrt(a);
  return a;
}

// ---- texture --------------------------------------------------------------------------------

MP_SPSamplePattern PatternOf(int quality) {
  switch (quality) {
    case 1: return {5, 1, {0, 1, 0, 0, 0}, 1.0f / 3.0f};
    case 2: return {9, 1, {1, 1, 1, 0, 0}, 1.0f / 3.0f};
    case 3: return {13, 2, {0, 1, 2, 1, 0}, 0.2f};
    case 4: return {21, 2, {1, 2, 2, 2, 1}, 0.2f};
    default: return {1, 0, {0, 0, 0, 0, 0}, 0.0f};
  }
}

struct TextureJob {
  const SSePa_EffectParams *params;
  const unsigned short *mask;
  const int *columns;
  const int *rows;
  // A luminance plane of width x height values, followed by two interleaved gradient values per
  // pixel, where 32768 means no slope.
  const unsigned short *relief;
  // The sampler of the region's columns; each row fills in its row terms
  // from rowPlace and rowDepth (per row y0..y1 - 1 and sample offset, laid
  // out as [offset][y - y0], like the sampler's column tables).
  MP_SPTextureSampler sampler;
  const float *rowPlace;
  const float *rowDepth;
  int x0, y0, x1, y1;
  float contrast;
  float ls, rf, bf, sa;
  float colorSource;
  int e;
  int layerEffect;
};

// Reads the profile between two entries by linear interpolation; positions beyond either end take
// the end value, so samples around the first and last pixel stay inside the array.
inline float Profile(const float *profile, int count, float at) {
  const float clamped = std::clamp(at, 0.0f, static_cast<float>(count - 1));
  const int i = static_cast<int>(clamped);
  const int next = std::min(i + 1, count - 1);
  const float f = clamped - static_cast<float>(i);
  return profile[i] + (profile[next] - profile[i]) * f;
}

// Fills the place and depth tables of one axis (columns or rows) for the
// sample offsets of the pattern: what every pixel of a column (row) would
// otherwise work out again for each of its samples.
void FillSampleTables(const MP_SPSamplePattern &pat, const float *profile, int count, int first, int end, float scale,
                      float *place, float *depth) {
  const float half = static_cast<float>(count) / 2.0f;
  const size_t n = static_cast<size_t>(end - first);
  for (int k = 0; k < kSPSampleOffsets; ++k) {
    // Offset index 2 is the pixel's own centre; the others lie one or two steps to either side.
    const float o = static_cast<float>(k - 2);
    for (int i = first; i < end; ++i) {
      const float at = static_cast<float>(i) + o * pat.step;
      // Positions are measured from the middle of the full axis, not of the region, so a picture
      // painted in several regions keeps one continuous texture.
      place[k * n + (i - first)] = (at - half) * scale;
      depth[k * n + (i - first)] = pat.samples == 1 ? profile[i] : Profile(profile, count, at);
    }
  }
}

// Pixels of a row whose samples are summed in one go: runs of painted
// pixels, up to this many.
constexpr int kSampleRun = 64;

// What the pixels of a texture job share.
struct TextureTables {
  const float *lighting;
  const float *gamma[3];
  float norm;
  // Number of luminance values in the relief buffer, and thus the index where its gradient pairs
  // begin.
  size_t plane;
};

// Blends the texture into the destination pixel `at` (mask value m) from
// the sums of its samples.
template <bool Layer>
void PaintTexel(const TextureJob &job, const TextureTables &tables, int m, size_t at, const MP_WrapBytesSum &sum) {
  const SSePa_EffectParams &p = *job.params;
  unsigned short *px = p.Destination + at * 3;
  // Full mask and full strength give exactly 1: 65535 * 16384 >> 14 = 65535.
  const float t = static_cast<float>((m * job.e) >> 14) / 65535.0f;
  const float c[3] = {px[0] * kInv, px[1] * kInv, px[2] * kInv};
  const float lb = static_cast<float>(job.relief[at]);
  const float gx = static_cast<float>(job.relief[tables.plane + 2 * at]);
  const float gy = static_cast<float>(job.relief[tables.plane + 2 * at + 1]);
  const int acc[3] = {sum.a1, sum.a2, sum.a3};
  float g[3];
  for (int i = 0; i < 3; ++i) {
    const float a = static_cast<float>(acc[i]) * tables.norm;
    // Spreads or narrows the mean around 0.5: with contrast 1, 0.75 becomes 1.0 and 0.25 becomes
    // 0. The clamp also keeps the gamma table index within 0..65535.
    const float tc = std::clamp(a + (a - 0.5f) * job.contrast, 0.0f, 1.0f);
    g[i] = tables.gamma[i][static_cast<int>(tc * 65535.0f)];
  }
  // Lighting follows both the relief's luminance and the brightest destination channel, so dark
  // areas receive a darker texture.
  const float light = (1.5f * lb / 65535.0f + job.sa + std::max({c[0], c[1], c[2]})) * job.bf;
  // The difference between the picture's slope and the slope stored in the texture's map, whose
  // mean is moved from 0..1 to -1..1.
  const float rx = (gx - 32768.0f) * job.rf - (static_cast<float>(sum.b1) * tables.norm * 2.0f - 1.0f);
  const float ry = (gy - 32768.0f) * job.rf - (static_cast<float>(sum.b3) * tables.norm * 2.0f - 1.0f);
  // Equal slopes reach the last table entry; a difference of 1 on both axes gives 65535 / 3 =
  // 21845.
  const float shade =
      tables.lighting[std::clamp(static_cast<int>(65535.0f / (rx * rx + ry * ry + 1.0f)), 0, kTableSize - 1)];
  const float csum = c[0] + c[1] + c[2];
  // Splits the colour by its source: at 0 the texture only scales the destination's own colour and
  // keeps its channel proportions, at 1 the texture's colour is used instead. The 0.001 avoids
  // dividing by zero on a black pixel.
  const float b = (1.0f - job.colorSource) * (light * (g[0] + g[1] + g[2])) / (csum > 0.0f ? csum : 0.001f);
  float q[3];
  for (int i = 0; i < 3; ++i) q[i] = b * c[i] + job.colorSource * g[i] * light;
  if constexpr (!Layer) {
    // Shading dims just the texture's share; the destination's share 1 - t is left alone. With ls
    // = 0 the shade has no influence.
    const float k = (job.ls * shade + 1.0f - job.ls) * t;
    for (int i = 0; i < 3; ++i) px[i] = static_cast<unsigned short>(MP_clampUnitF((1.0f - t) * c[i] + k * q[i]) * 65535.0f);
  } else {
    const MP_Color3 base{c[0], c[1], c[2]};
    const MP_Color3 over{MP_clampUnitF(q[0]), MP_clampUnitF(q[1]), MP_clampUnitF(q[2])};
    const MP_Color3 r = MP_calcLayerMethodColor(base, over, job.layerEffect);
    const float rc[3] = {r.r, r.g, r.b};
    const float k = (1.0f - job.ls + job.ls * shade) * t;
    for (int i = 0; i < 3; ++i) px[i] = static_cast<unsigned short>(MP_clampUnitF(k * rc[i] + (1.0f - t) * c[i]) * 65535.0f);
  }
}

// One job's rows (every jobCount-th row of the region, so that the jobs
// share the work evenly and never write the same cache line).
template <bool Layer>
void TextureRows(TaskFuncParams tp) {
  const TextureJob &job = *static_cast<const TextureJob *>(tp.context);
  const SSePa_EffectParams &p = *job.params;
  const int W = static_cast<int>(p.Width), H = static_cast<int>(p.Height);
  const TextureTables tables{MP_SPLightingTable(),
                             {MP_SPGammaTable(0), MP_SPGammaTable(1), MP_SPGammaTable(2)},
                             1.0f / (static_cast<float>(job.sampler.pattern.samples) * 65535.0f),
                             static_cast<size_t>(W) * H};
  const size_t rowCount = static_cast<size_t>(job.y1 - job.y0);
  // A private copy, because the row terms are overwritten for every row while the job itself is
  // shared by all workers.
  MP_SPTextureSampler sampler = job.sampler;
  MP_WrapBytesSum sums[kSampleRun];
  // With y0 = 10 and four jobs, job 1 takes rows 11, 15, 19 and so on; every index from 0 to
  // jobCount - 1 must run or rows stay unpainted.
  for (int y = job.y0 + tp.jobIndex; y < job.y1; y += tp.jobCount) {
    const unsigned short *maskRow = job.mask + static_cast<size_t>(job.rows[y]) * p.MaskWidth;
    for (int k = 0; k < kSPSampleOffsets; ++k) {
      sampler.rowPlace[k] = job.rowPlace[k * rowCount + (y - job.y0)];
      sampler.rowDepth[k] = job.rowDepth[k * rowCount + (y - job.y0)];
    }
    const size_t rowAt = static_cast<size_t>(y) * W;
    for (int run = job.x0; run < job.x1;) {
      if (maskRow[job.columns[run]] == 0) {
        ++run;
        continue;
      }
      // Extends the run to the next unpainted pixel, the region's edge or the 64-pixel limit,
      // whichever comes first.
      int end = run + 1;
      while (end < job.x1 && end - run < kSampleRun && maskRow[job.columns[end]] != 0) ++end;
      // Relief is addressed by the absolute pixel, the column tables by the distance from x0,
      // where they begin.
      MP_SPTextureSampleSums(sampler, job.relief + rowAt + run, static_cast<size_t>(run - job.x0), end - run, sums);
      for (int x = run; x < end; ++x) PaintTexel<Layer>(job, tables, maskRow[job.columns[x]], rowAt + x, sums[x - run]);
      run = end;
    }
  }
}

// Writes the depth along one axis. Between -0.5 and 0.5 it is a single ramp, rising for positive
// and falling for negative values, with a height of about 2 * |P|. Beyond that the peak or valley
// moves inwards: P = 0.75 over 100 entries rises from 0.5 to 1 at entry 49, then falls back to
// about 0.5. A perspective of 0 or a non-finite one is flat.
void FillProfile(float *profile, int count, float perspective) {
  const float P = std::isfinite(perspective) ? perspective : 0.0f;
  // At least 1, so a segment of one entry or none causes no division by zero.
  const auto D = [](int n) { return static_cast<float>(std::max(n - 1, 1)); };
  const float N = static_cast<float>(count);
  const float q = (std::fabs(P) - 0.5f) * 2.0f;
  for (int i = 0; i < count; ++i) {
    const float fi = static_cast<float>(i);
    if (P == 0.0f) {
      profile[i] = 0.0f;
    } else if (P > 0.0f && P < 0.5f) {
      profile[i] = fi / D(count) * 2.0f * P;
    } else if (P < 0.0f && P > -0.5f) {
      profile[i] = (N - fi) / D(count) * 2.0f * std::fabs(P);
    }
  }
  if (P >= 0.5f) {
    // The turning point: P = 0.5 puts it at the end, which continues the simple ramp, and P = 1 at
    // the start. The inner clamp keeps the value in range before it is cast.
    const int j = std::clamp(static_cast<int>(std::clamp(N - (P - 0.5f) * N * 2.0f, 0.0f, N)), 0, count);
    for (int i = 0; i < count; ++i) {
      const float fi = static_cast<float>(i);
      profile[i] = i < j ? fi / D(j) * (1.0f - q) + q : (N - fi) / D(count - j) * q + (1.0f - q);
    }
  } else if (P <= -0.5f) {
    // Moves the other way from the positive case: -0.5 puts the turning point at the start, -1 at
    // the end.
    const int j = std::clamp(static_cast<int>(std::clamp((-P - 0.5f) * N * 2.0f, 0.0f, N)), 0, count);
    for (int i = 0; i < count; ++i) {
      const float fi = static_cast<float>(i);
      profile[i] = i < j ? fi / D(j) * q + (1.0f - q) : (N - fi) / D(count - j) * (1.0f - q) + q;
    }
  }
}

}  // namespace

// Must be called for a slot before MP_CalcSPCompositeMask paints it, and again when the slot or
// its luminance changes; an invalid slot leaves the old table standing.
void MP_CalcSPCompositeTable(const SSePa_EffectParams *params, int slot) {
  MP_EngineRunLock lock;
  if (!ValidSlot(params, slot, SSePa_EffectParams::kCompositeSlots)) return;
  const float luminance = std::isfinite(params->CompositeLuminance[slot]) ? params->CompositeLuminance[slot] : 1.0f;
  const double base = 2.0 - static_cast<double>(luminance);
  // Luminance 1 gives exponent 1, the identity. Darkening is steep, with luminance 0 giving 2^4 =
  // 16, while brightening is linear and reaches 0.02 at luminance 2.
  LuminanceJob job{base > 1.0 ? base * base * base * base : (base - 1.0) * 0.98 + 1.0};
  MP_SPRunRows(&LuminanceEntries, &job, 0, kTableSize, 1);
}

// Points at the live shared table, so its contents change with the next MP_CalcSPCompositeTable
// call.
const int *MP_SPCompositeLuminanceTable() { return g_luminance; }

// Applies contrast, saturation and the current temperature table to one colour with channels
// 0..65535. The luminance curve is left to the caller.
MP_SPColor3i MP_SPCompositeColor(int r, int g, int b, int contrastFactor, int saturationFactor) {
  int c[3] = {r, g, b};
  for (int &v : c) {
    // Measures the distance from the nearer end of the range, so contrast acts fully in the middle
    // and fades towards black and white. For v = 16384 and factor 2048: low = 512, k2 = 255,
    // contrasted = 0, and the result is 16384 * 256 >> 10 = 4096.
    const int low = std::min(v, 65536 - v) >> 5;
    const int k = 1023 - low;
    const int k2 = (k * k) >> 10;
    const int64_t contrasted = ((static_cast<int64_t>(contrastFactor) * (v - 32768)) >> 10) + 32768;
    v = static_cast<int>((contrasted * (1023 - k2) + static_cast<int64_t>(v) * (k2 + 1)) >> 10);
  }
  const int l = (c[0] + c[1] + c[2]) / 3;
  MP_SPColor3i out{};
  int *o[3] = {&out.r, &out.g, &out.b};
  for (int i = 0; i < 3; ++i) {
    // Moves the channel away from the mean l, or towards it: -1024 gives grey and 1024 doubles the
    // distance.
    const int64_t s = c[i] + ((static_cast<int64_t>(saturationFactor) * (c[i] - l)) >> 10);
    // Contrast and saturation can both leave the range, and the value is a table index next.
    const int v = static_cast<int>(std::clamp<int64_t>(s, 0, 65535));
    *o[i] = static_cast<int>(g_temperature[i][v]);
  }
  return out;
}

// Paints one region of a composite slot. Missing buffers, an empty region or an invalid slot
// return silently with the destination unchanged.
void MP_CalcSPCompositeMask(const SSePa_EffectParams *params, int slot, int x0, int y0, int x1, int y1,
                            const int *columns, const int *rows) {
  MP_EngineRunLock lock;
  if (!ValidSlot(params, slot, SSePa_EffectParams::kCompositeSlots)) return;
  const SSePa_EffectParams &p = *params;
  if (!p.Destination || !p.CompositeMask[slot] || !p.CompositeImage[slot] || !columns || !rows) return;
  if (p.MaskWidth <= 0 || p.MaskHeight == 0 || x1 <= x0 || y1 <= y0) return;
  // The temperature table must be complete before the rows start, as every pixel reads it.
  TemperatureJob temperature = TemperatureExponents(p.CompositeTemperature[slot]);
  TaskFuncParams base{};
  base.context = &temperature;
  MP_RunBands(&TemperatureEntries, base, kTableSize, std::min(MP_UI_GetThreadCount(), 16));

  const float zoom = std::isfinite(p.CompositeZoom[slot]) && p.CompositeZoom[slot] > 0.0f ? p.CompositeZoom[slot] : 1.0f;
  const float aspect = CompositeAspect(p, slot);
  // A setting of 0.5 is neutral (1024). Lower factors are compressed so that contrast 0 still
  // keeps 204 / 1024 of the spread, and the two ranges nearly meet: 1023 becomes 1022.
  int cf = static_cast<int>(std::clamp(p.CompositeContrast[slot], -1.0f, 2.0f) * 2048.0f);
  if (cf < 1024) cf = cf * 80 / 100 + 204;
  // A setting of 0.5 is neutral and 0 gives -1024, which is grey. Increases count double: 1 gives
  // 2048.
  int sf = static_cast<int>((std::clamp(p.CompositeSaturation[slot], -1.0f, 2.0f) - 0.5f) * 2048.0f);
  if (sf > 0) sf *= 2;
  CompositeJob job{};
  job.params = params;
  job.mask = p.CompositeMask[slot];
  job.image = p.CompositeImage[slot];
  job.columns = columns;
  job.rows = rows;
  job.x0 = x0;
  job.x1 = x1;
  // The fifth power makes zoom act strongly: 2 shows 1/32 of the image along each axis before the
  // aspect is applied.
  job.k = 1.0f / std::pow(zoom, 5.0f);
  job.aspect = std::isfinite(aspect) && aspect > 0.0f ? aspect : 1.0f;
  job.scrollH = std::isfinite(p.CompositeScrollH[slot]) ? p.CompositeScrollH[slot] : 0.0f;
  job.scrollV = std::isfinite(p.CompositeScrollV[slot]) ? p.CompositeScrollV[slot] : 0.0f;
  job.tiling = p.CompositeTiling[slot] != 0;
  job.cf = cf;
  job.sf = sf;
  job.e = static_cast<int>(p.CompositeStrength[slot] * 16384.0f);
  job.layerEffect = p.CompositeLayerEffect[slot];
  MP_SPRunRows(job.layerEffect < 1 ? &CompositeRows<false> : &CompositeRows<true>, &job, y0, y1, 3);
}

// Fills width column depths and height row depths; on a null pointer or invalid slot the arrays
// are not written.
void MP_CalcSPPerspectiveProfiles(float *columns, float *rows, int width, int height,
                                  const SSePa_EffectParams *params, int slot) {
  if (!ValidSlot(params, slot, SSePa_EffectParams::kTextureSlots) || !columns || !rows) return;
  FillProfile(columns, width, params->TexturePerspectiveH[slot]);
  FillProfile(rows, height, params->TexturePerspectiveV[slot]);
}

int MP_SPTextureSamples(int quality) { return PatternOf(quality).samples; }

// Paints one region of a texture slot. The checks run in order: an unusable texture gives
// MP_ZEROPOINTER even for an empty region, which otherwise counts as success. The map in uvMap
// must have the texture's size with 3 bytes per texel.
int MP_CalcSPTextureMask(const SSePa_EffectParams *params, int slot, int x0, int y0, int x1, int y1, int width,
                         int height, const int *columns, const int *rows, const unsigned short *relief,
                         const unsigned char *uvMap) {
  MP_EngineRunLock lock;
  if (!ValidSlot(params, slot, SSePa_EffectParams::kTextureSlots)) return MP_ZEROPOINTER;
  const SSePa_EffectParams &p = *params;
  if (!p.Destination || !p.TextureMask[slot] || !columns || !rows || !relief || !uvMap) return MP_ZEROPOINTER;
  const int index = p.TextureIndex[slot];
  if (index < 0 || index >= MP_TEXTURE_SLOTS) return MP_ZEROPOINTER;
  const auto *texture = static_cast<const unsigned char *>(MP_UI_GetTextureData(index));
  const int tw = MP_UI_GetTextureWidth(index), th = MP_UI_GetTextureHeight(index);
  if (!texture || tw < 1 || th < 1 || MP_UI_GetTextureBytesPerPixel(index) != 3) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0 || x1 <= x0 || y1 <= y0) return MP_SUCCESS;

  // Each profile is followed by the place and depth tables of its axis.
  const int W = static_cast<int>(p.Width), H = static_cast<int>(p.Height);
  const uint64_t columnTable = static_cast<uint64_t>(x1 - x0) * kSPSampleOffsets;
  const uint64_t rowTable = static_cast<uint64_t>(y1 - y0) * kSPSampleOffsets;
  // One block per axis holds the profile, then the place table, then the depth table, so a single
  // free releases all three.
  float *columnProfile = static_cast<float *>(
      MP_FrameworkAllocArray(static_cast<uint64_t>(width) + 2 * columnTable, sizeof(float)));
  float *rowProfile =
      static_cast<float *>(MP_FrameworkAllocArray(static_cast<uint64_t>(height) + 2 * rowTable, sizeof(float)));
  if (!columnProfile || !rowProfile) {
    std::free(columnProfile);
    std::free(rowProfile);
    return MP_OUTOFMEMORY;
  }
  MP_CalcSPPerspectiveProfiles(columnProfile, rowProfile, width, height, params, slot);

  const float scale = p.TextureScale[slot];
  // Maps a scale slider to a factor: -1 gives 0.1, 0 gives 1 and 1 gives 9; both branches meet at
  // 1.
  const auto factor = [](float s) { return s < 0.0f ? (s + 1.0f) * 0.9f + 0.1f : (2.0f * s + 1.0f) * (2.0f * s + 1.0f); };
  // Both axes divide by the longer side, so the texture is not stretched by the picture's
  // proportions.
  const float span = static_cast<float>(std::max(std::max(width, height) - 1, 1));
  const float specularity = p.TextureSpecularity[slot];
  const float structure = p.TextureImageStructure[slot];
  TextureJob job{};
  job.params = params;
  job.mask = p.TextureMask[slot];
  job.columns = columns;
  job.rows = rows;
  job.relief = relief;
  job.x0 = x0;
  job.y0 = y0;
  job.x1 = x1;
  job.y1 = y1;
  MP_SPTextureSampler &sampler = job.sampler;
  sampler.pattern = PatternOf(p.TextureQuality[slot]);
  const float sx = static_cast<float>(tw) * scale * factor(p.TextureScaleH[slot]) / span;
  const float sy = static_cast<float>(th) * scale * factor(p.TextureScaleV[slot]) / span;
  float *columnPlace = columnProfile + width, *columnDepth = columnPlace + columnTable;
  float *rowPlace = rowProfile + height, *rowDepth = rowPlace + rowTable;
  FillSampleTables(sampler.pattern, columnProfile, W, x0, x1, sx, columnPlace, columnDepth);
  FillSampleTables(sampler.pattern, rowProfile, H, y0, y1, sy, rowPlace, rowDepth);
  sampler.columnPlace = columnPlace;
  sampler.columnDepth = columnDepth;
  sampler.columnCount = static_cast<size_t>(x1 - x0);
  job.rowPlace = rowPlace;
  job.rowDepth = rowDepth;
  // The sampler's eight-pixel path reads up to a byte past an image's last
  // texel, so it samples copies with room behind them; without memory for
  // them the plain path samples the images themselves.
  const uint64_t texelBytes = static_cast<uint64_t>(tw) * static_cast<uint64_t>(th) * 3;
  // Layout: texture, 4 zero bytes, map, 4 zero bytes. For a 256 x 256 texture the map copy starts
  // at byte 196612.
  auto *copies = texelBytes + 4 <= static_cast<uint64_t>(INT32_MAX)
                     ? static_cast<unsigned char *>(MP_FrameworkAllocArray(2 * (texelBytes + 4), 1))
                     : nullptr;
  if (copies) {
    std::memcpy(copies, texture, texelBytes);
    std::memcpy(copies + texelBytes + 4, uvMap, texelBytes);
    std::memset(copies + texelBytes, 0, 4);
    std::memset(copies + 2 * texelBytes + 4, 0, 4);
  }
  sampler.texture = copies ? copies : texture;
  sampler.uv = copies ? copies + texelBytes + 4 : uvMap;
  // Tells the sampler whether the spare bytes exist; it must match the pointers chosen just above.
  sampler.padded = copies != nullptr;
  sampler.tw = tw;
  sampler.th = th;
  sampler.ox = static_cast<float>(tw) * p.TextureOffsetH[slot];
  sampler.oy = static_cast<float>(th) * p.TextureOffsetV[slot];
  sampler.dx = static_cast<float>(tw) / 65535.0f * p.TextureDistortH[slot] * (scale * 0.25f + 1.0f);
  sampler.dy = static_cast<float>(th) / 65535.0f * p.TextureDistortV[slot] * (scale * 0.25f + 1.0f);
  const float contrast = p.TextureContrast[slot];
  // Setting 0.5 gives 1, while -1 gives -0.75, so full reduction still leaves a quarter of the
  // texture's contrast.
  job.contrast = contrast >= 0.0f ? 2.0f * contrast : 0.75f * contrast;
  // The stronger of the two settings decides how much shading shows: structure 0.5 gives 0.5,
  // specularity 256 gives 1. The inner limits keep the square roots away from negative values.
  job.ls = std::max(std::sqrt(std::max(structure * 0.5f, 0.0f)), std::sqrt(std::max((specularity - 1.0f) / 255.0f, 0.0f)));
  // With structure 1, a relief value about 65.5 away from 32768 counts as a slope of 1.
  job.rf = structure * 0.015259022f;
  // Luminance 2 gives 2 and 1 gives about 0.71; negative settings count as 0, since this power of
  // a negative number is undefined.
  job.bf = 2.0f * std::pow(std::max(p.TextureLuminance[slot] * 0.5f, 0.0f), 1.5f);
  job.sa = specularity / 2048.0f;
  job.colorSource = p.TextureColorSource[slot];
  job.e = static_cast<int>(p.TextureStrength[slot] * 16384.0f);
  job.layerEffect = p.TextureLayerEffect[slot];

  const int n = std::max(MP_UI_GetThreadCount(), 1);
  TaskFuncParams base{};
  base.context = &job;
  base.jobCount = n;
  const TaskFunc func = job.layerEffect <= 0 ? &TextureRows<false> : &TextureRows<true>;
  for (int j = 0; j < n; ++j) {
    base.jobIndex = j;
    RunTask(func, base);
  }
  // Has to precede the frees: the row jobs read the tables, the copies and the job struct on this
  // stack until they finish.
  WaitForTasks();
  std::free(copies);
  std::free(columnProfile);
  std::free(rowProfile);
  return MP_SUCCESS;
}
