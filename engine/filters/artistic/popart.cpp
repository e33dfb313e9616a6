/*
 * Turns the hue of a 16-bit RGB picture, either in a grid of shrunken copies or by an amount that
 * follows each pixel's luminance. The four entry points are instantiations of RunHueLook, which
 * takes the scratch buffer, prepares the geometry tables, fills one lookup table from the sliders
 * and then runs HueRows over the picture. HueRows gets each colour from PopartEffect or
 * PsychoEffect, and both turn the hue through RotateHue. The lookup tables are shared globals that
 * the row workers read, so they have to be filled before the passes start. Results collect in the
 * scratch buffer and reach the destination only after an uncancelled run.
 */
#include "engine/filters/artistic/popart.h"

#include <cmath>
#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/picture_functions.h"
#include "engine/core/shared_tables.h"
#include "engine/core/state.h"
#include "engine/core/types.h"
#include "engine/filters/artistic/art_frame.h"
#include "engine/filters/detail/gapfill_denoise.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"
#include "engine/primitives/bilinear.h"

namespace {

struct HueJob {
  // Has to stay the first member: the passes are handed &job.art as context, and HueRows casts
  // that pointer back to HueJob.
  ArtJobBlock art;
  int tileCount = 1;            // n, pop-art only
  float hueShift = 0.0f;        // slider - 0.5
  float saturationShift = 0.0f;
  // In turns of the hue circle: 1..11 for pop-art, 0..10 for the psychedelic look.
  float hueSpread = 0.0f;
};

// The entry of a 65,536-entry table for a value 0..1: the integer part of
// v * 65535 modulo 65536 (a non-number reads entry 0).
unsigned TableIndex(float v) {
  const float s = v * 65535.0f;
  // The range test keeps the cast to int defined; a non-number fails both comparisons and so lands
  // here too.
  if (!(s > -2.0e9f && s < 2.0e9f)) return 0;
  return static_cast<unsigned>(static_cast<int>(s)) & 0xFFFFu;
}

float Luminance(const MP_Params* p, float r, float g, float b) { return p->lumr * r + p->lumg * g + p->lumb * b; }

// Hue offset d and saturation shift applied to colour c; Ryb chooses the
// hue circle.
template <bool Ryb>
MP_Color3 RotateHue(const MP_Color3& c, float d, const HueJob& job) {
  const float r = c.r, g = c.g, b = c.b;
  float V = r > g ? (r > b ? r : b) : (g > b ? g : b);
  const float m = r < g ? (r < b ? r : b) : (g < b ? g : b);
  float k = V - m;
  if (k <= 0.0f) k = 0.001f;
  float H = 0.0f, S = 0.0f;
  if (V != 0.0f) {
    if (r == V) {
      H = (g - b) / k;
    } else if (g == V) {
      H = (b - r) / k + 2.0f;
    } else {
      H = (r - g) / k + 4.0f;
    }
    H *= 60.0f;
    // Only the red branch can go negative, when b > g: -30 becomes 330.
    if (H < 0.0f) H += 360.0f;
    S = k / V;
    V = V < 0.0f ? 0.0f : (V > 1.0f ? 1.0f : V);
  } else {
    // With V = 0 all the outputs below are 0, so black stays black whatever the shifts are.
    V = 0.0f;
  }
  S += job.saturationShift;
  S = S < 0.001f ? 0.001f : (S > 1.0f ? 1.0f : S);

  float h = (Ryb ? MP_HueRGBtoRYB(H) : H) + d + job.hueShift * 360.0f;
  // Brings far-out hues near one turn first, so that the loops below take about 100 steps at the
  // most; a non-number becomes hue 0.
  if (!(std::fabs(h) < 36000.0f)) h = h == h ? std::fmod(h, 360.0f) : 0.0f;
  while (h >= 360.0f) h -= 360.0f;
  while (h < 0.0f) h += 360.0f;
  if (Ryb) h = MP_HueRYBtoRGB(h);

  // Example: h = 210, V = 1, S = 0.5 gives sector 3.5, so i = 3, f = 0.5, pp = 0.5, q = 0.75 and
  // the colour {0.5, 0.75, 1}.
  const float sector = h * 0.016666666f;
  int i = static_cast<int>(std::floor(sector));
  const float f = sector - static_cast<float>(i);
  i = i < 0 ? 0 : (i > 5 ? 5 : i);
  const float pp = V * (1.0f - S);
  const float q = V * (1.0f - f * S);
  const float t = V * (1.0f - (1.0f - f) * S);
  switch (i) {
    case 0: return {V, t, pp};
    case 1: return {q, V, pp};
    case 2: return {pp, V, t};
    case 3: return {pp, q, V};
    case 4: return {t, pp, V};
    default: return {V, pp, q};
  }
}

// Pop-art effect of pixel (x, y): a tile of the picture sampled at n times
// the position, its hue offset by the tile index, posterized.
template <bool Ryb>
MP_Color3 PopartEffect(const HueJob& job, int x, int y, const MP_Params* params) {
  const ArtJobBlock& b = job.art;
  const int n = job.tileCount;
  int tx = 0, ty = 0;
  // Counts the tile borders at or before the pixel. Nine tests suffice because n is at most 10.
  // With width 900 and n = 3, x = 450 gives 1350, which passes only 900, so tx = 1.
  for (int k = 1; k <= 9; ++k) {
    if (static_cast<float>(x * n) >= static_cast<float>(k * b.width)) ++tx;
    if (static_cast<float>(y * n) >= static_cast<float>(k * b.height)) ++ty;
  }
  const int A = tx + n * ty;
  // The loops below fold the position back into the picture: 1350 at width 900 becomes 450.
  float xs = static_cast<float>(x * n), ys = static_cast<float>(y * n);
  while (xs > static_cast<float>(b.width)) xs -= static_cast<float>(b.width);
  while (ys > static_cast<float>(b.height)) ys -= static_cast<float>(b.height);
  float s[3];
  MP_getBilinearPixel16Wrap(s, xs, ys, b.width, b.height, b.sourceImage);
  const MP_Color3 c{s[0], s[1], s[2]};
  // Tile 0 starts at -0.4 of a turn and the spread covers 0.8 of a turn per unit. For n = 3 and
  // hueSpread 1, tile 0 gets -144 degrees and tile 8 gets +112.
  const float d = (static_cast<float>(A) * job.hueSpread * 0.8f / static_cast<float>(n * n) - 0.4f) * 360.0f;
  const MP_Color3 e = RotateHue<Ryb>(c, d, job);
  // The factor comes from the sampled colour, not the rotated one, so the brightness steps follow
  // the picture and not the tile's hue.
  const float F = MP_SharedFloatTable[TableIndex(Luminance(params, c.r, c.g, c.b))];
  auto ch = [F](float v) {
    const float w = F * v;
    return w < 1.0f ? w : 1.0f;
  };
  return {ch(e.r), ch(e.g), ch(e.b)};
}

// Psychedelic effect of a pixel of colour o: the hue offset grows with the
// luminance, the mask curve over the luminance mixes it with o.
template <bool Ryb>
MP_Color3 PsychoEffect(const HueJob& job, const MP_Color3& o, const MP_Params* params) {
  const float l = Luminance(params, o.r, o.g, o.b);
  // Luminance 0.5 gets no offset; darker and lighter pixels turn in opposite directions. At
  // hueSpread 10 white turns by 1800 degrees, five full turns.
  const float d = (l - 0.5f) * job.hueSpread * 360.0f;
  const MP_Color3 e = RotateHue<Ryb>(o, d, job);
  const float M = MP_SplineLUT[TableIndex(l)];
  return {(1.0f - M) * o.r + M * e.r, (1.0f - M) * o.g + M * e.g, (1.0f - M) * o.b + M * e.b};
}

// One worker for the plain and the blending rows of all four kernels.
template <bool Masked, bool Popart, bool Ryb>
void HueRows(TaskFuncParams tp) {
  const HueJob& job = *static_cast<const HueJob*>(tp.context);
  const ArtJobBlock& b = job.art;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const size_t row = static_cast<size_t>(y) * b.width * 3;
    for (int x = 0; x < b.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3;
      // Pop-art ignores o and samples another place of the source, which therefore must not be
      // overwritten during the passes.
      auto effect = [&](const MP_Color3& o) {
        if constexpr (Popart) {
          return PopartEffect<Ryb>(job, x, y, tp.params);
        } else {
          return PsychoEffect<Ryb>(job, o, tp.params);
        }
      };
      if constexpr (Masked) {
        MP_finishPixel(b.sourceImage + i, b.destination + i, x, y, b.width, b.height, b.geometryRow, tp.params,
                       b.layerMethod, b.opacity, effect);
      } else {
        MP_writePixel16(b.destination + i, effect(MP_readPixel16(b.sourceImage + i)));
      }
    }
  }
}

