/*
 * Draws a seeded random star field into a layer and blends it over the rows above a horizon. The
 * entry point fills the similarity table and the twinkle values, clears the sky part of the layer,
 * lets DrawStars paint it and then runs StarsRows over the picture. SkyEffect decides for each sky
 * pixel how much of the layer shows. The random generator is shared state, so the order and number
 * of draws fix how the sky looks; with the same settings just the video time changes it.
 */
#include "engine/filters/nature/starry_sky.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/shared_tables.h"
#include "engine/core/types.h"
#include "engine/filters/nature/effect_frame.h"
#include "engine/framework/colorspace.h"
#include "engine/framework/framework_alloc.h"
#include "engine/framework/geometry.h"
#include "engine/framework/pixel_finish.h"

namespace {

constexpr float kTwoPi = 3.1415927f * 2.0f;

// The frame has to stay the first member, because the runners are given &job.frame and the workers
// read their context as a StarsJob.
struct StarsJob {
  EffectJobRecord frame;  // source, output: the destination, third: the star layer
  float exponent = 1.0f;
  float horizonRow = 0.0f;  // hy x H
  float sky[3] = {0.0f, 0.0f, 0.0f};  // normalised sky colour
  float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

void SimilarityTable(TaskFuncParams tp) {
  const StarsJob& j = *static_cast<const StarsJob*>(tp.context);
  const int first = tp.firstRow < 0 ? 0 : tp.firstRow;
  const int end = tp.endRow > MP_SHARED_TABLE_ENTRIES ? MP_SHARED_TABLE_ENTRIES : tp.endRow;
  // A higher exponent makes the match stricter: at exponent 24 a similarity of 0.9 falls to about
  // 0.08, at exponent 1 it stays 0.9.
  for (int i = first; i < end; ++i)
    MP_SplineLUT[i] = std::pow(static_cast<float>(i) * (1.0f / 65535.0f), j.exponent);
}

// The sky colour of pixel p on a sky row y.
MP_Color3 SkyEffect(const StarsJob& j, const MP_Color3& p, const uint16_t* star, int y) {
  // The offset gives a black pixel a length to normalise by, and makes it count as neutral grey.
  float v[3] = {p.r + 0.001f, p.g + 0.001f, p.b + 0.001f}, n[3];
  MP_NormalizeVec3(n, v);
  const float sigma =
      1.0f - (std::fabs(j.sky[0] - n[0]) + std::fabs(j.sky[1] - n[1]) + std::fabs(j.sky[2] - n[2])) * 0.33333f;
  const int idx = static_cast<int>(MP_ClampF(sigma, 0.0f, 1.0f) * 65535.0f) & 0xFFFF;
  const float l = j.lumr * p.r + j.lumg * p.g + j.lumb * p.b;
  // Callers pass sky rows, where horizonRow > y >= 0, so the divisor is positive. With horizonRow
  // 1000, y 250, a full match and l = 0.5, w is 0.75 * 1 * 0.75 = 0.5625. The layer is black
  // between stars, so there the pixel is darkened to 1 - w of its value.
  const float w = (j.horizonRow - static_cast<float>(y)) / j.horizonRow * MP_SplineLUT[idx] * (1.0f - l * l);
  const MP_Color3 s = MP_readPixel16(star);
  return {(1.0f - w) * p.r + w * s.r, (1.0f - w) * p.g + w * s.g, (1.0f - w) * p.b + w * s.b};
}

template <bool Masked>
void StarsRows(TaskFuncParams tp) {
  const StarsJob& j = *static_cast<const StarsJob*>(tp.context);
  const EffectJobRecord& r = j.frame;
  for (int y = tp.firstRow; y < tp.endRow; ++y) {
    const bool sky = j.horizonRow > static_cast<float>(y);
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(r.width) * 3u;
    // Ground rows are plain copies, needless when working in place. The masked worker still visits
    // them, with the unchanged pixel as the effect colour.
    if (!Masked && !sky) {
      if (r.output != r.source) std::memcpy(r.output + row, r.source + row, static_cast<size_t>(r.width) * 6u);
      continue;
    }
    for (int x = 0; x < r.width; ++x) {
      const size_t i = row + static_cast<size_t>(x) * 3u;
      const uint16_t* s = r.source + i;
      if constexpr (Masked) {
        MP_effectMaskedPixel(s, r.output + i, x, y, r, tp.params, [&]() {
          const MP_Color3 p = MP_readPixel16(s);
          return sky ? SkyEffect(j, p, r.third + i, y) : p;
        });
      } else {
        MP_writePixel16(r.output + i, SkyEffect(j, MP_readPixel16(s), r.third + i, y));
      }
    }
  }
}

int Wrap(int v, int n) {
  // The remainder of a negative number is negative in C++: Wrap(-3, 100) gets -3 and returns 97.
  const int m = v % n;
  return m < 0 ? m + n : m;
}

void DrawStars(uint16_t* layer, int W, int H, int count, const float* twinkle, float size, float videoTime) {
  // A fixed seed and seven draws per star keep each star the same from call to call; a higher
  // count appends stars without moving the earlier ones.
  MP_SetRandomSeed(305419896u);
  for (int i = 0; i < count; ++i) {
    // The draws are separate declarators so that their order is fixed. The discarded fifth one
    // below still advances the generator, and leaving it out would change the stars that follow.
    const int z1 = MP_Random(), z2 = MP_Random(), z3 = MP_Random(), z4 = MP_Random();
    (void)MP_Random();
    const int z6 = MP_Random(), z7 = MP_Random();
    // A draw of 32767 gives cx = W, one past the last column; Wrap brings it back to 0.
    const int cx = static_cast<int>(static_cast<float>(W) * static_cast<float>(z1 & 0x7FFF) / 32767.0f);
    const int cy = static_cast<int>(static_cast<float>(H) * static_cast<float>(z2 & 0x7FFF) / 32767.0f);
    const float fx = static_cast<float>(z3 & 0x7FFF) / 32767.0f, fy = static_cast<float>(z4 & 0x7FFF) / 32767.0f;
    const float u = static_cast<float>(z6 & 0x3FFF) / 16384.0f;
    // The sine is mapped to 0.5..1, so a twinkling star shrinks to half its radius at most and
    // never goes out through tau.
    const float tau = (std::sin(videoTime * twinkle[2 * i + 1] * 2.2f + twinkle[2 * i]) + 1.0f) * 0.25f + 0.5f;
    const float rs = u * size * tau * 40.0f + 0.001f;
    const float cc = static_cast<float>(z7 & 0x3FFF) / 16383.0f * 2.0f;
    // D peaks in the middle of the range: cc = 0 gives a bluish 26214, 39321, 65535, cc = 1 gives
    // white through the cap, and cc = 2 gives a reddish 65535, 39321, 26214.
    const float D = cc < 1.0f ? cc : 2.0f - cc, E = 1.0f - D;
    const float k[3] = {cc < 1.0f ? 0.2f : 0.5f, 0.3f, cc < 1.0f ? 0.5f : 0.2f};
    float colour[3];
    for (int c = 0; c < 3; ++c) colour[c] = MP_MinF(65535.0f, (E * k[c] + D) * 131070.0f);
    // A size beyond any picture (a "Groesse" far out of range) is held to
    // the picture's reach.
    const float reach = static_cast<float>(W > H ? W : H) + 1.0f;
    // K is greater than the radius, and fx and fy are not negative, so stopping at K - 1 loses no
    // pixel: a radius of 2.5 gives K = 3, and an offset of 3 or more would be outside.
    const int K = static_cast<int>((rs < reach ? rs : reach) + 1.0f);
    for (int dy = -K; dy < K; ++dy) {
      const float ey = static_cast<float>(dy) + fy;
      const int y = Wrap(cy + dy, H);
      for (int dx = -K; dx < K; ++dx) {
        const float ex = static_cast<float>(dx) + fx;
        const float d2 = ex * ex + ey * ey;
        if (!(rs * rs > d2)) continue;
        const float t = 1.0f - std::sqrt(d2) / rs;
        // The cubic falloff gives a small bright core: half way out an eighth of the colour is
        // left.
        const float w = t * t * t;
        uint16_t* px = layer + (static_cast<size_t>(y) * static_cast<size_t>(W) + static_cast<size_t>(Wrap(cx + dx, W))) * 3u;
        for (int c = 0; c < 3; ++c) {
          const int v = static_cast<int>(w * colour[c]);
          // Keeping the brighter value means that overlapping stars do not add up, and that a star
          // wrapping onto itself in a small picture does no harm.
          if (v > px[c]) px[c] = static_cast<uint16_t>(v);
        }
      }
    }
  }
}

}  // namespace

int MP_starCount(float density) {
  const float N = density * density * 10000.0f;
  // Counting up avoids converting a huge or non-number N to an integer. A density of 0.5 gives
  // 2500.
  int i = 0;
  while (i < MP_STARS_MAX && static_cast<float>(i) < N) ++i;
  return i;
}

int MP_calcPixelStars(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params) {
  if (!source || !destination || !params) return MP_ZEROPOINTER;
  if (width <= 0 || height <= 0) return MP_SUCCESS;
  const float videoTime = MP_UI_GetVideoPosInSeconds();
  auto* twinkle = static_cast<float*>(MP_FrameworkAllocArray(2u * MP_STARS_MAX, sizeof(float)));
  uint16_t* layer = MP_effectScratch(width, height);
  if (!twinkle || !layer || MP_prepareGeometryTables(width, height, 6, params) != MP_SUCCESS) {
    std::free(twinkle);
    return MP_OUTOFMEMORY;
  }

  StarsJob job;
  job.frame.width = width;
  job.frame.height = height;
  MP_effectReadCombo(job.frame, params, 5, 6);
  job.exponent = params->p[2][0] * 46.0f + 1.0f;
  MP_effectRunTablePrePass(SimilarityTable, &job.frame, params);

  const int count = MP_starCount(params->p[0][0]);
  // Phases and speeds are drawn completely before DrawStars reseeds the same generator; mixing the
  // two loops would change both sequences.
  MP_SetRandomSeed(1450709556u);
  for (int i = 0; i < count; ++i) {
    twinkle[2 * i] = static_cast<float>(MP_Random() & 0x7FFF) / 32767.0f * kTwoPi;
    twinkle[2 * i + 1] = static_cast<float>(MP_Random() & 0x7FFF) / 32767.0f;
  }

  const float H = static_cast<float>(height);
  job.horizonRow = params->p[3][1] * H;
  // Uses the same comparison as StarsRows, so the rows cleared include each row whose stars are
  // blended: a horizon at 500.5 clears rows 0 to 500.
  int skyRows = 0;
  while (skyRows < height && static_cast<float>(skyRows) < job.horizonRow) ++skyRows;
  if (skyRows < 1) skyRows = 1;
  std::memset(layer, 0, static_cast<size_t>(width) * static_cast<size_t>(skyRows) * 6u);
  DrawStars(layer, width, height, count, twinkle, params->p[1][0] * params->previewscalingfactor, videoTime);
  std::free(twinkle);

  // The same offset as in SkyEffect, so that equal colours normalise to equal vectors.
  float sky[3] = {params->p[4][2] + 0.001f, params->p[4][3] + 0.001f, params->p[4][4] + 0.001f};
  MP_NormalizeVec3(job.sky, sky);
  job.lumr = params->lumr;
  job.lumg = params->lumg;
  job.lumb = params->lumb;
  job.frame.source = source;
  job.frame.output = destination;
  job.frame.third = layer;
  const bool masked = MP_effectUsesMaskedWorker(job.frame, params);
  MP_effectRunPasses(masked ? StarsRows<true> : StarsRows<false>, &job.frame, params);
  return MP_SUCCESS;
}