// Settles blending once per run, so the pixel loop carries no test for it.
template <bool Popart, bool Ryb>
TaskFunc HueWorker(bool masked) {
  return masked ? HueRows<true, Popart, Ryb> : HueRows<false, Popart, Ryb>;
}

template <bool Popart, bool Ryb>
int RunHueLook(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  // Pop-art has the tile count in front, which moves the hue, saturation and spread rows down by
  // one; its posterize row takes the place of the mask curve.
  const int layerRow = Popart ? 5 : 4;
  const int geometryRow = Popart ? 6 : 5;
  const int first = Popart ? 1 : 0;  // the row of "Farbton"
  // Three 16-bit samples per pixel make 6 bytes; the product is formed in 64 bits so that large
  // pictures do not overflow int.
  auto* scratch = static_cast<uint16_t*>(
      MP_UI_GetScratchBuffer(static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 6u));
  if (!scratch) return MP_OUTOFMEMORY;
  if (MP_prepareGeometryTables(width, height, geometryRow, params) != MP_SUCCESS) return MP_OUTOFMEMORY;

  HueJob job;
  job.art.width = width;
  job.art.height = height;
  job.art.sourceImage = source;
  job.art.destination = scratch;
  job.art.geometryRow = geometryRow;
  job.art.table = MP_SharedFloatTable;
  MP_artReadLayerRow(job.art, params, layerRow);
  job.hueShift = MP_artFraction(params->p[first][0]) - 0.5f;
  job.saturationShift = MP_artFraction(params->p[first + 1][0]) * 2.0f - 1.0f;
  const float spread = MP_artFraction(params->p[first + 2][0]) * 10.0f;
  if (Popart) {
    // A slider at 1 gives 10.01, cut to 10, the largest n that PopartEffect can number.
    job.tileCount = static_cast<int>(MP_artFraction(params->p[0][0]) * 9.01f + 1.0f);
    // The added 1 keeps the tiles' hues apart even with the slider at 0.
    job.hueSpread = spread + 1.0f;
    // Runs from 0.5 at slider 0 down to 0.005 at slider 1, so it is never 0 as the divisor of
    // fmod.
    job.art.posterizeStep = (0.5f - MP_artFraction(params->p[4][0]) * 0.5f) * 0.99f + 0.005f;
    MP_artRunTableJobs(MP_fillPosterizeTable, &job.art, params);
  } else {
    job.hueSpread = spread;
    MP_artRunTableJobs(MP_MT_FillSplineLUTRow3, &job.art, params);
  }
  MP_artRunPasses(HueWorker<Popart, Ryb>(MP_artNeedsBlend(job.art, params)), &job.art, params, 1.0f, 8);
  // A cancelled run leaves rows of the scratch image unwritten: they never reach the destination.
  if (!MP_KernelRunWasCancelled()) MP_MT_CopyRGB48(scratch, destination, width, height);
  // A cancelled run also returns success, with the destination left unwritten.
  return MP_SUCCESS;
}

}  // namespace

void MP_fillPosterizeTable(TaskFuncParams tp) {
  const ArtJobBlock* b = static_cast<const ArtJobBlock*>(tp.context);
  float* table = b->table ? b->table : MP_SharedFloatTable;
  const int start = tp.firstRow < 0 ? 0 : tp.firstRow;
  const int end = tp.endRow > MP_SHARED_TABLE_ENTRIES ? MP_SHARED_TABLE_ENTRIES : tp.endRow;
  const float s = b->posterizeStep;
  for (int i = start; i < end; ++i) {
    // Entry 0 would divide 0 by 0 below.
    if (i == 0) {
      table[0] = 0.0f;
      continue;
    }
    const float v = static_cast<float>(i) * 1.5259022e-5f;
    // Example: v = 0.7 and s = 0.5 give 0.5 / 0.7 * 0.99 + 0.005 = 0.712, which brings 0.7 down to
    // about 0.5. Below the first step the quotient is 0 and the factor is 0.005, nearly black.
    table[i] = (v - std::fmod(v, s)) / v * 0.99f + 0.005f;
  }
}

// The two bytes-per-pixel arguments are ignored here and in the three entry points below; pixels
// are taken as three packed 16-bit samples.
int MP_calcPixelPopart(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params) {
  return RunHueLook<true, false>(width, height, source, destination, params);
}

int MP_calcPixelRybPopart(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params) {
  return RunHueLook<true, true>(width, height, source, destination, params);
}

int MP_calcPixelPsycho(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params) {
  return RunHueLook<false, false>(width, height, source, destination, params);
}

int MP_calcPixelRybPsycho(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params) {
  return RunHueLook<false, true>(width, height, source, destination, params);
}
